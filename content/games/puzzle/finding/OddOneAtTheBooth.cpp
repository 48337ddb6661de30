/*
 * Builds the booth game of four riddles, in which the child hits the one target that does not
 * belong. makeGame() gets the riddles by picture or, on levels of odd index, by colour;
 * riddleSet() lays one out in a row and target() makes a single board rise on its stick. The scene
 * is stacked from the back: curtain, hidden sets, hidden prize-giving, and the frame of the booth
 * over them all.
 */
#include "games/Game.h"
#include "games/fair/Fairground.h"
#include "games/puzzle/finding/Choices.h"
#include "games/puzzle/finding/Requests.h"
#include "games/puzzle/finding/Riddles.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Themes.h"

#include <fmt/core.h>

// Targets rise from behind the counter of a fair booth, and the odd one spins when it is hit.

namespace content {

namespace {

using namespace finding;
using namespace sketch;

constexpr Rect opening{-430, -240, 860, 410};
constexpr double targetLine = -20;
// Must outlast the last target to rise: the fifth waits 1 + 4 * 2 = 9 frames and moves for 9, so
// it is up after 18.
constexpr int introFrames = 20;

Art curtain(Color color)
{
    const auto cloth = color.mixed(palette::ink, 0.45);
    return box(opening, cloth)
        + repeated(box({opening.x + 20, opening.y, 40, opening.height}, cloth.darker(0.12)), 11, {80, 0});
}

Art board(const Art& picture, double side)
{
    return outlined(circle(side / 2 - 5), palette::cream, palette::sun, 10) + picture.fitted(side * 0.64);
}

// Every target of a set rises in its turn, yet all intros are equally long: the first to end settles the whole set.
Clip target(const Art& picture, double side, int turn)
{
    const double stickLength = opening.bottom() - targetLine;
    Clip onStick;
    onStick.add(box({-8, 0, 16, stickLength}, palette::wood));
    onStick.add(touchable(board(picture, side)));

    Clip intro;
    intro.add(onStick).play(Motion({.at = {0, stickLength - 24}}).wait(1 + turn * 2).to(9, {}, Ease::Back));
    // The mask leaves room above for the overshoot of Ease::Back and ends at the foot of the
    // stick, so a board yet to rise is cut off at the counter.
    intro.lasts(introFrames).stopAt(1).stopAtEnd().mask(rect({-side, -side, 2 * side, side + stickLength}));

    Clip item;
    item.add("innerMC", intro);
    // Frame 2 is for the hit. It changes nothing on a wrong target, while riddleSet() starts the
    // spin of the odd one there.
    return item.lasts(2).stopAt(1);
}

Clip riddleSet(const Riddle& riddle, Random& random)
{
    const int count = static_cast<int>(riddle.pictures.size());
    const double step = (opening.width - 30) / count;
    const auto places = row(count, {0, targetLine}, step);
    const int oddPlace = random.below(count);
    const auto spin = Motion().to(4, {.scaleX = 0.05}).to(4, {}).repeated(3).wait(3);

    Clip set;
    for (int place = 0; place < count; ++place) {
        // Picture 0 is the odd one and must fall on oddPlace: with four pictures and oddPlace 2,
        // places 0 to 3 get pictures 2, 3, 0 and 1.
        auto item = target(riddle.pictures[(place + count - oddPlace) % count], step * 0.92, place);
        if (place == oddPlace)
            item.stopAtEnd().child("innerMC").play(spin, 2);
        set.add(place == oddPlace ? "right" : fmt::format("wrong{}", place), item).at(places[place]).touchTarget();
    }
    return set;
}

Clip prizeGiving(const std::string& prize, int variant)
{
    Clip clip;
    // The feet are 100 units below the opening, where the mask cuts them off, so the clown seems
    // to stand behind the counter.
    clip.add(childAs("clown", variant, {-170, 270}, 0.72).cheering);
    clip.add(cheering(picture(prize, 250).standingOn({}))).at(170, opening.bottom() - 10);
    clip.add(twinkling({700, 260}, 10)).at(0, -20);
    return clip.mask(rect(opening));
}

Game makeGame(Level& level)
{
    constexpr int turns = 4;
    constexpr std::array colors{palette::coral, palette::sky, palette::violet, palette::leaf};
    constexpr std::array prizes{"teddy-bear", "trophy", "rocket", "gift"};
    const auto color = level.cycle(colors);
    const int size = level.ramp(3, 5);
    const bool isByColor = level.index % 2 == 1;
    const auto riddles = isByColor
        ? riddlesByColor(Shapes::Same, turns, size, level.random)
        : riddlesByPicture(theme(level.index == 0 ? "fair" : "party").things, turns, size, level.random);

    const fair::Booth booth{opening, color};
    Scene scene;
    scene.add(curtain(color));
    for (int number = 1; const auto& riddle : riddles)
        scene.add(fmt::format("set_{}", number++), riddleSet(riddle, level.random)).hidden();
    scene.add("final", prizeGiving(level.cycle(prizes), level.index)).hidden().untouchable();
    scene.add(booth.frame());

    // The tile needs three pictures, the smallest size that ramp() is given here.
    const auto& shown = riddles.front().pictures;
    Game game{
        .className = "OddOneOut_Carnival",
        .n = turns,
        .instruction = isByColor ? "odd_by_color" : "odd_by_picture",
        .backdrop = Backdrop::Fair,
        .tile = booth.tile({board(shown[2], 200), board(shown[1], 200), board(shown[0], 200)}),
        .cast = castOf(riddles),
    };
    game.setScene(scene);
    return game;
}

}

Recipe oddOneAtTheBooth()
{
    return {"oddbooth", makeGame};
}

}
