/*
 * Replays a path's verbs as cairo calls, reading the points alongside.
 */
#include "runtime/render/CairoPath.h"

namespace plinkwood {

void addPath(cairo_t* context, const Path& path)
{
    bool evenOdd = path.fillRule() == Path::FillRule::EvenOdd;
    // Cairo keeps one fill rule for the whole context, so when several paths are added before a
    // fill, the last one's rule applies to them all.
    cairo_set_fill_rule(context, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);

    // Moves and lines use one point, cubics three and closes none; the steps below must match this
    // or later verbs read the wrong points.
    const Point* point = path.points().data();
    for (Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::Move:
            cairo_move_to(context, point->x, point->y);
            ++point;
            break;
        case Path::Verb::Line:
            cairo_line_to(context, point->x, point->y);
            ++point;
            break;
        case Path::Verb::Cubic:
            cairo_curve_to(context, point[0].x, point[0].y, point[1].x, point[1].y, point[2].x, point[2].y);
            point += 3;
            break;
        case Path::Verb::Close:
            cairo_close_path(context);
            break;
        }
    }
}

}
