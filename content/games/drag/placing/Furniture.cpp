/*
 * Builds toy seats and vehicles as two layers, one drawn behind a seated pet and one before it,
 * together with the height at which the pet sits. Both layers share an origin on the ground in the
 * middle of the seat, and y grows downward, so tops have negative y. Deep seats such as the tub
 * and the cup hide the lower part of the pet behind the front layer, while the swing and the drum
 * leave that layer empty. Parts that stand on both sides are written once, for the right, and
 * mirrored.
 */
#include "games/drag/placing/Furniture.h"

#include "games/cast/ToyTrain.h"
#include "kit/PathOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

namespace content::furniture {

using namespace palette;
using namespace sketch;

namespace {

constexpr Color metal = rgb(0xa9b4cc);
constexpr Color glass = rgb(0xd8f2ff);

Art spots(int count, Point centre, double step, const Art& spot)
{
    // The row is centred as a whole after it is repeated, so callers give only its middle: five
    // spots at a step of 78 run from 156 left of `centre` to 156 right of it.
    return repeated(spot, count, {step, 0}).centred(centre);
}

}

Seat armchair(Color color)
{
    const auto dark = color.darker(0.16);
    const auto buttons = spots(3, {0, -380}, 96, disc({}, 11, dark)) + spots(2, {0, -290}, 96, disc({}, 11, dark));
    // The cushion spans heights 66 to 136 and the pet sits at 96, so 40 units of cushion rise
    // behind it as if it had sunk in. Only the arms go in front.
    return {layered({
                mirrored(shape("M130 -40 h50 l-8 40 h-30 z", brown)),
                shape("M-186 -100 V-380 q0 -110 186 -110 t186 110 V-100 z", color) + buttons,
                box({-190, -90, 380, 62}, dark, 18) + box({-166, -136, 332, 70}, color.lighter(0.4), 32),
            }),
        mirrored(box({158, -190, 64, 162}, dark, 22) + disc({190, -196}, 42, color.lighter(0.18))), 96};
}

Seat bed(Color color)
{
    // One pair of posts serves both ends, 420 high at the head and 120 at the foot. With its knob
    // a post reaches 208 + 28 = 236 from the middle, just within half of `Seat::width`.
    const auto post = [](double height) {
        return mirrored(box({192, -height, 32, height}, wood.darker(0.16), 10) + disc({208, -height}, 28, wood));
    };
    // The pet starts at 40 and the fold of the cover reaches 226, so its lowest 186 units are out
    // of sight.
    return {layered({
                shape("M-200 -60 V-400 q200 -170 400 0 V-60 z", wood) + post(420),
                fill(heart(60).moved({0, -436}), color),
                box({-180, -390, 360, 190}, white, 70) + box({-196, -230, 392, 170}, cream, 20),
            }),
        layered({
            shape("M-196 -206 h392 l28 156 h-448 z", color) + box({-206, -226, 412, 48}, color.lighter(0.55), 22),
            spots(4, {0, -134}, 92, plumpStar(24, white)),
            box({-210, -86, 420, 56}, wood, 10) + post(120),
        }),
        40};
}

Seat bathtub(Color color)
{
    const auto foam = outlined(circle(40), white, sky.lighter(0.6), 5);
    // Foam lies both behind and before the pet, which puts it in the middle of the bath. The front
    // foam has to come before the wall and the rim in its list: the rim starts at -196 and covers
    // the lower half of bubbles centred on -198.
    return {layered({
                stroke("M-206 -190 V-500 q0 -60 76 -44", metal, 18) + shape("M-156 -506 a44 44 0 0 1 78 -40 z", metal),
                spots(5, {0, -222}, 78, foam) + soapBubble(30).moved({190, -330}) + soapBubble(20).moved({214, -400}),
            }),
        layered({
            spots(6, {0, -198}, 72, foam.scaled(0.8)),
            mirrored(shape("M110 -50 h56 q-4 30 20 50 h-50 z", sun)),
            shape("M-216 -180 h432 q0 152 -120 152 h-192 q-120 0 -120 -152 z", color),
            box({-232, -196, 464, 40}, color.lighter(0.5), 20)
                + stroke("M-172 -126 q10 44 46 58", color.lighter(0.5), 12),
        }),
        50};
}

Seat boat(Color color)
{
    // A dash and its gap take 8 + 45.4 = 53.4, a quarter of the circumference 2π x 34 = 213.6, so
    // four even red bands come out. Another radius needs another gap.
    const auto lifeRing = line(circle(34), white, 20) + line(dashed(circle(34), 8, 45.4), red, 20);
    return {
        layered({
            stroke("M176 -150 V-560", brown, 14) + shape("M180 -560 l56 24 l-56 24 z", color),
            shape("M160 -530 Q40 -400 -10 -210 h170 z", white) + shape("M92 -430 h68 v60 H58 z", color.lighter(0.4)),
            oval({0, -160}, {450, 70}, color.darker(0.35)),
        }),
        layered({
            shape("M-230 -160 q230 50 460 0 q-16 130 -100 156 h-260 q-84 -26 -100 -156 z", color),
            stroke("M-226 -160 q226 50 452 0", cream, 24) + lifeRing.moved({0, -72}),
            stroke("M-200 -10 q25 20 50 0 t50 0 t50 0 t50 0 t50 0 t50 0 t50 0 t50 0", glass, 14),
        }),
        30};
}

Seat car(Color color)
{
    // The car faces left, where the windscreen and the lamp are, and the brown seat back rises
    // behind the pet at the right. The upper edge of the body dips to -160 in the middle, which
    // shows more of the pet.
    return {layered({
                box({70, -330, 100, 200}, brown, 44),
                outlined(svgPath("M-176 -170 l34 -130 h26 l-6 130 z"), glass, white, 12),
            }),
        layered({
            shape("M-226 -50 v-70 q0 -60 70 -70 h50 q20 30 60 30 h110 q40 0 56 -40 q106 0 106 90 v60 z", color),
            stroke("M-60 -128 h36", color.darker(0.25), 12) + oval({-208, -132}, {36, 50}, cream),
            box({-236, -70, 472, 30}, metal, 15) + mirrored(toyWheel(58, color).moved({128, -58})),
        }),
        50};
}

Seat wagon(Color color)
{
    return {box({-196, -220, 392, 80}, color.darker(0.35), 16),
        layered({
            box({-240, -78, 480, 18}, ink, 9),
            box({-208, -186, 416, 136}, color, 22) + box({-220, -198, 440, 34}, color.lighter(0.45), 17),
            plumpStar(38, white).moved({0, -112}) + mirrored(toyWheel(48, color).moved({128, -48})),
        }),
        70};
}

Seat sleigh(Color color)
{
    // The steps of this path add up to zero, so it ends at -200 -220 where it began and the
    // closing z draws no extra edge. A change to one step has to be made good in another.
    const auto body = svgPath("M-200 -220 q60 -10 70 40 q10 40 70 40 h110 q70 0 80 -90 q10 -80 90 -70 q10 240 -110 240 "
                              "h-220 q-90 0 -90 -160 z");
    return {box({-150, -190, 330, 90}, color.darker(0.35), 30) + box({60, -330, 120, 200}, color.darker(0.35), 50),
        stroke("M-230 -70 q-6 60 70 60 h380 M-90 -10 v-50 M110 -10 v-50", brown, 18) + outlined(body, color, cream, 14)
            + spots(3, {0, -100}, 70, disc({}, 13, white)),
        76};
}

Seat teacup(Color color)
{
    // The back holds the whole opening, and the front begins with the near half of nearly the same
    // ellipse, so the pet rises between the far lip and the near one. Both must stay centred on y
    // = -216.
    return {layered({
                oval({0, -30}, {450, 60}, color.darker(0.15)) + oval({0, -40}, {450, 56}, white),
                stroke("M160 -186 q70 -14 62 44 q-8 46 -90 50", color.darker(0.15), 26),
                outlined(ellipse({0, -216}, {370, 70}), color.darker(0.35), cream, 14),
            }),
        shape("M-188 -216 a188 36 0 0 0 376 0 q-4 160 -118 182 h-140 q-114 -22 -118 -182 z", color)
            + stroke("M-185 -216 a185 35 0 0 0 370 0", cream, 14) + spots(3, {0, -118}, 96, fill(heart(54), white)),
        64};
}

Seat saucer(Color color)
{
    // One path serves both layers: the tinted glass goes behind the pet and the outline before it,
    // so the pet is inside the dome yet keeps its own colours.
    const auto dome = svgPath("M-190 -160 v-170 a190 200 0 0 1 380 0 v170 z");
    return {mirrored(stroke("M90 -80 l50 70 h24", metal, 18)) + fill(dome, glass.withAlpha(0.55)),
        layered({
            line(dome, white, 9) + stroke("M-156 -350 q8 -90 76 -128", white, 12),
            oval({0, -84}, {250, 80}, metal) + oval({0, -138}, {470, 120}, color),
            spots(5, {0, -134}, 82, disc({}, 19, cream)),
        }),
        60};
}

Seat swing(Color color)
{
    // The top of the board is at 96 and the pet sits at 90, so it overlaps the board by 6 and no
    // gap shows.
    return {layered({
                mirrored(stroke("M222 -12 L196 -560", wood.darker(0.12), 24) + stroke("M158 -560 V-80", brown, 9)),
                box({-232, -584, 464, 40}, color, 20) + box({-180, -96, 360, 36}, color, 16),
            }),
        {}, 90};
}

Seat circusDrum(Color color)
{
    const auto hoop = box({-204, -26, 408, 26}, color.darker(0.22), 13);
    // A step of 1 + 55 = 56 goes 24 times into the circumference 2π x 214 = 1345, so the white
    // dots are evenly spaced where the ring closes too.
    return {layered({
                line(circle({0, -350}, 214), color.lighter(0.3), 24)
                    + line(dashed(circle({0, -350}, 214), 1, 55), white, 14),
                box({-190, -120, 380, 110}, color),
                stroke("M-180 -100 l60 76 l60 -76 l60 76 l60 -76 l60 76 l60 -76", white, 11),
                repeated(hoop, 2, {0, -102}),
            }),
        {}, 122};
}

}
