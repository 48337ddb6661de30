#include "games/Game.h"
#include "games/puzzle/boards/Places.h"
#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Props.h"

#include <fmt/core.h>
#include <ranges>

// Two pictures of one place, in which some things are missing, of another colour, or something else.

namespace content {

using namespace boards;

namespace {

constexpr Size pictureSize{444, 456};
constexpr Point leftCentre{-238, -8};
constexpr Point rightCentre{238, -8};
constexpr Point barCentre{0, 296};
constexpr double smallSide = 100;
constexpr double heroSide = 176;
/// Of the square around a thing.
constexpr double leastChange = 0.22;
constexpr std::array newColors{palette::red, palette::violet, palette::sun, palette::sky};

enum class Change { Missing, Recolored, Replaced };
constexpr std::array changes{Change::Missing, Change::Recolored, Change::Replaced};

/// A place for one thing in a picture.
struct Spot {
    Point centre;
    double side;
    /// Where its things come from.
    Names Place::*stock;
};

constexpr Spot heroSpot{{0, 6}, heroSide, &Place::heroes};
/// The early games leave out the last ones.
constexpr Spot smallSpots[]{
    {{-150, -158}, smallSide, &Place::high},
    {{150, -158}, smallSide, &Place::high},
    {{-152, 160}, smallSide, &Place::low},
    {{152, 160}, smallSide, &Place::low},
    {{-160, 10}, smallSide, &Place::beside},
    {{160, 10}, smallSide, &Place::beside},
    {{0, 164}, smallSide, &Place::low},
    {{0, -164}, smallSide, &Place::high},
};

/// Its pictures are centred on its spot.
struct Item {
    Spot spot;
    std::string name;
    Art plain;
    /// None for a thing that is the same in both pictures.
    std::optional<Art> changed;
};

class Composer {
public:
    Composer(Place const& place, Random& random)
        : m_place(place)
        , m_unused(place)
        , m_random(random)
        , m_scenery(place.scenery(pictureSize))
    {
        for (auto const stock : {&Place::high, &Place::beside, &Place::low})
            m_unused.*stock = random.shuffled(place.*stock);
    }

    Art const& scenery() const { return m_scenery; }

    Item take(Spot const& spot, int position = 0)
    {
        auto& names = m_unused.*spot.stock;
        auto const name = names.at(position);
        names.erase(names.begin() + position);
        return {spot, name, posed(picture(name, spot.side, facingOf(spot)), spot), {}};
    }

    /// Tries the wanted change first. False if no change would be plain to see.
    bool change(Item& item, Change wanted)
    {
        for (auto const kind : {wanted, Change::Replaced, Change::Missing}) {
            item.changed = changed(item, kind);
            if (item.changed && standsOut(item.plain, *item.changed, item.spot))
                return true;
        }
        item.changed.reset();
        return false;
    }

private:
    static Facing facingOf(Spot const& spot) { return spot.centre.x < 0 ? Facing::Right : Facing::Left; }

    Art posed(Art const& thing, Spot const& spot) const
    {
        return spot.stock == &Place::high ? thing : m_place.standing(thing, {0, spot.side / 2});
    }

    std::optional<Art> changed(Item const& item, Change kind)
    {
        if (kind == Change::Missing)
            return Art();
        if (kind == Change::Recolored)
            return recoloredClearly(item);
        if ((m_unused.*item.spot.stock).empty())
            return std::nullopt;
        return take(item.spot).plain;
    }

    std::optional<Art> recoloredClearly(Item const& item)
    {
        constexpr double leastColorStep = 0.36;
        if (thing(item.name).hue == Hue::Mixed)
            return std::nullopt;
        auto const original = picture(item.name, item.spot.side, facingOf(item.spot));
        auto const main = colorsOf(original).front();
        for (auto const color : m_random.shuffled(newColors)) {
            auto const repainted = posed(withMainColor(original, color), item.spot);
            if (difference(color, main) > leastColorStep && standsOut(repainted, {}, item.spot)
                && standsOut(repainted, item.plain, item.spot))
                return repainted;
        }
        return std::nullopt;
    }

    bool standsOut(Art const& first, Art const& second, Spot const& spot) const
    {
        auto const behind = m_scenery.moved(-spot.centre);
        return unlikeness(behind + first, behind + second, Rect::around({}, {spot.side, spot.side})) >= leastChange;
    }

    Place const& m_place;
    Place m_unused;
    Random& m_random;
    Art m_scenery;
};

void makeDifferences(std::vector<Item>& items, int count, Composer& composer, Level& level)
{
    int made = 0;
    for (int const index : level.random.shuffled(std::views::iota(0, static_cast<int>(items.size())))) {
        auto wanted = changes[(made + level.index) % changes.size()];
        // Without its hero a picture would look unfinished.
        if (wanted == Change::Missing && items[index].spot.stock == &Place::heroes)
            wanted = Change::Recolored;
        made += composer.change(items[index], wanted);
        if (made == count)
            return;
    }
    throw std::runtime_error("too few differences are plain to see");
}

Art framed(Art const& picture, Color color)
{
    return raised(roundedRect(Rect::around({}, pictureSize).grown(9), 32), color)
        + clipped(picture, roundedRect(pictureSize, 24));
}

Art foundMark(double side)
{
    double const radius = side / 2 + 12;
    auto const tick = fill(circle(21), palette::white) + fill(circle(17), palette::leaf) + glyph(Glyph::Tick, 20);
    return line(circle(radius), palette::white, 13) + line(circle(radius), palette::leaf, 7)
        + tick.moved(polar(radius, 45));
}

void addDifference(Scene& scene, Item const& item, int number)
{
    auto const pad = fill(rect(Size{item.spot.side + 24, item.spot.side + 24}), palette::clear);
    auto const piece = looks({pad + item.plain, pad + *item.changed});
    scene.add(fmt::format("obj_{}", number), piece).at(leftCentre + item.spot.centre).touchTarget();
    scene.add(fmt::format("obj_{}_diff", number), piece).at(rightCentre + item.spot.centre).touchTarget();
}

void addMarks(Scene& scene, Item const& item, int number)
{
    for (auto const& [side, centre] : {std::pair{"left", leftCentre}, {"right", rightCentre}}) {
        scene.add(fmt::format("diff_{}_{}", number, side), foundMark(item.spot.side))
            .at(centre + item.spot.centre)
            .hidden()
            .untouchable();
    }
}

/// A star for each find. On the last frame they all cheer.
Clip progressBar(int count)
{
    constexpr double step = 80;
    constexpr double radius = 32;
    auto const places = row(count, {}, step);
    Art empty = tray({count * step + 36, 88});
    for (auto const place : places)
        empty += fill(star(radius, 5, 0.55, 5), rgb(0xe9dcc0)).moved(place);

    Clip bar;
    bar.add(empty);
    for (int index = 0; index < count; ++index) {
        if (index + 2 <= count)
            bar.add(playingOnce(plumpStar(radius + 3), motion::popIn())).at(places[index]).during(index + 2, count);
        bar.add(cheering(plumpStar(radius + 3), index)).at(places[index]).on(count + 1);
    }
    for (auto const centre : {leftCentre, rightCentre})
        bar.add(twinkling(pictureSize * 0.8, 9)).at(centre - barCentre).on(count + 1);
    return bar.stopAt(1);
}

/// The app measures it on whichever frame it is, so a frame holds its size while it throbs.
Clip hintRing()
{
    constexpr double radius = 50;
    auto const ring = line(circle(radius), palette::white, 14) + line(circle(radius), palette::orange, 8);
    return looping(ring, motion::pulse(0.8, 18)).framedBy(ring.bounds());
}

/// Its origin is the stage's top right corner. The app makes it 72 high, so it is wide to be easy to hit.
Clip hintButton()
{
    constexpr Size size{116, 72};
    constexpr Point centre{-80, 60};
    Clip button;
    button.add(pillButton(size, palette::violet)).at(centre);
    button.add(withRim(picture("light-bulb", 48), 2)).at(centre - Point{0, 3}).play(motion::wiggle(22, 16).wait(10));
    button.add(twinkling(size, 6)).at(centre).from(2);
    return button.framedBy(Rect::around(centre, size)).solid();
}

Game makeGame(Level& level)
{
    auto const& place = allPlaces()[(level.index + 5) % allPlaces().size()];
    int const count = level.ramp(3, 6);
    Composer composer(place, level.random);
    std::vector<Item> items{composer.take(heroSpot, level.lap(allPlaces()))};
    for (int index = 0; index < count + 2; ++index)
        items.push_back(composer.take(smallSpots[index]));
    makeDifferences(items, count, composer, level);

    Game game{
        .className = "FindTheDifference",
        .n = count,
        .instruction = "spot_the_difference",
        .backdrop = tableCloth(level.index),
        .sounds = {.wrong = "CommonSounds/Stock/sparkle.mp3"},
    };
    Art shared = composer.scenery();
    for (auto const& item : items) {
        if (!item.changed)
            shared += item.plain.moved(item.spot.centre);
        game.cast.push_back((item.changed ? "changed:" : "") + item.name);
    }
    auto const half = framed(shared, palette::white);
    std::erase_if(items, [](Item const& item) { return !item.changed; });

    Scene scene;
    scene.add(half.moved(leftCentre) + half.moved(rightCentre));
    for (int index = 0; index < count; ++index)
        addDifference(scene, items[index], index + 1);
    for (int index = 0; index < count; ++index)
        addMarks(scene, items[index], index + 1);
    scene.add("cmpBar", progressBar(count)).at(barCentre).untouchable();
    scene.add("hintRing", hintRing()).hidden().untouchable();
    for (auto const* name : {"star1", "star2"})
        scene.add(name, starBurst(120, 18)).hidden().untouchable();
    game.root.add("mainMc", scene);
    game.root.add("hintButton", hintButton());

    game.tile = half;
    for (auto const& item : items)
        game.tile += item.plain.moved(item.spot.centre);
    game.tile += withRim(picture("magnifying-glass", 220), 10).moved({170, 170});
    return game;
}

}

Recipe spotTheDifference()
{
    return {"differences", makeGame};
}

}
