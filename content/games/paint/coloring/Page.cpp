/*
 * Turns a drawn subject into a page to colour. placedOn() first fits the subject to the sheet,
 * since takeApart() measures against the size of a finger and needs the final scale. takeApart()
 * then walks the layers from the top down, cuts away what is hidden and lets addPatches() split
 * the rest into patches; what is too small comes coloured with the outlines. surroundings() draws
 * the scenery for a setting and, given a subject, drops what would collide with it. tileOf() runs
 * the chain for a subject alone, without scenery.
 */
#include "games/paint/coloring/Page.h"

#include "games/paint/coloring/Features.h"
#include "kit/ArtOperations.h"
#include "kit/Clip.h"
#include "kit/Polygons.h"

#include <algorithm>
#include <fmt/core.h>
#include <ranges>
#include <stdexcept>

namespace content {

using namespace sketch;

namespace {

// Half the width under which a neck is closed by the outlines on its two sides.
constexpr double neck = 2.5;
// Under this a child takes a colour for the white of the paper.
constexpr double blankLooking = 0.12;
constexpr double sheetRounding = 26;

Art ground(const Rect& sheet, Color color, double swell)
{
    // Heights are multiples of the swell, so 0 gives the flat edge of a table, and 26 a hill that
    // rises 26 above the line. The ends lie outside the sheet and are cut off by surroundings().
    const auto edge = [&](double across, double lift) { return sheet.at(across, 0.78) - Point{0, lift * swell}; };
    auto path = smoothCurve({edge(-0.05, 0), edge(0.22, 1), edge(0.55, 0.2), edge(0.82, 0.8), edge(1.05, 0.3)});
    return fill(path.lineTo(sheet.at(1.05, 1.05)).lineTo(sheet.at(-0.05, 1.05)).close(), color);
}

Art waves(const Rect& sheet)
{
    constexpr int crests = 7;
    auto path = Path().moveTo(sheet.at(0, 0.62));
    // The curve goes only halfway to its control point, so the water dips from 0.62 to 0.66 of the
    // height between two crests.
    for (int crest = 0; crest < crests; ++crest)
        path.quadTo(sheet.at((crest + 0.5) / crests, 0.7), sheet.at((crest + 1.0) / crests, 0.62));
    return fill(path.lineTo(sheet.at(1, 1)).lineTo(sheet.at(0, 1)).close(), crayon::blue);
}

Art unclippedSurroundings(Setting setting, const Rect& sheet)
{
    const auto topLeft = sheet.at(0, 0) + Point{72, 68};
    const auto topRight = sheet.at(1, 0) + Point{-88, 66};
    const auto sky = box(sheet, crayon::paleBlue);
    const auto cloud = fill(cloudPath(topRight, 136), crayon::white);
    const auto sunnySky = sky + fill(star(58, 10, 0.74, 7).moved(topLeft), crayon::yellow) + cloud;
    switch (setting) {
    case Setting::Grass:
        return sunnySky + ground(sheet, crayon::lime, 26);
    case Setting::Beach:
        // The water is raised by 60 so that a strip of it stays visible above the sand.
        return sunnySky + waves(sheet.moved({0, -60})) + ground(sheet, crayon::beige, 14);
    case Setting::Desert:
        return sky + disc(topLeft, 46, crayon::yellow) + ground(sheet, crayon::beige, 52);
    case Setting::Night:
        return box(sheet, crayon::purple) + disc(topLeft, 46, crayon::yellow)
            + fill(star(58, 5, 0.58, 8).moved(topRight + Point{14, 6}), crayon::yellow)
            + ground(sheet, crayon::lime, 26);
    case Setting::Air:
        return sunnySky + fill(cloudPath(sheet.at(0, 1) + Point{96, -62}, 150), crayon::white);
    case Setting::OnWater:
        return sunnySky + waves(sheet);
    case Setting::Snow:
        return sunnySky + ground(sheet, crayon::white, 30);
    case Setting::UnderWater:
        return sky + ground(sheet.moved({0, 40}), crayon::beige, 22) + disc(topLeft, 38, crayon::blue)
            + disc(topLeft + Point{-22, 82}, 30, crayon::white) + disc(topRight + Point{20, -6}, 33, crayon::blue);
    case Setting::Table:
        return sky + ground(sheet, crayon::purple, 0) + fill(heart(92).moved(topLeft), crayon::pink)
            + fill(star(58, 5, 0.58, 8).moved(topRight + Point{14, 6}), crayon::yellow);
    case Setting::Space:
        return box(sheet, crayon::purple) + fill(star(62, 5, 0.56, 8).moved(topLeft + Point{26, 30}), crayon::yellow)
            + disc(topRight + Point{-10, 50}, 62, crayon::lime)
            + fill(star(56, 5, 0.58, 8).moved(sheet.at(0.14, 0.76)), crayon::yellow);
    }
    return {};
}

// Where a number or a dot goes: clear of the face, if there is room.
InnerPoint markPlace(const Polygons& piece, const Polygons& details)
{
    constexpr double leastRoom = 22;
    // Grown and shrunk, the eyes and the mouth of a face become one blot.
    for (const double blotting : {40.0, 0.0}) {
        if (const auto free = piece.without(details.grown(blotting).grown(-blotting)).innerPoint();
            free.clearance >= leastRoom)
            return free;
    }
    return piece.innerPoint();
}

// False if no piece of the part is wide enough for a finger.
bool addPatches(std::vector<Patch>& patches, const Polygons& visible, Color color, const Polygons& details)
{
    const auto first = patches.size();
    Polygons scraps = visible;
    // Shrinking by the neck breaks the shape wherever it is narrower than 5, and growing the
    // islands again restores their size. Two fields joined by a thin bridge become two patches of
    // one colour.
    for (const auto& core : visible.grown(-neck).islands()) {
        const auto piece = core.grown(neck);
        if (2 * piece.innerPoint().clearance >= fineFingerSize) {
            const auto mark = markPlace(piece, details);
            patches.push_back({piece.toPath(), {}, color, mark.point, mark.clearance});
            // Growing back rounds the corners, and the extra 0.5 keeps the thin remains along the
            // edge from counting as scraps.
            scraps = scraps.without(piece.grown(0.5));
        }
    }
    if (patches.size() == first)
        return false;
    // Leftovers go to the first patch, so they are filled together with it. Shrinking and growing
    // by 1 drops those thinner than 2.
    patches[first].scraps = scraps.grown(-1).grown(1).toPath();
    return true;
}

}

Art Page::colored() const
{
    Art art;
    for (const auto& patch : patches)
        art += fill(patch.whole(), patch.color);
    return art + lines;
}

Art Page::halfColored() const
{
    Art blank;
    Art paint;
    for (const auto& patch : patches) {
        blank += fill(patch.whole(), palette::white);
        paint += fill(patch.whole(), patch.color);
    }
    // The edge of the paint is that of a crayon led to and fro.
    constexpr int strokes = 12;
    const auto box = paint.bounds();
    // Down the left side the outline is straight; the right side runs in a zigzag from 0.86 of the
    // width at the top to 0.36 at the bottom. Odd strokes reach 0.12 further out.
    std::vector<Point> painted{box.at(0, 1), box.at(0, 0)};
    for (int stroke = 0; stroke <= strokes; ++stroke) {
        const double down = 1.0 * stroke / strokes;
        painted.push_back(box.at(0.86 - 0.5 * down + stroke % 2 * 0.12, down));
    }
    return blank + clipped(paint, roundedPolygon(painted, 10)) + lines;
}

Page takeApart(const Art& parts, const Art& details)
{
    Page page;
    Art edges;
    Polygons hidden;
    const Polygons features(coverage(details));
    // From the top down.
    const auto& layers = parts.layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const auto& part = *layer;
        const Polygons painted(part);
        // Slivers thinner than 1.2, as left by edges that almost coincide, vanish here. This has
        // to come before the part joins `hidden`, or it would hide itself.
        const auto visible = painted.without(hidden).grown(-0.6).grown(0.6);
        hidden = hidden.united(painted);
        const auto outline = visible.toPath();
        // Outlines are gathered apart and added after the loop, so that they lie above the small
        // parts that are filled on the way.
        edges += line(outline, palette::ink, pageLineWidth);
        if (!addPatches(page.patches, visible, part.paint.color, features)) {
            // Too small for a finger, it comes coloured; in the white of the paper it would look like a shape still
            // to be painted that no tap fills.
            if (difference(part.paint.color, palette::white) < blankLooking && visible.area() > 0)
                throw std::runtime_error(fmt::format(
                    "a part {:.0f} units across is too small to paint and looks blank", outline.bounds().width));
            page.lines += fill(outline, part.paint.color);
        }
    }
    // The walk went from the top down, and patches are promised in drawing order.
    std::ranges::reverse(page.patches);
    page.lines += edges + details;
    return page;
}

Subject placedOn(Subject subject, const Rect& sheet)
{
    auto room = Rect::around(sheet.centre() + Point{0, 6}, {sheet.width - 130, sheet.height - 62});
    if (subject.setting == Setting::OnWater)
        room.height -= 36;
    const auto bounds = (subject.parts + subject.details).bounds();
    auto placing = Transform::fit(bounds, room);
    const bool floats = subject.setting == Setting::Air || subject.setting == Setting::UnderWater
        || subject.setting == Setting::Space;
    if (!floats) {
        const double spare = room.bottom() - placing.apply(bounds).bottom();
        // Moves the subject down until at most 36 is left below it: with 100 to spare it moves by
        // 64, with 20 it stays.
        placing = placing.then(Transform::move({0, spare - std::min(spare, 36.0)}));
    }
    subject.parts = subject.parts.transformed(placing);
    subject.details = subject.details.transformed(placing);
    return subject;
}

Art surroundings(Setting setting, const Rect& sheet)
{
    return clipped(unclippedSurroundings(setting, sheet), sheetOutline(sheet));
}

Art surroundings(const Subject& subject, const Rect& sheet)
{
    auto scenery = surroundings(subject.setting, sheet);
    // An odd length of the name mirrors the scenery, which varies the pages yet gives a subject
    // the same one each time. Renaming a subject can therefore turn its scenery round.
    if (subject.name.size() % 2)
        scenery = scenery.flipped().moved({2 * sheet.centre().x, 0});
    // A sun or a cloud that the subject would cut into is left out, since its outline would run into the subject's.
    const auto taken = Polygons(coverage(subject.parts + subject.details)).grown(2 * pageLineWidth);
    std::vector<Layer> kept;
    for (const auto& layer : scenery.layers()) {
        const auto box = layer.path.bounds();
        // Sky, ground and water span the sheet and so are kept even though the subject overlaps
        // them.
        const bool isSmall = box.width < sheet.width / 2 && box.height < sheet.height / 2;
        if (!isSmall || taken.intersected(Polygons(layer)).area() == 0)
            kept.push_back(layer);
    }
    return Art(kept);
}

Path sheetOutline(const Rect& sheet)
{
    return roundedRect(sheet, sheetRounding);
}

Art tileOf(const Subject& subject)
{
    const auto placed = placedOn(subject, Rect::around({}, {640, 570}));
    return withRim(takeApart(placed.parts, placed.details).halfColored(), 14);
}

}
