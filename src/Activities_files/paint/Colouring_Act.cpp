/*
 * Runs two kinds of colouring, depending on which children the scene has. In the first, a tap on a
 * swatch sets m_color and m_swatchName, and a tap on a region goes through accepts() and paint()
 * to checkProgress(). In the second, the drag callbacks move brushes over targets. Neither keeps a
 * count: progress is read back from the tints of the regions or the frames of the targets.
 */
#include "Activities_files/paint/Colouring_Act.h"

#include <algorithm>

namespace plinkwood {

namespace {

constexpr Millis removalDelay = 1000ms;

// White stands for "not coloured yet", which is why armChild() tints each region white before
// play.
bool isColored(const Clip& region)
{
    return region.colorTransform() != ColorTransform::tint(white);
}

}

void Colouring_Act::start()
{
    for (Clip* child : scene().clips())
        armChild(*child);
    // One swatch is chosen from the outset, so the child may tap a region first.
    if (!m_swatches.empty())
        choose(*m_swatches.back());
    park(scene().require("real"));
}

void Colouring_Act::armChild(Clip& child)
{
    // The first test that fits decides, so a name such as "c_target" makes a region and not a
    // target. A child that fits none returns early and keeps its frame.
    const std::string& name = child.name();
    if (name.starts_with('c')) {
        child.setColorTransform(ColorTransform::tint(white));
        input().on(child, Touch::Tap, [this, &child] { onRegionTap(child); });
    } else if (name.starts_with('x')) {
        m_swatches.push_back(&child);
        input().on(child, Touch::Tap, [this, &child] { onSwatchTap(child); });
    } else if (contains(name, "target")) {
        m_targets.push_back(&child);
    } else if (contains(name, "obj")) {
        m_drag.arm(child);
    } else {
        return;
    }
    child.gotoAndStop(1);
}

void Colouring_Act::onSwatchTap(Clip& swatch)
{
    hand().hide();
    if (contains(swatch.name(), "wrong") || contains(swatch.name(), "instance")) {
        // White with an empty name makes accepts() refuse every region, with or without `noColor`.
        m_color = white;
        m_swatchName.clear();
    } else {
        choose(swatch);
    }
}

void Colouring_Act::choose(Clip& swatch)
{
    m_swatchName = swatch.name();
    m_color = colorOfSwatch(m_swatchName);
    highlight(m_swatches, &swatch);
}

void Colouring_Act::onRegionTap(Clip& region)
{
    // With `noColor` a coloured region is settled and ignores taps; otherwise it can be tinted
    // again with another colour.
    if (has("noColor") && isColored(region))
        return;
    // Only the highlight goes. The chosen colour stays, so the next region can be painted without
    // another tap on a swatch.
    highlight(m_swatches, nullptr);
    if (accepts(region))
        paint(region);
    else
        feedback().wrong();
    checkProgress();
}

bool Colouring_Act::accepts(const Clip& region) const
{
    if (has("noColor"))
        return !m_swatchName.empty() && region.find(m_swatchName);
    return m_color != white && !contains(region.name(), "colorWrong");
}

void Colouring_Act::paint(Clip& region)
{
    region.setColorTransform(ColorTransform::tint(m_color));
    hand().hide();
    star().burstOn(region);
    feedback().right();
    // A hidden region keeps its tint, so checkProgress() still counts it as coloured and
    // endTapping() can still copy its colour.
    if (has("removecolor") && !has("noColor"))
        input().after(removalDelay, [&region] { region.hide(); });
}

// Looks for the first region that is still white and stops there. If color_1 is tinted and color_2
// is not, "tapArrow2" appears and m_arrowNumber becomes 2. The end is reached only when the loop
// finds no white region.
void Colouring_Act::checkProgress()
{
    for (int number = 1; number <= num(); ++number) {
        if (isColored(numberedRegion(number)))
            continue;
        if (has("multiTapArrow")) {
            revealChild(scene(), numbered("tapArrow", number));
            m_arrowNumber = number;
        }
        return;
    }
    // With no numbered regions the loop falls through at once, which must not end the game.
    if (num() > 0)
        endTapping();
}

void Colouring_Act::endTapping()
{
    Clip* likeness = scene().require("real").find("realInner");
    for (int number = 1; number <= num(); ++number) {
        Clip& region = numberedRegion(number);
        if (likeness)
            likeness->require(region.name()).setColorTransform(region.colorTransform());
        if (!has("removecolor"))
            region.hide();
    }
    hideChild(scene(), "borderColoring");
    showFinale(scene());
    finish(tapColoringEnd());
}

void Colouring_Act::onBrushPress()
{
    hand().hide();
    hideChild(scene(), has("multiTapArrow") ? numbered("tapArrow", m_arrowNumber) : "tapArrow");
}

void Colouring_Act::onBrushMove(Clip& brush)
{
    const Clip& tip = brush.require("_end");
    for (Clip* target : m_targets) {
        // The tip has to touch the target, not just any part of the brush. A later brush moves the
        // target on to its own label, so the last colour wins.
        if (target->overlaps(tip))
            target->gotoAndStop(brush.name());
    }
}

void Colouring_Act::onBrushRelease()
{
    m_drag.restorePosition();
    // Frame 1 means not yet brushed: targets on frames 1, 3 and 3 give a count of 1, and the game
    // goes on. The empty list is tested first because it would also count 0 and end a scene that
    // has only taps.
    if (m_targets.empty() || std::ranges::count(m_targets, 1, &Clip::currentFrame) > 0)
        return;
    Ending ending = tapColoringEnd(1000ms);
    ending.buttons = Ending::Buttons::LeftAsTheyAre;
    finish(ending);
}

}
