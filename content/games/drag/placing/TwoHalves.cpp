#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Pets.h"
#include "kit/ArtOperations.h"
#include "kit/ButtonRoom.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "kit/Snapshot.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <fmt/core.h>

// Picture cards are cut in two. One half of each hangs on a line and the other stands on the ground, with an animal
// hiding behind it. Matched halves vanish, and leave the whole picture on the line and the animal cheering.

namespace content {

namespace {

// Of the upper cards, before the rows are fitted between Back and Next.
constexpr double lineHeight = -246;
constexpr int starFrames = 22;
constexpr std::array themes{"farm", "fruit", "sea", "toys", "savanna", "vehicles", "sweets", "garden", "clothes",
    "forest", "party", "beach", "birds", "jungle", "vegetables", "snow", "music", "pets", "space", "sports", "pond",
    "flowers", "meals", "sky", "toys", "farm"};
constexpr std::array hiders{
    "rabbit", "monkey", "cat", "bear", "fox", "mouse", "panda", "puppy", "pig", "koala", "frog"};

// Half of a thin thing shows next to nothing.
bool isPlump(const Art& art)
{
    return art.width() > art.height() * 0.55 && area(coverage(art)) > 0.3 * pictureSide * pictureSide;
}

// No two are of the same main colour, since half a picture has little else to go by.
Names unlikeThings(const Theme& setting, int count, Random& random)
{
    constexpr int bestKnown = 8;
    constexpr double leastDifference = 0.13;
    Names chosen;
    std::vector<Color> colors;
    auto candidates = setting.things;
    std::ranges::copy(random.shuffled(Names(candidates.begin(), candidates.begin() + bestKnown)), candidates.begin());
    for (const auto& name : candidates) {
        const auto art = picture(name);
        const auto color = colorsOf(art).front();
        const auto isAlike = [&](Color other) { return difference(color, other) < leastDifference; };
        if (!isPlump(art) || std::ranges::any_of(colors, isAlike))
            continue;
        chosen.push_back(name);
        colors.push_back(color);
        if (std::ssize(chosen) == count)
            return chosen;
    }
    throw std::runtime_error("too many of the pictures look alike");
}

Art cardboard(const Art& art, const Path& outline, Color edge)
{
    return fill(outline.moved({0, 9}), palette::ink.withAlpha(0.22)) + art + line(outline, edge.darker(0.14), 6);
}

// All three lie as in the whole card, whose middle is the origin.
struct Card {
    Art whole;
    Art first;
    Art second;
    // The first half without its knob, and the second without the strip that has the socket.
    Rect firstRoom;
    Rect secondRoom;
    // Where the origin of each half is in the scene.
    Point firstPlace;
    Point secondPlace;
};

Card cutCard(const std::string& name, Size size, Halves halves, Color edge)
{
    constexpr double radius = 24;
    const auto frame = Rect::around({}, size);
    const auto outline = roundedRect(frame, radius);
    const auto face = fill(outline, palette::cream.lighter(0.5)) + picture(name).fittedInto(frame.grown(-14));
    const int columns = halves == Halves::LeftAndRight ? 2 : 1;
    constexpr unsigned knobOnFirstHalf = 1;
    const auto cuts = cutJigsaw(face, frame, columns, 3 - columns, knobOnFirstHalf, radius);
    const auto knob = cuts[0].outline.bounds().intersected(cuts[1].cell);
    const auto beyondKnob
        = cuts[1].cell.moved(halves == Halves::LeftAndRight ? Point{knob.width, 0} : Point{0, knob.height});
    return {cardboard(face, outline, edge), cardboard(cuts[0].art, cuts[0].outline, edge),
        cardboard(cuts[1].art, cuts[1].outline, edge), cuts[0].cell, cuts[1].cell.intersected(beyondKnob)};
}

// Its burst is made on frame 2, so that it starts anew with every match.
Clip star()
{
    Clip clip;
    clip.add(starBurst(260, starFrames - 1)).from(2);
    clip.add(withRim(plumpStar(90), 8)).play(motion::popIn(9).delayed(4).then(motion::popOut(7)));
    return clip.lasts(starFrames);
}

// Cards need dry ground to stand on, away from the road.
Backdrop groundFor(const Theme& setting)
{
    static const std::map<std::string, Backdrop> instead{{"fruit", Backdrop::Garden}, {"sea", Backdrop::Beach},
        {"space", Backdrop::Night}, {"sports", Backdrop::Fair}, {"pond", Backdrop::Forest}, {"sky", Backdrop::Meadow},
        {"vehicles", Backdrop::BuildingSite}};
    return instead.contains(setting.name) ? instead.at(setting.name) : setting.backdrop;
}

// Between two poles, each `reach` from the middle.
Art clothesLine(double reach)
{
    using namespace sketch;
    constexpr double y = lineHeight - 6;
    const auto pole = groundShadow(80).moved({reach, 150}) + box({reach - 9, y - 24, 18, 174 - y}, palette::wood, 8)
        + disc({reach, y - 28}, 17, palette::coral);
    return line(segment({-reach, y}, {reach, y}), palette::brown, 6) + mirrored(pole);
}

Art peg(Color color)
{
    return sketch::box({-9, -24, 18, 48}, color, 6) + sketch::stroke("M0 2 v20 M-8 -6 h16", color.darker(0.3), 3);
}

// A snapshot of the whole picture, small enough to hide under the half whose `room` it is.
Art keepsake(const Art& thing, const Rect& room, Color edge)
{
    const double side = std::min(room.width, room.height) - 6;
    const Size size{side, std::min(side * 1.15, room.height - 14)};
    return (card(size, edge.lighter(0.8)) + thing.fitted(side * 0.86))
        .moved(room.at(0.5, 0) + Point{0, size.height / 2 + 2});
}

// Small enough to hide behind the half whose `room` it is, but for its ears when it hops.
Clip hider(const Pet& animal, const Rect& room)
{
    const auto size = animal.art().bounds();
    const double scale = std::min(room.width / size.width, room.height / size.height);
    const Point feet = room.at(0.5, 1) - Point{size.centre().x * scale, 4};
    Clip clip;
    clip.add(groundShadow(room.width)).at(room.at(0.5, 1) + Point{0, 4});
    clip.add(animal.joyful()).at(feet).scaled(scale);
    return clip;
}

struct Layout {
    // Between neighbours in a row, and between the rows.
    Size step;
    Size card;
};

// Up to three pairs are narrow enough to reach down beside the Next button.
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
    const auto setting = theme(level.cycle(themes));
    const int count = level.ramp(2, 5);
    const auto names = unlikeThings(setting, count, level.random);
    const auto halves = level.index % 3 == 2 && count < 4 ? Halves::TopAndBottom : Halves::LeftAndRight;
    const auto [step, size] = layoutFor(count, halves);
    const auto edge = level.cycle(palette::rainbow);
    const auto hooks = row(count, {0, lineHeight}, step.width);
    const auto lowerOf = level.random.derangement(count);

    std::vector<Card> cards;
    double lastEdge = 0;
    for (int index = 0; index < count; ++index) {
        auto& card = cards.emplace_back(cutCard(names[index], size, halves, edge));
        card.firstPlace = hooks[index] - Point{card.first.bounds().centre().x, card.firstRoom.top()};
        card.secondPlace = hooks[lowerOf[index]] + Point{0, step.height} - card.second.bounds().at(0.5, 0);
        lastEdge = std::max(lastEdge, card.firstPlace.x + card.first.bounds().right());
    }
    Clip behind;
    Art pegs;
    // The poles stand close beside the outer cards, where the top of the left one stays clear of Back.
    constexpr double besideTheCards = 30;
    behind.add(clothesLine(lastEdge + besideTheCards));
    for (int index = 0; index < count; ++index) {
        const auto& card = cards[index];
        behind.add(keepsake(picture(names[index]), card.firstRoom, edge)).at(card.firstPlace);
        const auto animal = pet(hiders[(level.index + index * 3) % hiders.size()]);
        behind.add(hider(animal, card.secondRoom)).at(card.secondPlace);
        pegs += peg(palette::rainbow[(level.index + index + 2) % palette::rainbow.size()])
                    .moved(card.firstPlace + card.firstRoom.at(0.5, 0) - Point{0, 8});
    }

    Clip all;
    all.add("alphaMc", behind);
    for (int index = 0; index < count; ++index) {
        const auto& card = cards[index];
        const auto growing = playingOnce(card.whole, Motion().to(20, {.scale = 1.55}, Ease::Back));
        const auto target = fmt::format("target{}", index + 1);
        all.add(target, looks({card.second, growing, Art()})).at(card.secondPlace).touchTarget();
        all.add(fmt::format("obj{}", index + 1), card.first).at(card.firstPlace).touchTarget().apartFrom(target);
    }
    all.add(still(pegs)).untouchable();
    all.add("startClip", star()).hidden().untouchable();

    // Where the rows would come near Back or Next, smaller.
    const double scale = scaleClearOfButtons(snapshot(all));
    Scene scene;
    scene.add("allObjs", all).scaled(scale);
    scene.hand(all.child("obj1").bounds().centre() * scale, all.child("target1").bounds().centre() * scale);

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
