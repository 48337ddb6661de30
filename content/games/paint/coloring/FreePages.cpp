/*
 * Makes a page to colour freely with a brush, with no colour prescribed for a region. `makeGame`
 * places a subject on the sheet, takes it apart together with its surroundings, and `paintable`
 * turns the patches into numbered white regions under the outlines. The paints stand in a clip
 * taller than the window that shows them, and `chipStep` sets both the window's height and the
 * chips' places, so the two stay in step.
 */
#include "games/Game.h"
#include "games/paint/coloring/Easel.h"
#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Props.h"

#include <fmt/core.h>

// A page of the colouring book, a scrolling box of crayon colours and an Undo button.

namespace content {

namespace {

constexpr std::array paints{crayon::red, crayon::yellow, crayon::green, crayon::blue, crayon::pink, crayon::orange,
    crayon::purple, crayon::paleBlue, crayon::lime, crayon::brown, crayon::beige, crayon::grey};
constexpr double chipStep = fingerSize;
// Half a chip at the foot shows that more lie below. A whole sixth would reach down to Next at 4:3.
constexpr double chipsOnShow = 5.5;
constexpr Rect paletteWindow{paintColumn - paintTrayWidth / 2, -354, paintTrayWidth, chipStep* chipsOnShow};
constexpr int fewestRegions = 5;
constexpr int mostRegions = 20;

Clip scrollingPalette()
{
    Clip colors;
    // Frame 1 holds just a clear area as large as the window; frame 2 holds the chips on an area
    // as long as the whole list, twelve steps against the 5.5 on show. The clip rests on frame 1.
    colors.add(fill(rect({0, 0, paletteWindow.width, paletteWindow.height}), palette::clear)).on(1);
    colors.add(fill(rect({0, 0, paletteWindow.width, chipStep * paints.size()}), palette::clear)).on(2);
    for (size_t index = 0; index < paints.size(); ++index)
        colors.add(chipName(paints[index]), paintChip(paints[index]))
            .at(paintTrayWidth / 2, (index + 0.5) * chipStep)
            .on(2);

    Clip panel;
    // The tray hangs from the top of the screen.
    const auto hangingTray
        = tray({paletteWindow.width, paletteWindow.height + 60}).moved(paletteWindow.centre() - Point{0, 28});
    // The tray reaches 58 above the window and 2 below it, and what would stick out of the stage
    // is cut away.
    panel.add(clipped(hangingTray, rect(Size{widestStage, stageHeight})));
    panel.add("colors", colors.stopAt(1)).at(paletteWindow.at(0, 0));
    return panel;
}

Art undoButton()
{
    // Drawn off centre, with its tip at -28 and its bend at 19, hence the centring before it goes
    // on the button.
    const auto arrow = sketch::stroke("M-12 -9 H5 a14 14 0 0 1 0 28 H-8", palette::white, 9)
        + fill(roundedPolygon({{-28, -9}, {-7, -26}, {-7, 8}}, 3), palette::white);
    return roundButton(arrow.centred(), palette::violet, fingerSize);
}

Clip paintable(const Page& page)
{
    // Both limits are allowed: 5 and 20 regions pass, 4 or 21 stop the page from being made.
    if (std::ssize(page.patches) < fewestRegions || std::ssize(page.patches) > mostRegions)
        throw std::runtime_error(fmt::format("the page has {} regions", page.patches.size()));
    Clip picture;
    int number = 0;
    // Names count from "region1" in the order of the patches. The same outline serves as mask and
    // as white filling, so the blank look fills the region to its edge.
    for (const auto& patch : page.patches)
        picture.add(fmt::format("region{}", ++number), brushRegion(patch.whole(), fill(patch.whole(), palette::white)));
    picture.add(page.lines).untouchable();
    return picture;
}

Game makeGame(Level& level)
{
    constexpr std::array subjects{"fish", "apple", "chick", "ice-cream", "whale", "sailboat", "snail", "house",
        "turtle", "car", "duck", "flower", "bee", "toadstool", "penguin", "rocket", "cat", "tree", "pig", "umbrella",
        "ladybug", "cupcake", "rabbit", "rainbow", "frog", "airplane", "elephant", "snowman", "owl", "cake", "crab",
        "hot-air-balloon", "octopus", "submarine", "dinosaur", "truck", "lion", "castle", "butterfly", "train"};
    const auto drawn = placedOn(subject(level.cycle(subjects)), easelSheet);

    Scene scene;
    scene.add(board(easelSheet));
    // The surroundings come first, so that the subject's parts lie over them.
    scene.add("mc", paintable(takeApart(surroundings(drawn, easelSheet) + drawn.parts, drawn.details)));
    scene.add("pallete", scrollingPalette());
    scene.add("undo", undoButton()).at(-420, 272).touchTarget();
    scene.mark("cameraButton");
    // One and a half steps down is the middle of the second chip, the yellow one.
    scene.hand({paintColumn, paletteWindow.top() + 1.5 * chipStep});

    Game game{
        .className = "ColoringPages",
        .instruction = "color_the_page",
        .backdrop = easelBackdrop(level.index),
        .tile = tileOf(drawn),
        .cast = {drawn.name},
    };
    game.setScene(scene);
    return game;
}

}

Recipe coloringPages()
{
    return {"coloring_page", makeGame};
}

}
