/*
 * Draws the category menu, a row of arched gates before a paled woodland. One tile clip carries
 * the categories' faces on separate frames, numbered by the category's own value, with the name
 * and count fields over them. The strip places that same clip repeatedly, and as it rests on frame
 * 1, a tile shows its own category only once it is moved to that frame.
 */
#include "screens/CategoryScreen.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/backdrops/Scenery.h"
#include "screens/MenuStyle.h"
#include "screens/Woodland.h"
#include "screens/emblems/Emblems.h"

namespace content {

namespace {

// A tile is an arched gate, around its origin.
constexpr Rect gate{-162, -255, 324, 510};
// The parts stack inside the gate without overlapping: window down to y = 81, title plate to 187,
// count from 193 to 247, and the gate ends at 255.
constexpr Rect window{-148, -241, 296, 322};
constexpr Rect titlePlate{-148, 81, 296, 106};
constexpr Rect countPlace{-140, 193, 280, 54};

constexpr double tileStep = 368;
constexpr double firstTileX = 225;
constexpr double tileY = 394;

Path arch(const Rect& box, double footRadius)
{
    // The middle strip fills the notches left by the lower box's rounded upper corners, so
    // `footRadius` must not exceed half the radius: the gate has 38 against 81.
    const double radius = box.width / 2;
    return unite(circle({box.centre().x, box.top() + radius}, radius),
        unite(rect(Rect{box.x, box.top() + radius, box.width, radius / 2}),
            roundedRect(Rect{box.x, box.top() + radius, box.width, box.height - radius}, footRadius)));
}

Art rays(Color color)
{
    constexpr int count = 12;
    constexpr double step = 360.0 / count;
    Path beams;
    for (int ray = 0; ray < count; ++ray)
        beams.add(wedge(window.centre(), window.height, ray * step, (ray + 0.5) * step));
    return fill(rect(window), color.lighter(0.74)) + fill(beams, color.lighter(0.82));
}

Art face(const CategoryStyle& style)
{
    // The beams reach beyond the window, so the plate is painted over them and one arch trims
    // both.
    const Path opening = arch(window.united(titlePlate), 24);
    const Art emblem = categoryEmblem(style.category, {248, 244}).moved(window.at(0.5, 0.57));
    return tileBody(arch(gate, 38), style.color)
        + clipped(rays(style.color) + sketch::box(titlePlate, palette::white), opening) + emblem;
}

Clip tile()
{
    Clip tile;
    for (const auto& style : categoryStyles()) {
        const int frame = static_cast<int>(style.category);
        tile.add(face(style)).on(frame);
        tile.label(frame, style.label);
    }
    tile.add("nameTxt", caption({titlePlate.width - 12, titlePlate.height})).centredOn(titlePlate.centre());

    Clip gameCount;
    gameCount.add("txt", caption(countPlace.size())).centredOn({});
    tile.add("gameCount", gameCount).at(countPlace.centre()).scaled(1.15);
    return tile.stopAt(1).solid();
}

Art background()
{
    using scenery::cloud;
    return tinted(
        woodland(cloud({-250, -262}, 130) + cloud({90, -282}, 100) + cloud({385, -250}, 150)), palette::white, 0.2);
}

// It has a spare tile at its end, which the app takes off, along with as much of the backing.
Clip strip()
{
    const int shown = static_cast<int>(categoryStyles().size());
    const Symbol anyTile = tile();
    // The spare's share is the last term. Without it, three shown tiles give 450 + 736 = 1186,
    // which leaves 225 beyond the centre of the last tile, as before the first.
    const double width = 2 * firstTileX + (shown - 1) * tileStep + anyTile.bounds().width;

    Clip strip;
    strip.add("cont", fill(rect(Rect{0, 0, width, stageHeight}), palette::clear));
    for (int place = 0; place <= shown; ++place)
        strip.add("btn_" + std::to_string(place), anyTile).at(firstTileX + place * tileStep, tileY);
    return strip;
}

}

void addCategoryScreen(Jobs& jobs)
{
    jobs.add(
        "Popups/PopupsSWFs/RefinedCatSelectionScreen.movie", "", [] { return writeLayout(background(), strip()); });
}

}
