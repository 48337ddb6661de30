#include "games/Game.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <fmt/core.h>

// Picture cards are cut in two, with one half of each in the upper row and the other in the lower.

namespace content {

namespace {

constexpr double boardTop = -251;

constexpr int starFrames = 22;

/// No two are of the same main colour, since half a picture has little else to go by.
Names unlikeThings(Theme const& setting, int count, Random& random)
{
    constexpr int bestKnown = 10;
    constexpr double leastDifference = 0.13;
    Names chosen;
    std::vector<Color> colors;
    auto candidates = setting.things;
    std::ranges::copy(random.shuffled(Names(candidates.begin(), candidates.begin() + bestKnown)), candidates.begin());
    for (auto const& name : candidates) {
        auto const art = picture(name);
        auto const color = colorsOf(art).front();
        auto const isAlike = [&](Color other) { return difference(color, other) < leastDifference; };
        if (art.width() < art.height() * 0.55 || std::ranges::any_of(colors, isAlike))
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
    return fill(outline.moved({0, 9}), palette::ink.withAlpha(0.22)) + art + line(outline, edge, 6);
}

/// All three lie as in the whole card, whose middle is the origin.
struct Card {
    Art whole;
    Art first;
    Art second;
};

Card cutCard(std::string const& name, Size size, Halves halves, Color edge, unsigned seed)
{
    constexpr double radius = 24;
    auto const frame = Rect::around({}, size);
    auto const outline = roundedRect(frame, radius);
    auto const face = fill(outline, edge.lighter(0.86)) + picture(name).fittedInto(frame.grown(-14));
    int const columns = halves == Halves::LeftAndRight ? 2 : 1;
    auto const cuts = cutJigsaw(face, frame, columns, 3 - columns, seed, radius);
    return {cardboard(face, outline, edge), cardboard(cuts[0].art, cuts[0].outline, edge),
        cardboard(cuts[1].art, cuts[1].outline, edge)};
}

/// Its burst is made on frame 2, so that it starts anew with every match.
Clip star()
{
    Clip clip;
    clip.add(starBurst(260, starFrames - 1)).from(2);
    clip.add(withRim(plumpStar(90), 8)).play(motion::popIn(9).delayed(4).then(motion::popOut(7)));
    return clip.lasts(starFrames);
}

Game makeGame(Level& level)
{
    auto const setting = level.cycle(allThemes());
    int const count = level.ramp(2, 5);
    auto const names = unlikeThings(setting, count, level.random);
    auto const halves = level.index % 3 == 2 && count < 4 ? Halves::TopAndBottom : Halves::LeftAndRight;
    // Two pairs are narrow enough to reach down beside the Next button.
    double const rowHeight = count == 2 ? 290 : 242;
    auto const size
        = halves == Halves::TopAndBottom ? Size{260, 290} : Size{rowHeight * (count < 5 ? 1.08 : 0.94), rowHeight - 32};
    auto const edge = level.cycle(palette::rainbow);
    double const step = std::min(290.0, 900.0 / count);
    auto const uppers = row(count, {0, boardTop + 4 + rowHeight / 2}, step);
    auto const lowers = row(count, {0, boardTop + rowHeight * 1.5}, step);
    auto const lowerOf = level.random.derangement(count);

    Clip all;
    all.add("alphaMc",
        fill(roundedRect(Rect(count * step / -2 - 15, boardTop, count * step + 30, 2 * rowHeight + 12), 44),
            palette::white.withAlpha(0.45)));
    Art tile;
    for (int index = 0; index < count; ++index) {
        auto const card = cutCard(names[index], size, halves, edge, level.random.below(100));
        auto const growing = playingOnce(card.whole, Motion().to(20, {.scale = 1.55}, Ease::Back));
        auto const target = fmt::format("target{}", index + 1);
        all.add(target, looks({card.second, growing, Art()})).centredOn(lowers[lowerOf[index]]).touchTarget();
        all.add(fmt::format("obj{}", index + 1), card.first).centredOn(uppers[index]).touchTarget().apartFrom(target);
        if (index == 0)
            tile = card.first + card.second.moved(halves == Halves::LeftAndRight ? Point{34, 14} : Point{14, 34});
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
        .sounds = {.right = placing::stockSound("pop"), .final = placing::stockSound("magic")},
        .tile = tile,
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
