/*
 * Runs a picture whose regions are matched to swatches by name. start() sorts the clips of frame 1
 * into swatches and blank regions. Each correct tap tints a region and takes it out of
 * m_blankRegions, and once that list is empty the scene goes to its finished frame. finish() is
 * then called at once, or after the closing animation if there is one.
 */
#include "Activities_files/paint/Colouring_New.h"

#include "Activities_files/paint/Swatches.h"

#include <algorithm>

namespace plinkwood {

namespace {

constexpr double chosenScale = 1.13;
constexpr double unchosenScale = 0.8;

}

void Colouring_New::start()
{
    scene().gotoAndStop(1);
    for (Clip* child : clipsStartingWith(scene(), "x")) {
        child->gotoAndStop(1);
        if (contains(child->name(), "target")) {
            m_blankRegions.push_back(child);
            input().on(*child, Touch::Tap, [this, child] { onRegionTap(*child); });
        } else {
            m_swatches.push_back(child);
            input().on(*child, Touch::Tap, [this, child] { onSwatchTap(*child); });
        }
    }
    const Clip& first = m_swatches.empty() ? scene().require("xRRGGBB") : *m_swatches.front();
    // Kept before any swatch is resized, as the base for all later scales. A base of 2 gives 2.26
    // for the chosen swatch and 1.6 for the rest, however often the choice changes.
    m_swatchScale = {first.scaleX(), first.scaleY()};
}

void Colouring_New::onSwatchTap(Clip& swatch)
{
    hand().hide();
    m_chosenSwatch = &swatch;
    for (Clip* other : m_swatches) {
        Point scale = m_swatchScale * (other == &swatch ? chosenScale : unchosenScale);
        other->setScale(scale.x, scale.y);
    }
}

void Colouring_New::onRegionTap(Clip& region)
{
    // A coloured region keeps its tap handler, and its absence from the list is what makes further
    // taps do nothing.
    if (std::ranges::count(m_blankRegions, &region) == 0)
        return;
    hand().hide();
    // A tap before any swatch is chosen is ignored and not treated as a mistake.
    if (!m_chosenSwatch)
        return;
    // The swatch's name must open the region's name: "xFF0000" suits "xFF0000_target2".
    if (!region.name().starts_with(m_chosenSwatch->name())) {
        feedback().wrong();
        return;
    }
    region.setColorTransform(ColorTransform::tint(colorOfSwatch(m_chosenSwatch->name())));
    feedback().right();
    star().burstAt(region.stagePosition());
    std::erase(m_blankRegions, &region);
    if (m_blankRegions.empty())
        showFinishedPicture();
}

void Colouring_New::showFinishedPicture()
{
    hideButtons();
    // The taps on swatches and regions end here, before the scene leaves the frame they belong to.
    input().clear();
    scene().gotoAndStop(2);
    hideChild(scene(), "borderColoring");
    hideChild(scene(), "other");

    Clip* finale = scene().find("real");
    if (!finale) {
        finish(tapColoringEnd());
        return;
    }
    finale->show();
    playToEnd(scope(), *finale, [this] { finish(tapColoringEnd()); });
}

}
