/*
 * Builds a level in which the child joins dots round the outline of a picture. `makeGame` first
 * moves the drawing to its place and takes the dots from the outline there, so that the sketch,
 * the dots and the tile fit each other; the finale alone gets the unmoved drawing. The scene is
 * put together in ordinary stage units, and only the last step shrinks its children and enlarges
 * the clip round them by the same factor. The subject's home chooses the animals as well as the
 * last backdrop.
 */
#include "games/Game.h"
#include "games/trace/outlines/Audience.h"
#include "games/trace/outlines/DottedOutline.h"
#include "games/trace/outlines/Figure.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// Dots on a chalkboard, joined by straight lines. At the end the board gives way to the picture's home.

namespace content {

namespace {

struct Subject {
    const char* name;
    // Goes both to `dotted` and to the game's `n`, so the two cannot differ. The list below is
    // sorted by it, from 3 to 11.
    int dots;
    Backdrop home;
};

using enum Backdrop;

// Pictures with corners, so that straight lines suit them.
constexpr Subject subjects[]{
    {"pizza", 3, Picnic},
    {"party-hat", 3, Party},
    {"snow-cone", 4, Fair},
    {"painting", 4, Playroom},
    {"pillow", 4, Bedroom},
    {"cake-slice", 5, Kitchen},
    {"gem", 5, Night},
    {"cheese", 5, Picnic},
    {"doghouse", 5, Garden},
    {"dice", 6, Playroom},
    {"watermelon", 6, Beach},
    {"ice-cube", 6, Snow},
    {"spinning-top", 6, Party},
    {"barn", 7, Meadow},
    {"bell", 7, Stage},
    {"strawberry", 7, Garden},
    {"toy-boat", 7, Pond},
    {"heart", 8, Party},
    {"circus-tent", 8, Fair},
    {"house", 8, Forest},
    {"rocket", 8, Space},
    {"dress", 9, Bedroom},
    {"fir-tree", 9, Snow},
    {"tropical-fish", 9, Sea},
    {"star", 10, Night},
    {"t-shirt", 10, Garden},
    {"starfish", 10, Sea},
    {"elephant", 11, Savanna},
    {"rubber-duck", 11, Bathroom},
    {"airplane", 11, Sky},
};

constexpr std::array slates{rgb(0x2c6b5b), rgb(0x35508f), rgb(0x5b4391), rgb(0x23667f), rgb(0x474560)};
// The app's lines are 5 of the scene's units wide. In a scene drawn this much smaller they come out as bold as chalk.
constexpr double magnification = 2.4;

Art doodles(Color board, Random& random)
{
    using namespace sketch;
    Path sun = circle(24);
    for (int ray = 0; ray < 8; ++ray)
        sun.add(segment(polar(36, ray * 45), polar(50, ray * 45)));
    // The loop below takes a shape for each place without checking, so there must be at least as
    // many shapes as places. There are eight of each.
    const auto shapes = random.shuffled(std::vector{sun, heart(76), star(46, 5, 0.5, 4),
        svgPath("M-44 20a19 19 0 0 1 6-37a26 26 0 0 1 50-6a22 22 0 1 1 22 43z"),
        svgPath("M0 0a7 7 0 0 1 14 2a15 15 0 0 1-30 0a23 23 0 0 1 46-3a32 32 0 0 1-60 16"),
        svgPath("M-32 38v-42h-10l42-36l42 36h-10v42zM-9 38v-26h18v26"),
        svgPath("M-48 24a48 48 0 0 1 96 0M-33 24a33 33 0 0 1 66 0M-18 24a18 18 0 0 1 36 0"),
        svgPath("M44 0q-34-44-68 0l-20-20v40l20-20q34 44 68 0zM22-3h1")});
    // Each lies at least 410 to the left or right of the middle, which is left free for the
    // sketch.
    constexpr std::array<Point, 8> places{
        {{-410, -110}, {415, -220}, {570, 170}, {410, 60}, {-570, 10}, {570, -80}, {-730, -130}, {730, 110}}};
    Art art;
    for (size_t index = 0; index < places.size(); ++index) {
        // The colour goes with the place and not with the shuffled shape. Mixing in half of the
        // board's colour keeps the doodles faint.
        const auto chalk = palette::rainbow[index % palette::rainbow.size()].lighter(0.5).mixed(board, 0.5);
        art += line(shapes[index].turned(random.real(-14, 14)), chalk, 5).moved(places[index]);
    }
    return art;
}

// It fills the stage, down to a ledge with chalks and a sponge.
Art chalkboard(Color color, Random& random)
{
    using namespace sketch;
    constexpr Rect board = Rect::around({}, {widestStage, stageHeight});
    constexpr double ledge = 334;
    // As y grows downwards, a thing on the ledge starts at the ledge less its height: a stick runs
    // from 317 to 334.
    const auto stick = [](double left, Color chalk) { return box({left, ledge - 17, 70, 17}, chalk, 7); };
    return layered({
        box(board, radialGradient({}, 800, color.lighter(0.06), color.darker(0.14))),
        doodles(color, random),
        stick(-570, palette::white) + stick(320, palette::sun) + stick(400, palette::pink),
        box({-720, ledge - 44, 110, 44}, palette::sun, 10) + box({-720, ledge - 14, 110, 14}, palette::cream, 5),
        box({board.x, ledge, board.width, board.bottom() - ledge}, palette::wood.darker(0.1)),
        box({board.x, ledge, board.width, 9}, palette::wood.lighter(0.2)),
    });
}

Art chalkSketch(const Art& drawing, const std::vector<Point>& places, Color board)
{
    // The picture in the board's own shades lies undermost, then the outlines of its regions in
    // lightened colours. The dotted way comes last, so that no outline hides it.
    Art sketch = inShadesOf(drawing, board, board.lighter(0.3));
    for (const auto& region : visibleRegions(drawing))
        sketch += line(region.path, region.color.lighter(0.45), 6);
    return sketch + line(dashed(polyline(places), 1, 22), palette::white.withAlpha(0.85), 8);
}

Clip finale(const Art& drawing, Backdrop home, const Audience& audience)
{
    // Frame 1 holds the backdrop alone, and the rest begins on frame 2. The backdrop covers the
    // board and the waiting pet, so this takes `cheering`, which draws the watcher anew, and not
    // `smiling`, which relies on the waiting one staying in view.
    Clip clip;
    clip.add(backdrop(home, screenBackdropWidth));
    clip.add(audience.cheering(comingAlive(drawing, home))).from(2);
    return clip.stopAtEnd();
}

// The same scene in units that are `magnification` times as large.
Clip inLargerUnits(const Scene& scene)
{
    Clip clip;
    for (const auto& child : scene.children()) {
        // The empty child is only a place to copy into. Position and scale must both be divided: a
        // child at x = 240 goes to 100 at 1 / 2.4 of its size, and enlarging the whole clip by 2.4
        // puts it back at 240.
        auto& copy = clip.add("", Art()) = child;
        copy.at(child.rest().at / magnification).scaled(1 / magnification);
    }
    return clip;
}

Game makeGame(Level& level)
{
    const auto subject = level.cycle(subjects);
    const auto board = level.cycle(slates);
    const auto drawing = picture(subject.name, dottedSide);
    const auto placed = drawing.moved(figureCentre);
    const auto places = dotted(outerOutline(placed, 30), subject.dots).dots;
    // The level's index shifts the choice of animals. At a party, which has the default list,
    // index 1 gives a puppy that watches and a panda that joins it.
    const Audience audience(subject.home, level.index);

    Scene scene;
    scene.add(chalkboard(board, level.random) + chalkSketch(placed, places, board));
    scene.add(audience.waitingIndoors()).untouchable();
    scene.add("real", finale(drawing, subject.home, audience)).untouchable();
    // Added last, so that the dots lie above the sketch and the pets.
    addDots(scene, places);

    Game game{
        .className = "DotToDot_Act",
        .n = subject.dots,
        .instruction = "dot_to_dot",
        .backdrop = subject.home,
        .hand = Hand::Drag,
        .tile = dottedTile(placed + line(polygon(places), palette::white, 16), places),
        .cast = {subject.name},
    };
    game.root.add("mainAct", inLargerUnits(scene)).scaled(magnification);
    return game;
}

}

Recipe dotToDot()
{
    return {"dot_to_dot", makeGame};
}

}
