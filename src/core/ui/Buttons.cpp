/*
 * Scales and places buttons by proportion, and describes the tweens of a press for callers to run
 * themselves.
 */
#include "core/ui/Buttons.h"

#include "core/Utilities.h"
#include "runtime/Container.h"

namespace plinkwood {

namespace {

// From the corner to the button's middle, in button sizes.
constexpr double cornerInset = 0.75;

}

Container& addGraphic(Container& parent, EmbeddedGraphic graphic, double heightFraction)
{
    Container& instance = parent.add(EmbeddedAssets::make(graphic));
    Utilities::scalingHeight(instance, heightFraction);
    return instance;
}

void placeInTopLeftCorner(Node& button)
{
    // A button 100 wide gets its middle 75 from the edge, which leaves a gap of 25.
    Utilities::placing(button, cornerInset * button.width(), cornerInset * button.height());
}

Tween springDown(double scale)
{
    return {.scale = scale, .duration = 120ms, .ease = Ease::BackOut};
}

Tween springUp(double scale, Callback onEnd)
{
    return {.scale = scale, .duration = 200ms, .ease = Ease::BackOut, .onEnd = std::move(onEnd)};
}

}
