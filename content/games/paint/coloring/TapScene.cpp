/*
 * Builds what the tap-colouring scenes share: blank regions to tint, swatches to tint them with,
 * and a closing animation. Regions are numbered from 1 in patch order, in the scene and again
 * inside the finale, so both must be given the same patches in the same order.
 */
#include "games/paint/coloring/TapScene.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>

namespace content {

Clip blankRegion(const Path& outline)
{
    // Takes the corner away and addRegion puts it back: an outline whose box starts at (30, 40)
    // moves by (-30, -40) here and is then placed at (30, 40).
    return still(fill(outline.moved(-outline.bounds().at(0, 0)), palette::white));
}

void addRegion(Clip& parent, std::string name, const Path& outline, Clip region)
{
    parent.add(std::move(name), std::move(region)).at(outline.bounds().at(0, 0));
}

void addNumberedRegions(Clip& parent, const std::vector<Patch>& patches)
{
    int number = 0;
    for (const auto& patch : patches)
        addRegion(parent, fmt::format("color_{}", ++number), patch.whole(), blankRegion(patch.whole()));
}

void addSwatches(Scene& scene, const std::vector<Color>& paints)
{
    const auto places = chipPlaces(static_cast<int>(paints.size()));
    scene.add(paintTray(places)).during(1, 1);
    for (size_t index = 0; index < paints.size(); ++index)
        scene.add(chipName(paints[index]), paintChip(paints[index])).at(places[index]).on(1).touchTarget();
    // Needs at least one paint, since an empty list has no first place.
    scene.hand(places.front());
}

Clip finaleOf(const Page& page, const Motion& motion, const Art& under)
{
    // The page is gathered in one clip first, so that the motion moves regions and lines together.
    Clip likeness;
    likeness.add(under);
    addNumberedRegions(likeness, page.patches);
    likeness.add(page.lines);

    Clip finale;
    finale.add("realInner", likeness).play(motion);
    finale.add(twinkling(easelSheet.size() * 0.8, 12)).at(easelSheet.centre());
    return finale;
}

Clip tapArrow()
{
    const auto pointer = withRim(arrow(58, palette::coral).turned(90), 4).standingOn({});
    return playingOnce(pointer, motion::bounce(18, 12).repeated(3).then(motion::fadeOut()));
}

}
