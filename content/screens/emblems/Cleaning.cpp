/*
 * Draws the emblems of the cleaning lists and maps each list number to its drawing function. The
 * functions run only when called through the map, and layering does most of the work: what is
 * added later covers what came before.
 */
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

Art bathTime()
{
    Art art = put("pig-face", 150, {0, -40});
    for (Point place : row(6, {0, 18}, 36))
        art += fill(circle(place, 24), palette::white);
    // The tub goes over pig and foam so that the pig sits in it: the pig's box reaches down to y
    // 35, and the tub's rim starts at 22.
    return art + fill(roundedPolygon({{-108, 30}, {108, 30}, {90, 115}, {-90, 115}}, 36), palette::sky)
        + fill(roundedRect(Rect{-120, 22, 240, 26}, 13), palette::sky.lighter(0.4)) + bubble({-100, -45}, 20)
        + bubble({98, -70}, 24) + bubble({-88, -98}, 12);
}

Art washTheVehicles()
{
    return put("automobile", 230, {0, 45}) + withRim(put("sponge", 95, {50, -45}), 5) + bubble({-35, -45}, 27)
        + bubble({-85, -18}, 19) + bubble({-5, -95}, 17) + bubble({-72, -82}, 12);
}

Art grooming()
{
    return put("poodle", 195, {-15, 25}) + withRim(put("hair-pick", 90, {75, -72}), 5) + sparkle({-100, -88}, 20);
}

Art scrubAndShine()
{
    return outlined(circle({-20, -15}, 95), palette::white, palette::sky, 9)
        + line(circle({-20, -15}, 58), palette::sky.lighter(0.6), 5) + withRim(put("sponge", 115, {58, 58}), 5)
        + sparkle({-52, -45}, 36) + sparkle({88, -88}, 24) + bubble({-35, 88}, 22) + bubble({-78, 100}, 13);
}

Art tidyUp()
{
    // The toys come before the tub, whose top edge at 62 - 38 * 1.35, about 11, hides their lower
    // halves.
    return put("teddy-bear", 110, {-62, -22}, -12) + put("soccer-ball", 70, {8, -2})
        + tub({}, palette::leaf).scaled(1.8, 1.35).moved({-30, 62}) + withRim(put("broom", 150, {72, 25}, -25), 5)
        + sparkle({20, -88}, 22);
}

}

Emblems cleaningEmblems()
{
    return {{45, bathTime}, {46, washTheVehicles}, {47, grooming}, {48, scrubAndShine}, {49, tidyUp}};
}

}
