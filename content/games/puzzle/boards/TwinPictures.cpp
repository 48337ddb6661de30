#include "games/puzzle/boards/TwinPictures.h"

#include "games/cast/Pets.h"
#include "games/puzzle/boards/Places.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <map>

namespace content::boards {

namespace {

struct Outing {
    Backdrop place;
    // One for each time that the place comes round.
    std::array<const char*, 2> pets;
};

using enum Backdrop;
constexpr Outing outings[]{{Farm, {"pig", "cow"}}, {Beach, {"puppy", "hippo"}}, {Playroom, {"cat", "bear"}},
    {Snow, {"fox", "puppy"}}, {Jungle, {"monkey", "tiger"}}, {Party, {"bear", "koala"}}, {Garden, {"mouse", "cat"}},
    {Savanna, {"lion", "elephant"}}, {Bedroom, {"dog", "panda"}}, {Forest, {"bear", "fox"}},
    {Fair, {"elephant", "monkey"}}, {Meadow, {"sheep", "pig"}}, {Desert, {"koala", "lion"}}};

enum class Role { Hat, Held, High, Low };

struct Spot {
    Role role;
    Point centre;
};

struct Composition {
    double petX;
    // Where the landmarks stand, and how large they may be.
    std::vector<Rect> landmarks;
    // Beside the pet's own two. All lie so far apart that their rings do not touch. Easy pictures use only the first
    // few.
    std::vector<Spot> spots;
};

constexpr double petScale = 0.62;
constexpr double petFeet = 230;
constexpr double hatLine = -52;
constexpr double heldLine = 176;
constexpr double thingSide = 92;
// Of the square around a thing.
constexpr double leastChange = 0.22;

// The pet sits at the left or in the middle, and every other picture is a mirror image of these.
Composition compositionOf(int number, int differenceCount)
{
    using enum Role;
    constexpr int mostSpots = 5;
    const Composition compositions[]{
        {-104, {{2, -126, 220, 226}},
            {{Low, {44, 182}}, {High, {-4, -150}}, {Low, {168, 140}}, {High, {-168, -180}}, {High, {160, -184}}}},
        {0, {{-226, -110, 170, 210}, {86, -50, 138, 150}},
            {{Low, {-160, 168}}, {High, {150, -126}}, {Low, {162, 180}}, {High, {-164, -180}}, {High, {10, -184}}}},
    };
    auto composition = compositions[number % 3 == 1];
    composition.spots.resize(std::min(differenceCount, mostSpots));
    composition.spots.push_back({Hat, {composition.petX, hatLine}});
    composition.spots.push_back({Held, {composition.petX, heldLine}});
    if (number % 2 == 1) {
        composition.petX *= -1;
        for (auto& box : composition.landmarks)
            box.x = -box.right();
        for (auto& spot : composition.spots)
            spot.centre.x *= -1;
    }
    return composition;
}

// A blue sun or a red chick would be wrong, not only different.
bool comesInAnyColor(const Thing& it)
{
    const bool isNatural = it.isCreature() || it.isFood() || it.kind == Kind::Weather || it.kind == Kind::Plant;
    return !isNatural && it.hue != Hue::Mixed;
}

enum class Change { Missing, Recolored, Replaced };

// Indoors, what is up high hangs on a string from the ceiling, unless it floats by itself. The string is the same in
// both pictures, also where the thing is missing.
Art stringAbove(Backdrop place, const std::string& name, Point spot, const Art& thing)
{
    const bool isIndoors = place >= Backdrop::Kitchen && place <= Backdrop::Stage;
    if (!isIndoors || name == "balloon" || name == "bubbles")
        return {};
    const double ceiling = -TwinPictures::size.height / 2;
    return line(
        segment({spot.x, ceiling}, {spot.x, spot.y + thing.bounds().top() + 8}), palette::ink.withAlpha(0.45), 3);
}

// Hands out the small things of a place, none of them twice, and changes them.
class Props {
public:
    struct Prop {
        Spot spot;
        std::string name;
        // Centred on its spot.
        Art art;
    };

    Props(Backdrop place, Art behind, Random& random)
        : m_behind(std::move(behind))
        , m_random(random)
    {
        m_unused[Role::Hat] = random.shuffled(Names{"party-hat", "crown", "top-hat", "sun-hat", "cap", "bow"});
        m_unused[Role::Held] = random.shuffled(Names{"apple", "cupcake", "book", "basketball", "rubber-duck",
            "doughnut", "strawberry", "teapot", "yarn", "camera"});
        m_unused[Role::High] = random.shuffled(placeOf(place).high);
        m_unused[Role::Low] = random.shuffled(placeOf(place).low);
    }

    Prop take(const Spot& spot)
    {
        auto& names = m_unused[spot.role];
        const auto name = names.at(names.size() - 1);
        names.pop_back();
        return {spot, name, posed(pictureFor(name, spot), spot)};
    }

    // Tries the wanted change first. None if no change would be plain to see.
    std::optional<Art> changed(const Prop& prop, Change wanted)
    {
        for (const auto change : {wanted, Change::Replaced, Change::Missing}) {
            const auto art = attempt(prop, change);
            if (art && standsOut(prop.art, *art, prop.spot))
                return art;
        }
        return std::nullopt;
    }

private:
    static Art pictureFor(const std::string& name, const Spot& spot)
    {
        return picture(
            name, spot.role == Role::Hat ? 104 : thingSide, spot.centre.x < 0 ? Facing::Right : Facing::Left);
    }

    static Art posed(const Art& thing, const Spot& spot)
    {
        if (spot.role == Role::High)
            return thing;
        const auto standing = thing.standingOn({0, thingSide / 2});
        return spot.role == Role::Low ? shadowUnder(standing) + standing : standing;
    }

    std::optional<Art> attempt(const Prop& prop, Change change)
    {
        if (change == Change::Missing)
            return Art();
        if (change == Change::Recolored)
            return recoloredClearly(prop);
        if (m_unused[prop.spot.role].empty())
            return std::nullopt;
        return take(prop.spot).art;
    }

    std::optional<Art> recoloredClearly(const Prop& prop)
    {
        constexpr double leastColorStep = 0.36;
        constexpr std::array colors{palette::red, palette::violet, palette::sun, palette::sky};
        if (!comesInAnyColor(thing(prop.name)))
            return std::nullopt;
        const auto original = pictureFor(prop.name, prop.spot);
        const auto main = colorsOf(original).front();
        for (const auto color : m_random.shuffled(colors)) {
            const auto repainted = posed(withMainColor(original, color), prop.spot);
            if (difference(color, main) > leastColorStep && standsOut(repainted, {}, prop.spot)
                && standsOut(repainted, prop.art, prop.spot))
                return repainted;
        }
        return std::nullopt;
    }

    bool standsOut(const Art& first, const Art& second, const Spot& spot) const
    {
        const auto behind = m_behind.moved(-spot.centre);
        return unlikeness(behind + first, behind + second, Rect::around({}, {thingSide, thingSide})) >= leastChange;
    }

    Art m_behind;
    Random& m_random;
    std::map<Role, Names> m_unused;
};

Art backgroundOf(Backdrop place, const Composition& composition)
{
    auto art = scenery(place, TwinPictures::size);
    for (int index = 0; const auto& box : composition.landmarks) {
        // An animal looks at the pet, unless that would put its head behind it.
        const bool looksRight = (box.centre().x < 0) == (composition.petX != 0);
        const auto& name = placeOf(place).landmarks.at(index++);
        const auto landmark = picture(name, pictureSide, looksRight ? Facing::Right : Facing::Left).fitted(box.size());
        art += standingIn(place, landmark, box.at(0.5, 1));
    }
    return art + groundShadow(330 * petScale).moved({composition.petX, petFeet - 4});
}

}

TwinPictures twinPictures(int number, int differenceCount, Random& random)
{
    constexpr std::array changes{Change::Recolored, Change::Missing, Change::Recolored, Change::Replaced};
    const int outingCount = std::ssize(outings);
    const auto [place, pets] = outings[number % outingCount];
    const std::string species = pets[number / outingCount % pets.size()];
    const auto hero = pet(species);
    const auto composition = compositionOf(number, differenceCount);
    const Point feet{composition.petX, petFeet};
    // At the right it is turned round, or its tail would hang out of the picture.
    const double across = composition.petX > 0 ? -petScale : petScale;
    const auto seated = [&](const Art& art) { return art.scaled(across, petScale).moved(feet); };

    TwinPictures pictures{
        .background = backgroundOf(place, composition),
        .laugh = seated(hero.face(Mood::Happy)),
        .cast = {"pet:" + species},
    };
    pictures.pet.add(hero.idle()).at(feet).scaled(across, petScale).untouchable();
    // A touch that finds no difference at least tickles the pet. Only the laugh comes and goes, so that the two pets
    // keep blinking in step.
    const auto ticklish = seated(silhouette(hero.art(), palette::clear));
    pictures.pet.add(Button{ticklish, ticklish, ticklish + pictures.laugh});
    pictures.plain = pictures.background + seated(hero.art());

    Props props(place, pictures.plain, random);
    std::vector<Props::Prop> shown;
    for (const auto& spot : composition.spots)
        shown.push_back(props.take(spot));
    for (const auto& prop : random.shuffled(shown)) {
        if (prop.spot.role == Role::High) {
            const auto string = stringAbove(place, prop.name, prop.spot.centre, prop.art);
            pictures.foreground += string;
            pictures.plain += string;
        }
        const int made = static_cast<int>(pictures.differences.size());
        const auto changed
            = made < differenceCount ? props.changed(prop, changes[(number + made) % changes.size()]) : std::nullopt;
        if (changed)
            pictures.differences.push_back({prop.spot.centre, prop.art, *changed});
        else
            pictures.foreground += prop.art.moved(prop.spot.centre);
        pictures.plain += prop.art.moved(prop.spot.centre);
        pictures.cast.push_back((changed ? "changed:" : "") + prop.name);
    }
    if (std::ssize(pictures.differences) < differenceCount)
        throw std::runtime_error("too few differences are plain to see");
    return pictures;
}

}
