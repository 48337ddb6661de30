/*
 * Draws stock parts for built models as plain art, and two clips: chimney smoke and a guest who
 * pops up. The parts layer simple shapes from back to front, with y growing downward, so that
 * heights above the ground are negative.
 */
#include "games/drag/placing/Fittings.h"

#include "kit/Scene.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::placing {

using namespace sketch;

Art plate(const std::vector<Point>& corners, Color color, double rounding)
{
    return fill(roundedPolygon(corners, rounding), color);
}

Art pane(const Rect& frame)
{
    return box(frame, palette::white, 12) + box(frame.grown(-7), glass, 7);
}

Art window(const Rect& frame)
{
    // The bars stop 6% short of the edges, inside the white rim, whose colour they share.
    return pane(frame)
        + line(segment(frame.at(0.5, 0.06), frame.at(0.5, 0.94)).add(segment(frame.at(0.06, 0.5), frame.at(0.94, 0.5))),
            palette::white, 6);
}

Art porthole(Point centre, double radius, Color ring)
{
    // The glass takes 72% of the radius, which leaves a ring 14 wide when the radius is 50.
    return disc(centre, radius, ring) + disc(centre, radius * 0.72, glass)
        + line(arc(centre, radius * 0.48, 190, 260), palette::white, radius * 0.12);
}

Art wheel(double x, double radius, Color hub)
{
    const Point centre{x, -radius};
    return disc(centre, radius, palette::ink) + disc(centre, radius * 0.58, hub)
        + disc(centre, radius * 0.2, palette::white);
}

Art door(Size size, Color color)
{
    // The arch is a half circle centred half the width below the top: for 80 x 200 its centre is
    // at y = -160 and its peak at -200. The height must be at least half the width.
    const double half = size.width / 2;
    const auto arch
        = Path().moveTo({-half, 0}).arcAround({0, half - size.height}, half, 180, 360).lineTo({half, 0}).close();
    return fill(arch, color) + line(segment({0, 14 - size.height}, {0, -10}), color.darker(0.14), 4)
        + disc({half * 0.55, size.height * -0.42}, 7, palette::cream);
}

Art brickMarks(std::initializer_list<Point> places, Color wall)
{
    Art marks;
    for (const auto place : places)
        marks += box(Rect::around(place, {38, 16}), wall.darker(0.12), 5);
    return marks;
}

Clip smokeFrom(Point chimney)
{
    constexpr int period = 36;
    Clip clip;
    // Integer division makes the radii 16, 20 and 24. A puff takes at most 3 + 16 frames, so the
    // last one, begun at 17, is over by frame 36.
    for (const int start : {1, 9, 17}) {
        const auto rise = Motion({.alpha = 0}).to(3, {.at = {-3, -14}}).to(16, {.at = {-30, -84}, .alpha = 0});
        clip.add(disc({}, 16 + start / 2, palette::white)).at(chimney).play(rise, start);
    }
    return clip.lasts(period);
}

Clip visitor(std::string_view name, Point feet, double side)
{
    Clip clip;
    clip.add(cheering(picture(name, side, Facing::Left).standingOn({}), 6)).at(feet).play(motion::popIn());
    return clip.stopAtEnd();
}

}
