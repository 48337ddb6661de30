/*
 * Builds a game in which a dirty or frosted window is rubbed until the pet inside and the visitor
 * outside can greet each other. makeGame takes a View, stacks the room, the outside and the frame,
 * and prepares the two states of pet and visitor, glum before and hopping after. smear makes one
 * target for each spot of a grid over the pane. The finished scene then goes to rubbingGame with
 * the squeegee and the settings of the game.
 */
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "games/paint/cleaning/Shine.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// A pet cannot see who is outside until the window has been wiped.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

// It runs from -400 to 200 across and from -262 to 158 down. The 11 taken off for the glass is
// half of the white line's 22 in frameAndCurtains, so the two have to change together.
constexpr Rect pane{-400, -262, 600, 420};
// What the frame leaves free of it.
constexpr Rect glass = pane.grown(-11);
constexpr double floorLine = 196;
constexpr Seat mat{{232, 348}, 0.46};

enum class Film { Mud, Frost };

struct View {
    const char* visitor;
    Backdrop place;
    const char* watcher;
    Color grime;
    Film film = Film::Mud;
};

// Film is left out where it is Mud, so the snowman's window is the only frosted one.
constexpr std::array<View, 6> views{{
    {"horse", Backdrop::Farm, "cat", rgb(0x9a7c58)},
    {"deer", Backdrop::Forest, "rabbit", rgb(0x82865a)},
    {"snowman", Backdrop::Snow, "puppy", rgb(0x9cc6e8), Film::Frost},
    {"giraffe", Backdrop::Savanna, "monkey", rgb(0xb07f55)},
    {"bus", Backdrop::Town, "mouse", rgb(0x837d88)},
    {"crab", Backdrop::Beach, "dog", rgb(0xb69a62)},
}};

Art room(Color color)
{
    constexpr double left = -widestStage / 2;
    constexpr Color boards = rgb(0xf0cb98);
    return layered({
        box({left, floorLine, widestStage, stageHeight / 2 - floorLine}, boards),
        repeated(box({left, floorLine + 46, widestStage, 3}, boards.darker(0.08)), 3, {0, 46}),
        box({left, floorLine - 18, widestStage, 22}, palette::white),
        oval(mat.place + Point{0, -18}, {210, 54}, color.lighter(0.3)),
        picture("potted-plant", 190).standingOn({-560, floorLine + 50}),
        toolStand(Stand::Stool, color),
    });
}

// Drawn about the origin and moved at the end, so its numbers count from the middle of the pane:
// the rail at -232 hangs at -284 on the stage.
Art frameAndCurtains(Color color)
{
    const auto curtain = shape("M-366 -232 h78 q0 170 -34 260 q24 80 18 170 h-62 z", color.lighter(0.2))
        + stroke("M-344 -214 v200 M-314 -214 q0 100 -14 190", color, 5) + stroke("M-358 28 h34", palette::sun, 14);
    const auto edge = roundedRect(pane.size(), 16);
    return layered({
                       line(edge, rgb(0xd9d2e2), 30) + line(edge, palette::white, 22),
                       box({-334, 208, 668, 28}, palette::wood, 12),
                       mirrored(curtain + disc({374, -232}, 16, palette::brown)),
                       stroke("M-370 -232 h740", palette::brown, 14),
                   })
        .moved(pane.centre());
}

Art snowflake(double radius)
{
    // An arm is 40 long before scaling. A radius of 30 scales by 0.75, which also thins the lines
    // from 10 and 5 to 7.5 and 3.75.
    Path arms;
    for (int arm = 0; arm < 6; ++arm)
        arms.add(svgPath("M0 0 v-40 M-11 -34 l11 11 l11 -11").turned(arm * 60));
    return (line(arms, palette::sky, 10) + line(arms, palette::white, 5)).scaled(radius / 40);
}

Clip smear(const View& view, Point place, Random& random)
{
    const auto streaks = stroke("M-56 -20 q40 -34 96 -26 M-50 2 q44 -32 104 -22 M-30 54 q30 -18 70 -14",
        view.grime.lighter(0.3).withAlpha(0.5), 9);
    const auto film = haze(112, view.grime.withAlpha(0.66)) + streaks.turned(random.real(-50, 50));
    const Point mark = place + polar(16, random.real(0, 360));
    const auto dirt = view.grime.darker(0.3);
    // Frost has no splash and takes a snowflake as its trace, so it draws fewer random numbers
    // than mud does.
    const auto splash = view.film == Film::Frost ? Art() : splat(random.real(22, 38), random, dirt);
    const auto trace = view.film == Film::Frost ? snowflake(30) : specks(36, random, dirt);
    // The film is cut to the glass because it would spill over the frame from the outer spots.
    return stain(clipped(film.moved(place), rect(glass)) + splash.moved(mark), trace.moved(mark));
}

Game makeGame(Level& level)
{
    constexpr std::array wallpapers{
        Backdrop::SunStripes, Backdrop::SkyDots, Backdrop::CoralDots, Backdrop::LeafStripes};
    constexpr int rows = 3;
    constexpr int columns = 4;
    const auto view = level.cycle(views);
    const auto watcher = pet(view.watcher);
    const auto outside = clipped(backdrop(view.place).scaled(0.6).moved(pane.centre()), rect(pane));
    const auto visitor = picture(view.visitor, 300).standingOn(pane.at(0.5, 0.94));
    const auto frame = frameAndCurtains(accentOf(level));
    // Twelve spots, 150 apart both ways: 600 / 4 across and 420 / 3 + 10 down.
    const auto spots = grid(rows * columns, columns, pane.centre(), {pane.width / columns, pane.height / rows + 10});

    std::vector<Clip> smears;
    for (const auto spot : spots)
        smears.push_back(smear(view, spot, level.random));
    Clip before = seated(watcher.idle(Mood::Glum), mat);
    before.add(idling(visitor));
    Clip after = seated(hopping(watcher.idle(Mood::Happy), 60), mat);
    after.add(hopping(visitor));
    after.add(gleam(rect(glass)));
    after.add(glints(pane.size() * 0.8)).at(pane.centre());

    Scene scene;
    // The outside covers the wall, and the frame covers the cut edge of the outside. The smears
    // are added after the visitor, so that they lie over it.
    scene.add(room(accentOf(level)) + outside + frame);
    scene.add("real", beforeAndAfter(before, after));
    addTargets(scene, smears, seated(giggle(expression(watcher, Mood::Happy)), mat));
    // Both patches sit in the left part of the pane, so that the visitor in the middle still shows
    // on the tile.
    const auto tileDirt
        = haze(150, view.grime).moved(pane.at(0.25, 0.36)) + haze(130, view.grime).moved(pane.at(0.22, 0.68));
    // spots[columns + 1] is the second spot of the second row, away from the frame. n has to agree
    // with the number of smears.
    return rubbingGame(scene, squeegee(), spots[columns + 1], treatFor(view.watcher),
        {
            .n = rows * columns,
            .instruction = "scrub_window",
            .backdrop = level.cycle(wallpapers),
            .tile = outside + visitor + tileDirt + frame,
            .cast = {std::string("view:") + view.visitor},
        });
}

}

Recipe windowCleaning()
{
    return {"windows", makeGame};
}

}
