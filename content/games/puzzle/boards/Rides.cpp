/*
 * Draws the rides that pets sit in, each in a given paint. Each function in rides returns what
 * lies behind the riders, what lies in front of them, the seats and, for some, a rider scale.
 * Ride::withRiders then sets pets between the two layers. All use one frame: y is 0 at the ground
 * and negative above it, and the lamps mark the left end as the front. A seat is the point where a
 * pet's belly goes, so the front layer must cover the body just below it.
 */
#include "games/puzzle/boards/Rides.h"

#include "games/puzzle/Audience.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::boards {

using namespace sketch;
using namespace palette;

namespace {

constexpr Color glass = rgb(0xdff4ff);
constexpr Color steel = rgb(0xd9dbe8);
constexpr Color slate = rgb(0x6f6884);
constexpr Color blade = rgb(0x8f88a8);
// For riders who are seen through a window.
constexpr double indoorScale = 0.46;

// A second colour that stands out on the first.
Color trimFor(Color paint)
{
    // Paint close to sun, by less than 0.2, gets coral, since a sun trim would be lost on it.
    return difference(paint, sun) < 0.2 ? coral : sun;
}

Art wheel(double x, double radius, Color hub = steel)
{
    // The axle lies one radius above 0, so a wheel of any size stands on the ground.
    const Point axle{x, -radius};
    return disc(axle, radius, ink) + disc(axle, radius * 0.58, hub) + disc(axle, radius * 0.22, hub.darker(0.25));
}

Art lamp(Point centre)
{
    return oval(centre, {38, 50}, white) + oval(centre, {24, 36}, rgb(0xffe27a));
}

// The hull with holes in it, through which the riders show.
Art glazed(const Path& hull, Color paint, const Path& windows, Color frame = white)
{
    // The windows are real holes, so the glass belongs in the back layer. Glass drawn here would
    // cover the riders.
    return fill(subtract(hull, windows), paint) + line(windows, frame, 12);
}

// The part of the hull that lies in the box, in another colour.
Art band(const Path& hull, const Rect& part, Color color)
{
    // The box may reach beyond the hull, since only the shared part is filled. Callers use this to
    // follow a curved outline with a plain rectangle.
    return fill(intersect(hull, rect(part)), color);
}

Art puffs(Point from)
{
    // The puffs grow and rise to the right, trailing behind a ride that heads left.
    return disc(from, 20, white) + disc(from + Point{36, -34}, 28, white) + disc(from + Point{96, -52}, 36, white);
}

}

Art Ride::withRiders(int variant) const
{
    // Keeps the pet from 200 above its belly to 20 below. At the indoor scale of 0.46 the cut lies
    // about 9 below the seat, where the front layer hides it.
    const auto aboveBelly = rect({-200, Pet::belly.y - 200, 400, 220});
    auto art = back;
    for (int index = 0; const auto seat : seats) {
        // Three numbers are set aside for each variant, which is enough for the bus, the ride with
        // the most seats. Variant 1 there takes pets 3, 4 and 5. A fourth seat would share its pet
        // with the next variant.
        const auto rider = petNumber(variant * 3 + index);
        // The face is added after the cut, so it is not clipped. Calm and happy riders alternate,
        // beginning with a calm one.
        const auto bust = clipped(rider.body, aboveBelly) + rider.face(index++ % 2 ? Mood::Happy : Mood::Calm);
        art += bust.moved(-Pet::belly).scaled(riderScale).moved(seat);
    }
    art += front;
    // Odd variants are mirrored with their riders, so they head right.
    return variant % 2 ? art.flipped() : art;
}

namespace rides {

Ride car(Color paint)
{
    // The top edge lies at -196 and the seats at -190, so the riders look out over an unbroken
    // hull and need no windows. The windscreen is in the back layer, and the hull covers its foot.
    const auto hull
        = svgPath("M-316 -70 q-4 -96 76 -112 l90 -14 h370 q96 4 96 96 v30 q0 22 -22 22 h-588 q-22 0 -22 -22 z");
    const auto windscreen = roundedPolygon({{-206, -180}, {-150, -312}, {-118, -312}, {-124, -180}}, 12);
    return {outlined(windscreen, glass, white, 12) + box({214, -262, 52, 100}, slate, 24),
        layered({fill(hull, paint), band(hull, {-330, -84, 660, 50}, paint.darker(0.15)),
            stroke("M-84 -178 v60 q0 20 20 20 h120 q20 0 20 -20 v-60", paint.darker(0.2), 7),
            box({18, -166, 40, 14}, white, 7), lamp({-292, -128}), box({292, -146, 26, 42}, trimFor(paint), 10),
            box({-334, -76, 80, 32}, steel, 16), box({254, -76, 80, 32}, steel, 16), wheel(-180, 68), wheel(180, 68)}),
        {{-24, -190}, {150, -190}}};
}

Ride bus(Color paint)
{
    const auto hull
        = svgPath("M-320 -80 v-200 q0 -120 100 -120 h480 q60 0 60 60 v260 q0 30 -30 30 h-580 q-30 0 -30 -30 z");
    // All three windows end at -196, and the seats lie 2 lower, so the hull hides where the riders
    // are cut off. Moving a window means moving its seat.
    auto windows = svgPath("M-290 -196 v-84 q0 -84 76 -84 h100 v168 z");
    windows.add(roundedRect(Rect{-80, -364, 170, 168}, 22)).add(roundedRect(Rect{120, -364, 170, 168}, 22));
    return {fill(windows, glass),
        layered({glazed(hull, paint, windows), band(hull, {-330, -166, 660, 30}, trimFor(paint)), lamp({-298, -108}),
            box({-336, -72, 672, 30}, steel, 15), box({60, -444, 110, 46}, brown, 12),
            box({176, -432, 76, 34}, trimFor(paint), 10), wheel(-170, 64), wheel(190, 64)}),
        {{-198, -194}, {5, -194}, {205, -194}}, indoorScale};
}

Ride train(Color paint)
{
    const auto trim = trimFor(paint);
    // Only the first rider sits behind this window. The second sits in the open wagon, whose
    // middle is at 241, and its rim at -198 covers the seat at -196.
    const auto window = roundedRect(Rect{-86, -352, 168, 164}, 26);
    return {fill(window, glass) + puffs({-232, -356}) + box({90, -92, 80, 18}, slate),
        layered({shape("M-266 -220 l-16 -96 h92 l-16 96 z", slate), box({-290, -326, 108, 26}, trim, 13),
            box({-316, -234, 230, 150}, paint.darker(0.12), 56), repeated(box({-240, -234, 18, 150}, trim), 2, {70, 0}),
            glazed(roundedRect(Rect{-108, -376, 212, 296}, 16), paint, window), box({-128, -402, 252, 36}, slate, 18),
            lamp({-316, -166}), shape("M-290 -96 l-50 76 h70 v-76 z", trim), box({-296, -100, 410, 32}, slate, 12),
            box({146, -190, 190, 122}, trim, 20), box({138, -198, 206, 26}, trim.darker(0.15), 13),
            fill(heart(56).moved({241, -126}), white), wheel(-226, 42, trim), wheel(-130, 42, trim),
            wheel(10, 76, trim), wheel(190, 38), wheel(292, 38)}),
        {{-2, -186}, {241, -196}}, indoorScale};
}

Ride tractor(Color paint)
{
    // The mudguard has a radius of 116 and a width of 26, so its inner edge at 103 just overlaps
    // the tyre of 104 and leaves no gap. It has to be drawn after the wheel.
    const auto trim = trimFor(paint);
    return {stroke("M-250 -200 v-90 q0 -16 16 -16", slate, 20) + stroke("M-140 -200 l30 -50 m-22 -14 l44 28", ink, 12)
            + box({60, -96, 120, 16}, slate),
        layered({shape("M-320 -80 v-90 q0 -46 46 -46 h190 v-14 h150 v150 z", paint),
            repeated(stroke("M-262 -184 v44", paint.darker(0.25), 10), 4, {28, 0}), lamp({-316, -172}),
            wheel(-240, 58, trim), wheel(0, 104, trim), line(arc({0, -104}, 116, 190, 350), paint.darker(0.15), 26),
            box({150, -186, 196, 116}, wood, 12), repeated(stroke("M160 -148 h176", wood.darker(0.18), 6), 2, {0, 38}),
            wheel(250, 48, trim)}),
        {{-8, -226}, {248, -184}}, 0.56};
}

Ride fireEngine(Color paint)
{
    const auto cab = svgPath("M-320 -60 v-170 l30 -110 q8 -28 40 -28 h150 q24 0 24 24 v284 z");
    const auto window = roundedPolygon({{-296, -184}, {-266, -340}, {-100, -340}, {-100, -184}}, 22);
    // Seven rungs 42 apart run from 24 to 276, inside the rails of 300. The ladder is in the back
    // layer, so that the body covers its foot.
    const auto ladder
        = stroke("M0 0 h300 M0 44 h300", slate, 13) + repeated(stroke("M24 0 v44", slate, 11), 7, {42, 0});
    const auto hose = disc({}, 50, white) + line(circle(32), sun, 12) + disc({}, 13, sun);
    return {fill(window, glass) + box({-216, -410, 64, 60}, sky, 26) + ladder.turned(-42).moved({70, -214}),
        layered({glazed(cab, paint, window), box({-70, -208, 390, 148}, paint, 20), box({-320, -132, 640, 22}, white),
            hose.moved({40, -136}), lamp({-314, -150}), box({-338, -76, 676, 30}, steel, 15), wheel(-190, 62),
            wheel(200, 62)}),
        {{-190, -182}, {26, -206}}, indoorScale};
}

Ride iceCreamVan(Color paint)
{
    const auto hull = svgPath("M-320 -76 v-84 q0 -30 40 -36 l40 -130 q8 -24 36 -24 h480 q44 0 44 44 v230 q0 26 -26 26 "
                              "h-588 q-26 0 -26 -26 z");
    const auto hatch = roundedRect(Rect{-50, -330, 320, 168}, 16);
    // Each stripe is 45 wide and the copies are 90 apart. The white ones, shifted by 45, fill the
    // gaps, so that 8 stripes cover 360 from -70 to 290.
    const auto stripe = [](Color color) { return shape("M-70 -364 h45 v40 a22 22 0 0 1 -45 0 z", color); };
    const auto cornet = layered({disc({0, -112}, 36, pink), disc({0, -152}, 13, red), disc({-22, -70}, 34, brown),
        disc({22, -70}, 34, rgb(0x9be3b4)), fill(roundedPolygon({{-54, -58}, {54, -58}, {0, 70}}, 10), wood)});
    // The windscreen is painted onto the front, not cut out, as the one seat is at the hatch. That
    // seat lies left of the hatch's middle, which leaves room for the cupcake on the counter.
    return {fill(hatch, glass) + cornet.turned(-14).moved({-150, -340}),
        layered({glazed(hull, cream, hatch), band(hull, {-330, -150, 660, 110}, paint),
            fill(roundedPolygon({{-252, -196}, {-214, -320}, {-100, -320}, {-100, -196}}, 18), sky.lighter(0.55)),
            repeated(stripe(paint), 4, {90, 0}), repeated(stripe(white).moved({45, 0}), 4, {90, 0}),
            box({-66, -170, 352, 22}, wood, 11), picture("cupcake", 84).standingOn({222, -168}), lamp({-304, -140}),
            wheel(-190, 60), wheel(190, 60)}),
        {{70, -152}}, indoorScale};
}

Ride sleigh(Color paint)
{
    // The rim runs level at -180 between the two raised ends, from -174 to 156, and both seats lie
    // along that stretch. The gift stands in the back layer, partly behind the raised right end.
    const auto hull
        = svgPath("M-270 -250 q70 -10 96 70 h330 q30 -110 140 -110 q14 230 -130 230 h-290 q-130 0 -146 -190 z");
    return {picture("gift", 130).turned(10).moved({236, -304}),
        layered({stroke("M-110 -70 v60 M150 -70 v60 M290 -8 h-540 q-70 0 -70 -56 q0 -36 34 -36", sun.darker(0.1), 18),
            outlined(hull, paint, sun, 14), stroke("M-110 -116 q36 -30 72 0 t72 0 t72 0 t72 0", white, 9),
            plumpStar(28).moved({-196, -160})}),
        {{-86, -182}, {84, -182}}};
}

Ride seesaw(Color paint)
{
    const auto handle = stroke("M116 -14 v-64 m-22 0 h44", slate, 14);
    const auto tub = box({150, -78, 170, 84}, trimFor(paint), 30);
    // The plank is built level, then tilted and lifted by 112, but the seats are given in the
    // finished position. Turned back, both lie about 235 from the middle and 70 above the plank's
    // own zero, just inside the tubs. Another angle needs new seats.
    const auto plank = mirrored(handle + tub) + box({-330, -16, 660, 34}, paint, 17);
    return {{},
        plank.turned(-11).moved({0, -112}) + fill(roundedPolygon({{0, -150}, {84, 0}, {-84, 0}}, 24), violet)
            + disc({0, -104}, 13, white),
        {{-242, -134}, {218, -226}}, 0.56};
}

Ride bathtub(Color paint)
{
    // The foam comes first in the front layer, so that the tub and its rim cover its lower part.
    // The rim begins at -208 and hides the seats at -204.
    const auto foam = disc({-250, -212}, 40, white) + disc({-196, -204}, 32, white) + disc({250, -206}, 36, white);
    return {stroke("M284 -200 v-170 q0 -46 -46 -46 q-30 0 -40 26", slate, 16)
            + shape("M160 -366 a40 34 0 0 1 80 0 z", steel) + soapBubble(34).moved({-230, -390})
            + picture("rubber-duck", 104).standingOn({-236, -226}),
        layered({foam, mirrored(stroke("M180 -50 q6 34 36 38", sun, 26)),
            shape("M-296 -190 h592 q0 156 -150 156 h-292 q-150 0 -150 -156 z", paint),
            stroke("M-240 -140 q16 56 70 70", white.withAlpha(0.5), 14), box({-320, -208, 640, 38}, white, 19),
            box({90, -212, 104, 116}, trimFor(paint), 14), box({90, -130, 104, 14}, white)}),
        {{-66, -204}, {108, -204}}};
}

Ride steamer(Color paint)
{
    const auto hull = svgPath("M-330 -176 q120 36 240 36 h400 q10 140 -110 140 h-330 q-150 0 -200 -176 z");
    // The first seat belongs to this window, 2 below its lower edge. The second is on the open
    // bow, where the curved deck lies at about -145 and hides a seat at -140.
    const auto window = roundedRect(Rect{-40, -330, 180, 160}, 30);
    return {fill(window, glass) + box({190, -300, 76, 170}, trimFor(paint), 10) + box({184, -312, 88, 30}, slate, 12)
            + puffs({226, -350}),
        layered({glazed(roundedRect(Rect{-66, -354, 232, 230}, 26), cream, window, wood),
            box({-86, -378, 272, 34}, paint.darker(0.15), 17), fill(hull, paint),
            band(hull, {-340, -44, 680, 50}, white),
            repeated(outlined(circle({-150, -90}, 19), glass, white, 8), 3, {84, 0}),
            plumpStar(30, trimFor(paint)).moved({196, -94}),
            stroke("M-240 -2 q30 -24 60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0", sky.lighter(0.3), 20)}),
        {{50, -168}, {-178, -140}}, indoorScale};
}

Ride submarine(Color paint)
{
    const auto trim = trimFor(paint);
    const auto hull = ellipse({-30, -150}, {590, 300});
    // One path holds both portholes, so the same shape serves as glass behind the riders and as
    // holes in the hull. Each ends at -64, and the seats at -66 put the cut below that edge.
    const auto portholes = circle({-150, -152}, 88).add(circle({56, -152}, 88));
    return {layered({stroke("M-70 -340 v-70 h-50", slate, 24), box({-142, -432, 30, 44}, steel, 10),
                box({-120, -362, 170, 90}, trim, 30), shape("M190 -150 l90 -120 q24 120 0 240 z", trim),
                oval({312, -196}, {34, 90}, trim.darker(0.2)), oval({312, -104}, {34, 90}, trim.darker(0.2)),
                disc({306, -150}, 20, slate), fill(portholes, glass)}),
        glazed(hull, paint, portholes, trim) + band(hull, {186, -300, 22, 300}, paint.darker(0.15))
            + lamp({-300, -150}),
        {{-150, -66}, {56, -66}}, indoorScale};
}

Ride plane(Color paint)
{
    const auto trim = trimFor(paint);
    // Both riders sit in the open, just below the top edge at -216. The two propeller blades
    // nearly meet at -140, and the disc drawn after them covers the join.
    const auto hull = svgPath("M-290 -140 q0 -76 100 -76 h290 l200 16 q26 24 0 50 q-200 96 -490 92 q-100 0 -100 -82 z");
    return {layered({shape("M180 -200 l70 -136 q40 -22 56 10 l-6 140 z", trim), plumpStar(26, white).moved({262, -262}),
                shape("M-214 -206 q14 -76 56 -80 v80 z", glass)}),
        layered({fill(hull, paint), band(hull, {-300, -230, 64, 200}, trim), stroke("M-190 -166 h420", white, 12),
            shape("M-130 -126 h150 l70 110 q-60 30 -120 0 z", trim), oval({274, -166}, {120, 34}, trim.darker(0.12)),
            oval({-306, -204}, {28, 124}, blade), oval({-306, -76}, {28, 124}, blade), disc({-302, -140}, 24, slate)}),
        {{-76, -212}, {92, -210}}, 0.56};
}

Ride helicopter(Color paint)
{
    const auto trim = trimFor(paint);
    const auto hull = svgPath("M-320 -170 q0 -170 200 -170 q140 0 190 110 l220 -10 v44 l-220 60 q-30 76 -190 76 "
                              "q-200 0 -200 -110 z");
    const auto window = svgPath("M-292 -146 q-8 -168 176 -168 q50 0 50 50 v88 q0 30 -30 30 z");
    // The two blades are 90 degrees apart and cross at the origin, so the finished cross can be
    // moved to the tail as one piece.
    const auto tailRotor = oval({}, {130, 26}, blade).turned(50) + oval({}, {130, 26}, blade).turned(-40);
    return {layered({box({-116, -390, 32, 60}, slate), oval({-220, -390}, {240, 26}, blade),
                oval({20, -390}, {240, 26}, blade), disc({-100, -392}, 22, trim),
                stroke("M-190 -70 v60 M-30 -70 v60 M50 -8 h-300 q-34 0 -40 -26", slate, 16), fill(window, glass)}),
        layered({glazed(hull, paint, window), band(hull, {130, -300, 30, 200}, white),
            band(hull, {196, -300, 30, 200}, white), plumpStar(38, trim).moved({0, -190}), tailRotor.moved({286, -220}),
            disc({286, -220}, 18, trim)}),
        {{-168, -144}}, indoorScale};
}

Ride rocket(Color paint)
{
    const auto hull = svgPath("M-340 -190 q110 -136 290 -136 q130 0 220 66 v140 q-90 66 -220 66 q-180 0 -290 -136 z");
    // The lower edge is at -98 and the seat at -100. At a scale of 0.5 the body is cut 10 below
    // the seat, at -90, which the hull covers.
    const auto porthole = circle({-56, -190}, 92);
    const auto fins
        = shape("M30 -300 q80 -110 190 -90 l-60 140 z", paint) + shape("M30 -80 q80 110 190 90 l-60 -140 z", paint);
    const auto flame = shape("M190 -250 q90 -10 160 60 q-70 70 -160 60 z", orange)
        + shape("M190 -222 q56 -4 100 32 q-44 36 -100 32 z", sun);
    return {flame + fins + fill(porthole, glass),
        layered({glazed(hull, cream, porthole, paint), band(hull, {-350, -340, 140, 300}, paint),
            band(hull, {84, -340, 26, 300}, trimFor(paint)), box({162, -262, 38, 144}, slate, 12)}),
        {{-56, -100}}, 0.5};
}

}

}
