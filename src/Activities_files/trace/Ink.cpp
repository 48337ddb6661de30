/*
 * Sets up a touch-transparent drawing layer, strokes single straight segments and tweens pictures
 * in over five frames, while clearing old lines is left to the callers.
 */
#include "Activities_files/trace/Ink.h"

#include "runtime/Container.h"
#include "runtime/Drawing.h"
#include "runtime/Scope.h"

namespace plinkwood {

Drawing& addInkLayer(Container& parent)
{
    auto& layer = parent.addNew<Container>();
    layer.setTouchable(false);
    return layer.graphics();
}

void drawLine(Drawing& drawing, Point from, Point to, double width, Rgb color)
{
    drawing.beginLine(width, {.color = color}, from);
    drawing.lineTo(to);
}

void fadeInPicture(Scope& scope, Node& picture, Callback onEnd)
{
    // The tween only raises alpha to 1, so a picture has to be at 0 beforehand for the fade to
    // show.
    scope.tween(picture, {.alpha = 1, .frames = 5, .ease = Ease::StrongIn, .onEnd = std::move(onEnd)});
}

}
