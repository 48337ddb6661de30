/*
 * Draws four open bags as a part behind the contents and a part in front. Each function shapes its
 * own lid or handles and its front panel, and openBag adds what they share: the dark opening, the
 * mouth and the area on the front.
 */
#include "games/drag/sorting/Bags.h"

#include "kit/Sketch.h"

namespace content::bags {

using namespace palette;
using namespace sketch;

namespace {

Container openBag(const Art& behind, const Art& front, Color color)
{
    // The opening runs from y = -127 to -67 and the front panels begin at about -105, so only a
    // dark strip stays visible above them.
    return {behind + box({-224, -127, 448, 60}, color.darker(0.45), 22), front, {0, -151},
        Rect::around({0, -16}, {108, 108})};
}

}

Container suitcase(Color color)
{
    const auto dark = color.darker(0.25);
    // The lid reaches down to y = -91, below the panel's upper edge, so no gap shows between them.
    const auto lid = line(roundedRect({-70, -301, 140, 80}, 28), dark, 16)
        + outlined(roundedRect({-226, -261, 452, 170}, 36), color.lighter(0.75), color, 16);
    const auto strap = box({170, -95, 26, 200}, dark) + outlined(roundedRect({165, -49, 36, 32}, 7), dark, sun, 6);
    return openBag(lid,
        box({-240, -105, 480, 210}, color, 34) + mirrored(strap) + box({-246, -107, 492, 24}, color.lighter(0.3), 12),
        color);
}

Container toolbox(Color color)
{
    const auto end = shape("M200 -100 l10 -190 a15 15 0 0 1 30 0 v190 z", color.darker(0.18));
    // One drawer out of four: repeated sets a second one 70 below, and mirrored copies both to the
    // left.
    const auto drawer = box({84, -50, 128, 56}, color.darker(0.14), 10) + box({122, -29, 52, 14}, cream, 7);
    return openBag(box({-226, -290, 452, 24}, wood, 12) + box({-70, -295, 140, 34}, ink, 14) + mirrored(end),
        box({-240, -105, 480, 210}, color, 14) + mirrored(repeated(drawer, 2, {0, 70}))
            + box({-246, -107, 492, 28}, color.lighter(0.35), 8),
        color);
}

Container doctorsBag(Color color)
{
    const auto flap = outlined(
        svgPath("M-206 -110 l26 -110 q8 -26 36 -26 h288 q28 0 36 26 l26 110 z"), color.lighter(0.75), sun, 12);
    const auto corner = shape("M250 40 v15 q0 50 -50 50 h-20 q4 -60 70 -65 z", color.darker(0.22));
    return openBag(stroke("M-70 -250 q0 -56 70 -56 t70 56", color.darker(0.25), 18) + flap,
        shape("M-222 -105 h444 q28 80 28 160 q0 50 -50 50 h-400 q-50 0 -50 -50 q0 -80 28 -160 z", color)
            + mirrored(corner) + box({-232, -109, 464, 22}, sun, 11),
        color);
}

Container tote(Color color)
{
    // The outer stripe leans inwards by 20, like the side of the tote, and the inner one by 10.
    const auto stripe = shape("M96 -100 h34 l-10 205 h-30 z M168 -100 h34 l-20 205 h-30 z", color.lighter(0.55));
    return openBag(stroke("M-150 -110 c-10 -250 310 -250 300 0", wood, 20),
        shape("M-240 -105 h480 l-20 176 q-4 34 -38 34 h-364 q-34 0 -38 -34 z", color) + mirrored(stripe)
            + box({-246, -109, 492, 30}, wood, 15),
        color);
}

}
