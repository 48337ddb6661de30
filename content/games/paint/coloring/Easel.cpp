/*
 * Builds the pieces that the colouring games set round a sheet, from backdrop and board to paints,
 * stars and applause. The list of places ties the paint column together: `chipPlaces` turns a
 * count into middles, and `paintTray` and `starsUnder` take that same list, so tray, stars and
 * chips line up. No state is kept between calls.
 */
#include "games/paint/coloring/Easel.h"

#include "kit/Props.h"

#include <algorithm>
#include <fmt/core.h>
#include <ranges>

namespace content {

using namespace sketch;

Backdrop easelBackdrop(int index)
{
    constexpr std::array backdrops{Backdrop::VioletDots, Backdrop::SunStripes, Backdrop::CoralDots,
        Backdrop::LeafStripes, Backdrop::WoodTable, Backdrop::SkyDots, Backdrop::SunRays};
    // Index 7 wraps round to the first of the seven; the index must not be negative.
    return backdrops[index % backdrops.size()];
}

Art board(const Rect& sheet)
{
    return raised(roundedRect(sheet.grown(12), 36), palette::white);
}

Clip paintChip(Color color)
{
    const auto pad = box(Rect::around({}, {fingerSize, fingerSize}), palette::clear);
    const auto gloss = oval({}, {20, 11}, palette::white.withAlpha(0.6)).turned(-35).moved({-15, -20});
    const auto blob = disc({}, 40, color.darker(0.2)) + disc({0, -1.5}, 36.5, color) + gloss;
    return looks({pad + blob, pad + outlined(circle(45), palette::white, palette::ink, 6) + blob.scaled(0.9)});
}

std::string chipName(Color color)
{
    // Zeros pad the front, so 0x002f6c gives "x002F6C".
    return fmt::format("x{:06X}", color.rgb());
}

std::vector<Point> chipPlaces(int count, double top)
{
    // The foot of the tray stays a little more than `buttonClearance` above Next at 4:3.
    constexpr double bottom = 190;
    // The `max` keeps a single chip from dividing by zero. When the step is squeezed below 112 the
    // column just fills its span: from -350 to 190 is 540, so `reach` is 270 and the middle moves
    // up to -80.
    const double step = std::min(112.0, (bottom - top - fingerSize) / std::max(1, count - 1));
    const double reach = (step * (count - 1) + fingerSize) / 2;
    return column(count, {paintColumn, std::min(0.0, bottom - reach)}, step);
}

Art paintTray(const std::vector<Point>& places)
{
    // Needs at least one place; a single chip gets a tray 104 high.
    const double height = places.back().y - places.front().y + 104;
    return tray({paintTrayWidth, height}).moved(between(places.front(), places.back()));
}

Art starsUnder(const std::vector<Point>& places)
{
    Art stars;
    for (const auto place : places)
        stars += plumpStar(28).moved(place);
    return stars;
}

Clip applause(const Rect& sheet)
{
    Clip clip;
    clip.add(starBurst(sheet.height / 2, 18, sparkSize)).at(sheet.centre());
    clip.add(twinkling(sheet.size() * 0.8, 12)).at(sheet.centre());
    return clip;
}

Clip brushRegion(const Path& outline, const Art& blank)
{
    Clip area;
    area.add(blank);
    Clip region;
    region.add("area", area);
    return region.mask(outline);
}

std::vector<Color> paintsFor(const std::vector<Patch>& patches, int most)
{
    std::vector<Color> paints;
    // Going backwards decides who loses when colours outnumber `most`: red, blue, green with room
    // for two gives green, blue.
    for (auto patch = patches.rbegin(); patch != patches.rend(); ++patch) {
        if (std::ssize(paints) < most && patch->color != palette::white
            && std::ranges::count(paints, patch->color) == 0)
            paints.push_back(patch->color);
    }
    return paints;
}

}
