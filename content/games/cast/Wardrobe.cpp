/*
 * Draws clothes to the measure of one child, whose shoulder and palm come from the header. Each
 * function returns a Garment: the place where it is worn, the drawing and, for tops, a separate
 * sleeve. Most pieces go through `cloth`, which adds the darker edge, and paired pieces are drawn
 * on the right and mirrored. Bodice, legs and sleeve are shared outlines, so a change to one
 * alters several garments.
 */
#include "games/cast/Wardrobe.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

namespace content::kid {

using namespace sketch;

namespace {

// The hem of the plain shirts. It lies 30 below the waist of the trousers at -172, so the two
// overlap without a gap.
constexpr double hipHem = -142;

// The darker edge lets a white garment show on anything.
Art cloth(const Path& path, Color color)
{
    return outlined(path, color, color.darker(0.16), 3.5);
}

Art cloth(std::string_view path, Color color)
{
    return cloth(svgPath(path), color);
}

// `flare` is half the width at the hem. It must be positive, because the path text puts a minus
// sign in front of it for the left side.
Path bodice(double hem, double flare = 67)
{
    // The control point 10 below the hem makes the edge sag by half of that: a hem of -142 comes
    // down to -137 in the middle.
    return svgPath(fmt::format(
        "M-28 -291 Q0 -262 28 -291 Q66 -288 66 -250 L{1} {0} Q0 {2} -{1} {0} L-66 -250 Q-66 -288 -28 -291 z", hem,
        flare, hem + 10));
}

// Art drawn from the shoulder along the x axis, laid on the arm.
Art alongArm(const Art& art)
{
    // Turned while the shoulder is still at the origin, then moved. The other order would swing
    // the sleeve away from the arm.
    return art.turned((palm - shoulder).angle()).moved(shoulder);
}

Art sleeve(Color color, Sleeves length, Color cuff)
{
    // The sleeve ends 104 or 52 along the arm. The cuff runs from 10 before that end to 2 beyond
    // it, and is 46 high against the sleeve's 44, so it covers the raw edge.
    const double end = length == Sleeves::Long ? 104 : 52;
    return alongArm(cloth(fmt::format("M0 -22 H{0} V22 H0 A22 22 0 0 1 0 -22 z", end), color)
        + cloth(roundedRect({end - 10, -23, 12, 46}, 4), cuff));
}

Art buttons(Color color, double x = 0)
{
    return repeated(disc({x, -242}, 5.5, color), 3, {0, 32});
}

// The legs part at y = -116, so a hem has to lie below that, which means a larger number: -36 for
// trousers, -92 for shorts.
Path legs(double hem)
{
    return svgPath(fmt::format("M-64 -172 H64 L63 {0} H6 L0 -116 L-6 {0} H-63 z", hem));
}

Garment legwear(Color color, double hem)
{
    // The turn-ups start 12 above the hem and end 2 below it, so they hide the edge of the legs at
    // any length.
    return {Worn::Legs,
        cloth(legs(hem), color) + box({-64, -172, 128, 14}, color.darker(0.16))
            + mirrored(cloth(roundedRect({4, hem - 12, 61, 14}, 5), color.lighter(0.25))
                + stroke("M36 -158 q4 22 26 24", color.darker(0.16), 3.5))};
}

}

Garment shirt(Color color, Sleeves length)
{
    const auto trim = color.darker(0.12);
    return {Worn::Top, cloth(bodice(hipHem), color) + stroke("M-28 -289 Q0 -260 28 -289", trim, 8),
        sleeve(color, length, trim)};
}

Garment stripedShirt(Color color, Color stripes, Sleeves length)
{
    // The stripes are wider than the shirt and are cut to its outline. The clip must use the same
    // hem and flare as `shirt`, or stripes would stick out or stop short.
    return shirt(color, length).with(clipped(repeated(box({-80, -256, 160, 14}, stripes), 4, {0, 28}), bodice(hipHem)));
}

Garment jacket(Color color, Color trim)
{
    const auto collar = mirrored(cloth("M0 -272 L28 -293 L44 -280 L22 -252 z", color.lighter(0.25)));
    // Longer and wider than a shirt, 70 against 67, so that it covers one. The front seam stops at
    // -126, just inside the sagging hem at about -125.
    return {Worn::Top,
        cloth(bodice(-130, 70), color) + stroke("M0 -270 V-126", color.darker(0.16), 3.5) + collar + buttons(trim),
        sleeve(color, Sleeves::Long, trim)};
}

Garment coat(Color color, Color beneath)
{
    const auto seam = color.darker(0.2);
    // The coat is not cut open at the neck. A wedge in the colour beneath is painted on it, and
    // the lapels then frame the wedge. The buttons stand at x = 10, beside the seam and not on it.
    return {Worn::Top,
        layered({
            cloth(bodice(-92, 78), color),
            shape("M-28 -291 Q0 -266 28 -291 L0 -212 z", beneath),
            stroke("M0 -212 V-88", seam, 3.5),
            mirrored(cloth("M28 -292 L48 -272 L34 -258 L40 -246 L0 -210 z", color.lighter(0.2))
                + cloth(roundedRect({26, -152, 36, 34}, 7), color)),
            repeated(disc({10, -194}, 5, seam), 3, {0, 30}),
        }),
        sleeve(color, Sleeves::Long, color)};
}

Garment vest(Color color, Color trim)
{
    // Each half starts 3 from the middle line, so a narrow strip stays open down the front and
    // shows what is worn beneath.
    return {Worn::Over,
        mirrored(cloth("M28 -293 L52 -286 Q50 -240 69 -228 V-136 H3 V-226 z", color) + box({5, -196, 63, 16}, trim)
            + stroke("M40 -278 L36 -196", trim, 12))};
}

Garment apron(Color color)
{
    // The straps come first, so that the bib covers their lower ends.
    return {Worn::Over,
        layered({
            stroke("M-32 -250 L-30 -288 M32 -250 L30 -288", color.darker(0.16), 8),
            cloth("M-38 -254 H38 Q40 -200 68 -190 L72 -92 Q0 -74 -72 -92 L-68 -190 Q-40 -200 -38 -254 z", color),
            stroke("M-68 -188 H68", color.darker(0.16), 8),
            cloth("M-30 -160 H30 V-140 C30 -108 -30 -108 -30 -140 z", color.lighter(0.45)),
        })};
}

Garment trousers(Color color)
{
    return legwear(color, -36);
}

Garment shorts(Color color)
{
    return legwear(color, -92);
}

Garment dungarees(Color color)
{
    const auto seam = color.darker(0.16);
    // Bib and legs are one outline, with the legs parting at -116 as in `legs`. The buttons are
    // added after the straps they hold.
    return {Worn::Over,
        layered({
            cloth("M-40 -244 H40 Q42 -190 69 -180 L70 -140 L64 -56 H6 L0 -116 L-6 -56 H-64 L-70 -140 L-69 -180 Q-42 "
                  "-190 -40 -244 z",
                color),
            mirrored(stroke("M30 -240 L42 -284", seam, 13) + disc({29, -234}, 7, palette::sun)
                + cloth(roundedRect({4, -66, 62, 16}, 5), color.lighter(0.3))),
            cloth("M-22 -216 H22 V-196 C22 -174 -22 -174 -22 -196 z", color.lighter(0.2)),
        })};
}

Garment tutu(Color color)
{
    // Seven circles scallop the hem, the outermost 12 short of `reach`. The square lifts them
    // towards the sides: the middle one sits 4 below the hem, the outer ones 1.4 above it.
    const auto frill = [](double reach, double hem, Color shade) {
        auto path = polygon({{-62, -176}, {62, -176}, {reach, hem}, {-reach, hem}});
        for (int index = -3; index <= 3; ++index)
            path.add(circle({index * (reach - 12) / 3, hem + 4 - index * index * 0.6}, 19));
        return cloth(grow(path, 1), shade);
    };
    // The longer frill goes first, so the shorter, lighter one lies on it and leaves its edge
    // showing.
    return {Worn::Over,
        frill(104, -112, color) + frill(90, -138, color.lighter(0.4))
            + box({-68, -182, 136, 16}, color.darker(0.1), 8)};
}

Garment shoes(Color color, Color sole)
{
    return {Worn::Feet,
        mirrored(cloth("M8 -40 Q32 -32 56 -42 C88 -32 90 -10 86 -4 H8 z", color)
            + cloth(roundedRect({5, -9, 84, 11}, 5), sole)
            + stroke("M46 -30 l12 -4 M54 -21 l12 -5", color.lighter(0.7), 4))};
}

Garment boots(Color color)
{
    return {Worn::Feet,
        mirrored(cloth("M6 -76 H64 V-40 C90 -32 90 -10 88 -4 H6 z", color) + box({4, -9, 87, 11}, color.darker(0.35), 5)
            + cloth(roundedRect({3, -84, 64, 16}, 6), color.lighter(0.35)))};
}

Garment flippers(Color color)
{
    return {Worn::Feet,
        mirrored(cloth("M8 -48 H58 L128 -8 Q108 0 98 12 Q74 4 58 16 Q36 6 10 14 z", color)
            + stroke("M46 -24 L94 4 M32 -20 L54 8", color.darker(0.2), 4))};
}

Garment cape(Color color)
{
    return {Worn::Back,
        cloth("M-50 -292 H50 C110 -250 130 -140 146 -60 Q96 -34 50 -52 Q0 -32 -50 -52 Q-96 -34 -146 -60 C-130 -140 "
              "-110 -250 -50 -292 z",
            color)
            + mirrored(stroke("M40 -250 Q80 -160 88 -66", color.darker(0.16), 4))};
}

Garment wings(Color color)
{
    // Both pairs of wings spring from (0, -226). The upper pair is added after the lower one and
    // overlaps it.
    return {Worn::Back,
        mirrored(cloth("M0 -226 C60 -200 160 -200 150 -130 C120 -80 30 -130 0 -226 z", color.lighter(0.3))
            + cloth("M0 -226 C40 -330 190 -380 190 -290 C186 -220 90 -196 0 -226 z", color)
            + disc({146, -292}, 17, palette::white) + disc({112, -256}, 9, palette::white))};
}

Garment airTanks(Color color)
{
    // The valves come before the tanks, which cover their feet: a valve ends at -302, a tank
    // begins at -310.
    return {Worn::Back,
        box({-50, -280, 100, 110}, palette::grey, 12)
            + mirrored(box({72, -326, 24, 24}, palette::grey.darker(0.3), 6)
                + cloth(roundedRect({44, -310, 68, 156}, 30), color) + box({44, -206, 68, 14}, palette::white))};
}

Garment neckerchief(Color color)
{
    // The dot on the middle line is left out of the mirroring, which would draw it twice.
    return {Worn::Neck,
        cloth("M-44 -292 Q0 -274 44 -292 Q40 -256 0 -226 Q-40 -256 -44 -292 z", color)
            + mirrored(disc({20, -268}, 4, palette::white)) + disc({0, -248}, 4, palette::white)};
}

Garment bowTie(Color color)
{
    return {Worn::Neck,
        mirrored(cloth(roundedPolygon({{-4, -272}, {46, -298}, {46, -246}}, 9), color))
            + cloth(circle({0, -272}, 10), color)};
}

Garment ruff(Color color)
{
    Art frills;
    // Goes from the outside in, so that each frill overlaps its outer neighbour and the middle one
    // lies on top. The square raises the ends: index 3 gives (66, -290), index 0 gives (0, -272).
    // For negative odd numbers the remainder is -1, which still counts as true, so the colours
    // match on both sides.
    for (int index : {-3, 3, -2, 2, -1, 1, 0})
        frills += cloth(circle({index * 22, -272 - index * index * 2}, 20), index % 2 ? palette::white : color);
    return {Worn::Neck, frills};
}

Garment medal()
{
    return {Worn::Neck,
        stroke("M-30 -288 L0 -232 L30 -288", palette::sky, 12) + cloth(circle({0, -218}, 23), palette::sun)
            + plumpStar(15, palette::white).moved({0, -218})};
}

Garment stethoscope()
{
    constexpr Color tube = rgb(0x4a5a8a);
    return {Worn::Neck,
        stroke("M-38 -240 C-52 -312 52 -312 40 -214 M-52 -200 C-62 -250 -14 -250 -22 -200", tube, 8)
            + outlined(circle({40, -204}, 14), palette::white, palette::grey, 7) + disc({-50, -198}, 7, palette::coral)
            + disc({-24, -198}, 7, palette::coral)};
}

Garment tools(Color belt)
{
    // The screwdriver and the wrench come before the pouches, whose fronts hide their lower parts
    // and make them look tucked in.
    return {Worn::Neck,
        layered({
            box({-72, -162, 144, 20}, belt, 6),
            outlined(roundedRect({-12, -163, 24, 22}, 4), belt, palette::sun, 5),
            picture("screwdriver", 56).turned(-45).moved({-46, -160}),
            picture("wrench", 56).turned(-45).moved({46, -160}),
            mirrored(cloth(roundedRect({24, -152, 46, 44}, 9), belt.lighter(0.25))),
        })};
}

Garment satchel(Color color)
{
    return {Worn::Neck,
        stroke("M44 -284 L-50 -160", color.darker(0.2), 12) + cloth(roundedRect({-96, -172, 92, 72}, 14), color)
            + cloth("M-96 -166 H-4 V-146 Q-50 -118 -96 -146 z", color.lighter(0.25))
            + disc({-50, -136}, 7, palette::sun)};
}

Garment holding(const Art& picture, Point grip)
{
    // Moves the picture by the distance from its grip to the palm. A grip of (0.5, 1) puts the
    // middle of its lower edge into the hand.
    return {Worn::InHand, picture.moved(palm - picture.bounds().at(grip.x, grip.y))};
}

Art necktie(Color color)
{
    return fill(
        roundedPolygon({{-9, -276}, {9, -276}, {5, -260}, {14, -206}, {0, -190}, {-14, -206}, {-5, -260}}, 3), color);
}

Art chestBadge(const Art& emblem)
{
    // Fitted first, so emblems of any size come out alike. It sits to one side, whereas a print is
    // larger and central.
    return emblem.fitted(32).moved({38, -226});
}

Art chestPrint(const Art& emblem)
{
    return emblem.fitted(70).moved({0, -212});
}

Art brightBands(Color color)
{
    // The bands are as wide as a shirt's hem, 67 to each side. The second one spans -158 to -144
    // and so ends just above that hem at -142.
    return repeated(box({-67, -200, 134, 14}, color) + box({-67, -195, 134, 4}, palette::white), 2, {0, 42});
}

}
