/*
 * Pairs a move and a release listener on the stage for the length of one stroke, and offers two
 * helpers for drawing it.
 */
#include "Activities_files/trace/Stroke.h"

#include "runtime/Drawing.h"

namespace plinkwood {

void Stroke::begin(TouchFunction onMove, TouchFunction onRelease)
{
    // A new stroke replaces one that is still running.
    end();
    Scope& input = m_activity.input();
    m_moves = input.on(m_activity.stage(), Touch::Move, std::move(onMove));
    m_release
        = input.on(m_activity.stage(), Touch::Release, [this, onRelease = std::move(onRelease)](TouchEvent& event) {
              // Ended before the callback, so that `onRelease` may begin another stroke without
              // losing it here.
              end();
              onRelease(event);
          });
}

void Stroke::end()
{
    m_moves.cancel();
    m_release.cancel();
}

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

}
