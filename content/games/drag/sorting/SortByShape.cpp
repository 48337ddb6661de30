#include "games/drag/sorting/ShapeBoards.h"
#include "games/drag/sorting/Sorting.h"
#include "kit/ArtOperations.h"
#include "kit/Snapshot.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// Each shape goes into the hole that it fits: plain shapes with faces at first, then things of those shapes.

namespace content {

namespace {

using enum Form;

constexpr double wallBottom = 110;

// Only pictures whose outline is the plain shape, the same way up.
const std::map<Form, Names> thingsOfForm{
    {Circle, {"cookie", "beach-ball", "soccer-ball", "doughnut", "earth", "basketball", "tennis-ball"}},
    {Square, {"block", "window", "painting"}},
    {Triangle, {"party-hat", "traffic-cone", "stacking-rings"}},
    {Star, {"star", "starfish"}},
    {Heart, {"heart"}},
    {Rectangle, {"letter", "pillow", "ticket"}},
    {Oval, {"egg"}},
};

// Ovals and rectangles, which are close to circles and squares, come only in the larger games.
std::vector<Form> formsOf(Level& level, int count)
{
    std::vector<Form> known{Circle, Square, Triangle, Star, Heart};
    if (count > 3)
        known.insert(known.end(), {Rectangle, Oval});
    std::rotate(known.begin(), known.begin() + level.index * 2 % std::ssize(known), known.end());
    known.resize(count);
    return level.random.shuffled(known);
}

Item smilingShape(Form form, Color color)
{
    const auto outline = pathOf(form, pictureSide);
    const auto middle = innerPoint(outline);
    const auto face = snapshot(smilingFace(std::min(middle.clearance * 1.6, 112.0)));
    const Point place = form == Rectangle ? Point{} : Point{0, middle.point.y};
    const auto art = fill(outline, color.darker(0.15)) + fill(grow(outline, -8), color) + face.moved(place);
    return {fmt::format("{}:{:x}", static_cast<int>(form), color.rgb()), art, {}};
}

// Few things are hearts or stars, so those come in all colours.
Item thingOf(Form form, Color color, Random& random)
{
    auto item = itemNamed(random.pick(thingsOfForm.at(form)));
    if (item.name == "heart" || item.name == "star")
        item.look = withMainColor(item.look, color);
    return item;
}

// A filled hole bursts with hearts and stars of its shape's colour.
Group holeFor(Form form, Item item, Point place, double side, Color wall, Color color)
{
    const auto outline = pathOf(form, side);
    const auto depth = wall.mixed(palette::ink, 0.84);
    item.seated = item.look.fitted(side * 0.98);
    return {.place = place,
        .back = fill(grow(outline, 6), palette::white) + fill(outline, depth.darker(0.3))
            + fill(intersect(outline, outline.moved({0, 12})), depth),
        .items = {item},
        .burstColor = color};
}

Game makeGame(Level& level)
{
    constexpr std::array counts{2, 3, 3, 4, 4, 4, 5, 5};
    const int count = counts[level.ramp(0, counts.size() - 1)];
    const bool isPlain = level.index < level.count / 2;
    const auto& board = level.cycle(shapeBoards());

    // The board's trimmings reach about 70 past its row of holes, and all of it stays on the narrowest stage.
    constexpr double widestRow = 760;
    const double side = std::min(count == 2 ? 210.0 : 262.0 - count * 26, widestRow / count - 26);
    const double step = side + 26;
    const Rect wall{-(count * step + 36) / 2, wallBottom - side - 60, count * step + 36, side + 60};
    Sorting sorting{
        .sorter = Sorter::OneEach,
        .filling = level.index % 6 == 3 ? Filling::Copies : Filling::Frames,
        .instruction = isPlain ? "sort_by_shape" : "sort_things_by_shape",
        .backdrop = board.backdrop,
        .scenery = board.draw(wall, board.color),
        .waiting = onGround(count),
    };
    const auto colors = level.random.shuffled(palette::rainbow);
    const auto forms = formsOf(level, count);
    const auto places = row(count, wall.centre(), step);
    for (int index = 0; index < count; ++index) {
        const auto item
            = isPlain ? smilingShape(forms[index], colors[index]) : thingOf(forms[index], colors[index], level.random);
        sorting.groups.push_back(holeFor(forms[index], item, places[index], side, board.color, colors[index]));
    }

    auto game = sortingGame(sorting, level.random);
    const auto shown = [&](int index) { return withRim(sorting.groups[index].items[0].look.fitted(100), 4); };
    game.tile = shown(1).turned(10).moved({84, -26}) + shown(0).turned(-10);
    return game;
}

}

Recipe sortByShape()
{
    return {"sort_shapes", makeGame};
}

}
