#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Pets.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <fmt/core.h>

// Picture cards are cut in two. One half of each hangs on a line and the other stands on the ground, with an animal
// hiding behind it. Matched halves vanish, and leave the whole picture on the line and the animal cheering.

namespace content {

namespace {

/// Of the upper cards, just under the Back button.
constexpr double lineHeight = -246;
constexpr int starFrames = 22;
constexpr std::array themes{"farm", "fruit", "sea", "toys", "savanna", "vehicles", "sweets", "garden", "clothes",
    "forest", "party", "beach", "birds", "jungle", "vegetables", "snow", "music", "pets", "space", "sports", "pond",
    "flowers", "meals", "sky", "toys", "farm"};
constexpr std::array hiders{
    "rabbit", "monkey", "cat", "bear", "fox", "mouse", "panda", "puppy", "pig", "koala", "frog"};

/// Half of a thin thing shows next to nothing.
bool isPlump(Art const& art)
{
    return art.width() > art.height() * 0.55 && area(coverage(art)) > 0.3 * pictureSide * pictureSide;
}

/// No two are of the same main colour, since half a picture has little else to go by.
Names unlikeThings(Theme const& setting, int count, Random& random)
{
    constexpr int bestKnown = 8;
    constexpr double leastDifference = 0.13;
    Names chosen;
    std::vector<Color> colors;
    auto candidates = setting.things;
    std::ranges::copy(random.shuffled(Names(candidates.begin(), candidates.begin() + bestKnown)), candidates.begin());
    for (auto const& name : candidates) {
        auto const art = picture(name);
        auto const color = colorsOf(art).front();
        auto const isAlike = [&](Color other) { return difference(color, other) < leastDifference; };
        if (!isPlump(art) || std::ranges::any_of(colors, isAlike))
            continue;
        chosen.push_back(name);
        colors.push_back(color);
        if (std::ssize(chosen) == count)
            return chosen;
    }
    throw std::runtime_error("too many of the pictures look alike");
}

Art cardboard(Art const& art, Path const& outline, Color edge)
{
    return fill(outline.moved({0, 9}), palette::ink.withAlpha(0.22)) + art + line(outline, edge.darker(0.14), 6);
}

/// All three lie as in the whole card, whose middle is the origin.
struct Card {
    Art whole;
    Art first;
    Art second;
    /// The first half without its knob, and the second without the strip that has the socket.
    Rect firstRoom;
    Rect secondRoom;
    /// Where the origin of each half is in the scene.
    Point firstPlace;
    Point secondPlace;
};

Card cutCard(std::string const& name, Size size, Halves halves, Color edge)
{
    constexpr double radius = 24;
    auto const frame = Rect::around({}, size);
    auto const outline = roundedRect(frame, radius);
    auto const face = fill(outline, palette::cream.lighter(0.5)) + picture(name).fittedInto(frame.grown(-14));
    int const columns = halves == Halves::LeftAndRight ? 2 : 1;
    constexpr unsigned knobOnFirstHalf = 1;
    auto const cuts = cutJigsaw(face, frame, columns, 3 - columns, knobOnFirstHalf, radius);
    auto const knob = cuts[0].outline.bounds().intersected(cuts[1].cell);
    auto const beyondKnob
        = cuts[1].cell.moved(halves == Halves::LeftAndRight ? Point{knob.width, 0} : Point{0, knob.height});
    return {cardboard(face, outline, edge), cardboard(cuts[0].art, cuts[0].outline, edge),
        cardboard(cuts[1].art, cuts[1].outline, edge), cuts[0].cell, cuts[1].cell.intersected(beyondKnob)};
}

/// Its burst is made on frame 2, so that it starts anew with every match.
Clip star()
{
    Clip clip;
    clip.add(starBurst(260, starFrames - 1)).from(2);
    clip.add(withRim(plumpStar(90), 8)).play(motion::popIn(9).delayed(4).then(motion::popOut(7)));
    return clip.lasts(starFrames);
}

/// Cards need dry ground to stand on, away from the road.
Backdrop groundFor(Theme const& setting)
{
    static std::map<std::string, Backdrop> const instead{{"fruit", Backdrop::Garden}, {"sea", Backdrop::Beach},
        {"space", Backdrop::Night}, {"sports", Backdrop::Fair}, {"pond", Backdrop::Forest}, {"sky", Backdrop::Meadow},
        {"vehicles", Backdrop::BuildingSite}};
    return instead.contains(setting.name) ? instead.at(setting.name) : setting.backdrop;
}

/// Between two poles, each `reach` from the middle.
Art clothesLine(double reach)
{
    using namespace sketch;
    constexpr double y = lineHeight - 6;
    auto const pole = groundShadow(80).moved({reach, 150}) + box({reach - 9, y - 24, 18, 174 - y}, palette::wood, 8)
        + disc({reach, y - 28}, 17, palette::coral);
    return line(segment({-reach, y}, {reach, y}), palette::brown, 6) + mirrored(pole);
}

Art peg(Color color)
{
    return sketch::box({-9, -24, 18, 48}, color, 6) + sketch::stroke("M0 2 v20 M-8 -6 h16", color.darker(0.3), 3);
}

/// A snapshot of the whole picture, small enough to hide under the half whose `room` it is.
Art keepsake(Art const& thing, Rect const& room, Color edge)
{
    double const side = std::min(room.width, room.height) - 6;
    Size const size{side, std::min(side * 1.15, room.height - 14)};
    return (card(size, edge.lighter(0.8)) + thing.fitted(side * 0.86))
        .moved(room.at(0.5, 0) + Point{0, size.height / 2 + 2});
}

/// Small enough to hide behind the half whose `room` it is, but for its ears when it hops.
Clip hider(Pet const& animal, Rect const& room)
{
    auto const size = animal.art().bounds();
    double const scale = std::min(room.width / size.width, room.height / size.height);
    Point const feet = room.at(0.5, 1) - Point{size.centre().x * scale, 4};
    Clip clip;
    clip.add(groundShadow(room.width)).at(room.at(0.5, 1) + Point{0, 4});
    clip.add(animal.joyful()).at(feet).scaled(scale);
    return clip;
}

struct Layout {
    /// Between neighbours in a row, and between the rows.
    Size step;
    Size card;
};

/// Up to three pairs are narrow enough to reach down beside the Next button.
Layout layoutFor(int count, Halves halves)
{
    if (halves == Halves::TopAndBottom)
        return count == 2 ? Layout{{350, 330}, {310, 400}} : Layout{{232, 330}, {214, 330}};
    constexpr Layout layouts[]{
        {{350, 306}, {420, 276}}, {{232, 306}, {340, 270}}, {{232, 241}, {330, 220}}, {{186, 241}, {280, 220}}};
    return layouts[count - 2];
}

Game makeGame(Level& level)
{
    auto const setting = theme(level.cycle(themes));
    int const count = level.ramp(2, 5);
    auto const names = unlikeThings(setting, count, level.random);
    auto const halves = level.index % 3 == 2 && count < 4 ? Halves::TopAndBottom : Halves::LeftAndRight;
    auto const [step, size] = layoutFor(count, halves);
    auto const edge = level.cycle(palette::rainbow);
    auto const hooks = row(count, {0, lineHeight}, step.width);
    auto const lowerOf = level.random.derangement(count);

    std::vector<Card> cards;
    Clip behind;
    Art pegs;
    behind.add(clothesLine(count * step.width / 2 + 36));
    for (int index = 0; index < count; ++index) {
        auto& card = cards.emplace_back(cutCard(names[index], size, halves, edge));
        card.firstPlace = hooks[index] - Point{card.first.bounds().centre().x, card.firstRoom.top()};
        card.secondPlace = hooks[lowerOf[index]] + Point{0, step.height} - card.second.bounds().at(0.5, 0);
        behind.add(keepsake(picture(names[index]), card.firstRoom, edge)).at(card.firstPlace);
        auto const animal = pet(hiders[(level.index + index * 3) % hiders.size()]);
        behind.add(hider(animal, card.secondRoom)).at(card.secondPlace);
        pegs += peg(palette::rainbow[(level.index + index + 2) % palette::rainbow.size()])
                    .moved(card.firstPlace + card.firstRoom.at(0.5, 0) - Point{0, 8});
    }

    Clip all;
    all.add("alphaMc", behind);
    for (int index = 0; index < count; ++index) {
        auto const& card = cards[index];
        auto const growing = playingOnce(card.whole, Motion().to(20, {.scale = 1.55}, Ease::Back));
        auto const target = fmt::format("target{}", index + 1);
        all.add(target, looks({card.second, growing, Art()})).at(card.secondPlace).touchTarget();
        all.add(fmt::format("obj{}", index + 1), card.first).at(card.firstPlace).touchTarget().apartFrom(target);
    }
    all.add(still(pegs)).untouchable();
    all.add("startClip", star()).hidden().untouchable();

    Scene scene;
    scene.add("allObjs", all);
    scene.hand(all.child("obj1").bounds().centre(), all.child("target1").bounds().centre());

    Game game{
        .className = "MatchHalfObjects",
        .n = count,
        .instruction = "two_halves",
        .backdrop = groundFor(setting),
        .hand = Hand::Drag,
        .sounds = {.right = stockSound("pop"), .final = stockSound("magic")},
        .tile = cards.front().first
            + cards.front().second.moved(halves == Halves::LeftAndRight ? Point{44, 14} : Point{14, 44}),
        .cast = names,
    };
    game.setScene(scene);
    return game;
}

}

Recipe twoHalves()
{
    return {"halves", makeGame};
}

}
