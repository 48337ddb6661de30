/*
 * Runs a flag painted by brush, where the child decides when it is done. Each region accepts one
 * chip only, and the first stroke brings up the Tick, whose tap starts the ending; whether the
 * flag is fully painted is not checked. The Tick is held by the application and not by the scene,
 * so leave() has to remove it.
 */
#include "Activities_files/paint/FlagColoring.h"

#include "Activities_files/skeleton/CommonSounds.h"
#include "core/activities_MainDoc.h"

namespace plinkwood {

namespace {

// The spot of paint starts at this share of its region's longer side.
constexpr double spotRadius = 1.0 / 20;
// A factor on the starting size: in a region of 400 by 200 the spot starts with a radius of 20 and
// grows to 500.
constexpr double spotGrowth = 25;

}

void FlagColoring::start()
{
    scene().gotoAndStop(1);
    armBrush(scene(), scene().require("flagMc"));
}

void FlagColoring::leave()
{
    theApp().removeActTick();
}

bool FlagColoring::accepts(const Container& region) const
{
    return secondField(region.name(), '$') == chosenChip().name();
}

void FlagColoring::onStrokeBegun(Shape&)
{
    // Later strokes stop here, so there is one Tick with one handler.
    if (theApp().actTick)
        return;
    theApp().addActTick();
    playEffect(bubbleBurst);
    input().on(*theApp().actTick, Touch::Tap, [this] { playConfity(); });
}

void FlagColoring::fill(Container& area, Point stagePoint)
{
    const Container& region = *area.parent();
    double radius = std::max(region.width(), region.height()) * spotRadius;
    auto& spot = area.addNew<Container>();
    // The circle is drawn around the container's own origin, so with that origin under the finger
    // the scaling spreads the paint outwards from there.
    spot.setStagePosition(stagePoint);
    spot.graphics().fill(Path::circle({}, radius), {color()});
    scope().tween(spot, {.scale = spotGrowth, .duration = 2s, .ease = Ease::Linear});
}

void FlagColoring::playConfity()
{
    theApp().removeActTick();
    for (Clip* chip : chips())
        park(*chip);
    showFinale(scene());
    finish(Ending::whenPraised(200ms));
}

}
