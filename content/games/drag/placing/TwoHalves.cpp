#include "games/Game.h"
#include "games/StockSound.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <fmt/core.h>

// Picture cards are cut in two, with one half of each in the upper row and the other in the lower. Matched
// halves vanish, and uncover the whole thing and a star, so that the board fills as the cards go.

namespace content {

namespace {

constexpr double boardTop = -251;
constexpr int starFrames = 22;
constexpr std::array themes{"farm", "fruit", "sea", "toys", "savanna", "vehicles", "sweets", "garden", "clothes",
    "forest", "party", "beach", "birds", "jungle", "vegetables", "snow", "music", "pets", "space", "sports", "pond",
    "flowers", "meals", "sky", "toys", "farm"};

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

Art smilingStar()
{
    using namespace sketch;
    return plumpStar(100)
        + mirrored(disc({22, -6}, 8, palette::ink) + oval({38, 14}, {20, 13}, palette::coral.withAlpha(0.5)))
        + stroke("M-16 16 Q0 34 16 16", palette::ink, 6);
}

Art spottedBoard(Size size, Color color)
{
    constexpr double spacing = 62;
    int const columns = static_cast<int>(size.width / spacing);
    int const rows = static_cast<int>(size.height / spacing);
    Path spots;
    for (auto const place : grid(columns * rows, columns, {}, {spacing, spacing}))
        spots.add(circle(place, 7));
    return card(size, color.lighter(0.5)) + fill(spots, color.lighter(0.68));
}

/// Small enough to hide under a half that lies at `home`.
Art hiddenUnder(Art const& prize, Art const& half, Rect const& room, Point home)
{
    return withRim(prize.fittedInto(room.grown(-11)), 4).moved(home - half.bounds().centre());
}

struct Board {
    double rowHeight;
    double step;
    Size card;
};

/// Up to three pairs are narrow enough to reach down beside the Next button.
Board boardFor(int count, Halves halves)
{
    if (halves == Halves::TopAndBottom)
        return count == 2 ? Board{290, 330, {290, 360}} : Board{290, 232, {212, 300}};
    constexpr Board boards[]{
        {290, 330, {400, 262}}, {290, 232, {336, 262}}, {242, 226, {320, 212}}, {242, 184, {276, 212}}};
    return boards[count - 2];
}

Game makeGame(Level& level)
{
    auto const setting = theme(level.cycle(themes));
    int const count = level.ramp(2, 5);
    auto const names = unlikeThings(setting, count, level.random);
    auto const halves = level.index % 3 == 2 && count < 4 ? Halves::TopAndBottom : Halves::LeftAndRight;
    auto const [rowHeight, step, size] = boardFor(count, halves);
    auto const edge = level.cycle(palette::rainbow);
    auto const uppers = row(count, {0, boardTop + 4 + rowHeight / 2}, step);
    auto const lowers = row(count, {0, boardTop + rowHeight * 1.5}, step);
    auto const lowerOf = level.random.derangement(count);

    std::vector<Card> cards;
    Clip prizes;
    prizes.add(spottedBoard({count * step + 30, 2 * rowHeight + 12}, edge)).at(0, boardTop + rowHeight + 4);
    for (int index = 0; index < count; ++index) {
        auto const& card = cards.emplace_back(cutCard(names[index], size, halves, edge));
        prizes.add(hiddenUnder(picture(names[index]), card.first, card.firstRoom, uppers[index]));
        prizes.add(hiddenUnder(smilingStar(), card.second, card.secondRoom, lowers[lowerOf[index]]));
    }

    Clip all;
    all.add("alphaMc", prizes);
    for (int index = 0; index < count; ++index) {
        auto const& card = cards[index];
        auto const growing = playingOnce(card.whole, Motion().to(20, {.scale = 1.55}, Ease::Back));
        auto const target = fmt::format("target{}", index + 1);
        all.add(target, looks({card.second, growing, Art()})).centredOn(lowers[lowerOf[index]]).touchTarget();
        all.add(fmt::format("obj{}", index + 1), card.first).centredOn(uppers[index]).touchTarget().apartFrom(target);
    }
    all.add("startClip", star()).hidden().untouchable();

    Scene scene;
    scene.add("allObjs", all);
    scene.hand(uppers.front(), lowers[lowerOf.front()]);

    Game game{
        .className = "MatchHalfObjects",
        .n = count,
        .instruction = "two_halves",
        .backdrop = setting.backdrop,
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
