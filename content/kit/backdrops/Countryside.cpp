/*
 * Paints outdoor scenes as still art, from back to front. Each scene starts with its sky, adds
 * pale distant hills and trees, then the ground, and ends with what stands nearest, so the order
 * of the parts decides what hides what. x = 0 is the middle, and several scenes draw only their
 * right side and mirror it. Helpers such as the windmill and reeds are drawn with their foot at
 * the origin and then moved into place; the lawn and wild flowers already have fixed places.
 */
#include "kit/backdrops/Places.h"

#include "kit/ArtOperations.h"

namespace content::scenery {

using namespace palette;
using namespace sketch;

namespace {

constexpr Color farGrass = rgb(0xbfeaa6);
constexpr Color grass = rgb(0x9fde85);
constexpr Color nearGrass = rgb(0x8bd472);
constexpr Color foliage = rgb(0x62bd6c);
constexpr Color farFoliage = rgb(0xa2dca0);

Art lawn()
{
    return layered({
        hills({30, 14, 1500, -480}, grass),
        hills({190, 14, 1300, 420}, nearGrass),
        tufts(nearGrass.darker(0.08)),
    });
}

Art wildFlowers()
{
    return layered({
        flower({-600, 290}, 48, white),
        flower({-545, 325}, 40, pink.lighter()),
        flower({-790, 240}, 44, white),
        flower({520, 335}, 40, white),
        flower({600, 215}, 42, pink.lighter()),
        flower({770, 300}, 48, white),
    });
}

Art farBarn()
{
    Color wall = rgb(0xf0857d);
    // The silo comes first so that the wall, which reaches x = 82, covers its left edge at 70.
    return layered({
        box({70, -150, 62, 150}, rgb(0xdfe3ee)),
        fill(wedge({101, -149}, 34, 180, 360), rgb(0xaeb8d4)),
        shape("M-82 0v-96l28-46l54-24l54 24l28 46V0z", wall),
        stroke("M-90-88l33-57l57-25l57 25l33 57", rgb(0xb9696b), 12),
        stroke("M-36-3v-68h72v68zM-36-71l72 68M36-71l-72 68", cream, 6),
        outlined(circle({0, -114}, 14), rgb(0xb9696b), cream, 5),
    });
}

Art windmill()
{
    Art sails;
    // The sails are built around the origin, at 25, 115, 205 and 295 degrees, so that they turn
    // about the hub. Only the finished wheel is lifted to the top of the tower.
    for (int index = 0; index < 4; ++index)
        sails += (box({14, -2, 76, 24}, white, 4) + stroke("M0 0h90", wood, 5)).turned(25 + 90 * index);
    return layered({
        shape("M-42 0l16-140h52l16 140z", rgb(0xf7e3bd)),
        shape("M-32-138q32-56 64 0z", rgb(0xf0857d)),
        shape("M-13 0v-26a13 13 0 0 1 26 0V0z", wood),
        (sails + disc({}, 8, wood.darker())).moved({0, -136}),
    });
}

Art reeds()
{
    return layered({
        stroke("M0 0q-2-80-12-150M22 0q2-60 12-120", foliage, 6),
        stroke("M-11-140l-6-42M33-114l7-36", rgb(0xb98a63), 17),
        shape("M-10 2q-10-70-48-104q22 50 30 104zM28 2q14-56 48-78q-24 36-30 78zM2 2q0-70 10-110q4 60 6 110z",
            foliage.lighter(0.12)),
    });
}

Art lilyPad(Point centre, double radius)
{
    // The wedge covers 330 degrees and leaves a 30-degree notch at the lower right. Flattening has
    // to come before the move, or it would shift the centre as well.
    return fill(wedge({}, radius, 50, 380).scaled(1, 0.42).moved(centre), rgb(0x86d596));
}

Art snowyFir(Point foot, double height)
{
    // The cap is drawn for a fir 100 high and scaled to match: at height 200 its lower tip
    // corners, drawn at -98, sit 196 above the foot. Scaling after the move would displace the
    // foot too.
    Art cap = shape("M-3-98q3-5 6 0l10 22q-5 5-9 0q-4 6-8 0q-4 5-9 0z", white).scaled(height / 100).moved(foot);
    return oval(foot, {height * 0.6, height * 0.08}, rgb(0xd5e8f8)) + fir(foot, height, rgb(0x78bdb0)) + cap;
}

Art peak(Point foot, double height)
{
    // The snow follows the rock's outline: it shares the rounded tip, and its lower corners at x =
    // -38 and 38 lie on the slopes. Change the two shapes together. The base is 220 wide at height
    // 100, so a peak of 190 spans 418.
    Art art = shape("M-110 0L-8-96q8-7 16 0L110 0z", rgb(0xc3daf3))
        + shape("M-38-68L-8-96q8-7 16 0L38-68l-15 7l-11-7l-12 11l-13-11l-11 7z", rgb(0xf6fbff));
    return art.scaled(height / 100).moved(foot);
}

}

Art meadow()
{
    return layered({
        daySky(),
        clouds(),
        hills({-38, 30, 1250, 220}, farGrass),
        tree({-250, -4}, 62, farFoliage),
        tree({-205, -8}, 46, farFoliage),
        fir({330, -52}, 58, farFoliage),
        lawn(),
        tree({-570, 62}, 250, foliage),
        bush({-650, 76}, 130, foliage.lighter(0.15)),
        fir({575, 72}, 230, foliage),
        tree({775, 90}, 270, foliage.lighter(0.1)),
        fir({-790, 84}, 200, foliage),
        wildFlowers(),
    });
}

Art farm()
{
    return layered({
        daySky(),
        clouds(),
        hills({-46, 24, 1200, -200}, rgb(0xf3e7a4)),
        hills({-18, 24, 1400, 420}, farGrass),
        tree({250, -24}, 58, farFoliage),
        tree({292, -28}, 44, farFoliage),
        windmill().moved({565, 4}),
        lawn(),
        fence(-870, 870, 56, 66, rgb(0xfff6e2)),
        farBarn().moved({-612, 62}),
        tree({-790, 80}, 240, foliage),
        tree({780, 84}, 230, foliage),
        bush({630, 78}, 120, foliage.lighter(0.15)),
        wildFlowers(),
    });
}

Art forest()
{
    Art art = wash(canvas.top(), rgb(0xbdeedd), 20, rgb(0xf2fbd9));
    // The scattered y is not a position here: all these firs stand at 34, and y adds 0 to 90 to a
    // height of 170.
    for (Point place : scatter({-860, 0, 1720, 90}, 15))
        art += silhouette(fir({place.x, 34}, 170 + place.y, farFoliage), rgb(0xc2e9c4));
    art += hills({-4, 14, 900, 100}, farGrass);
    // The square makes trees taller towards the sides: about 153 at x = -330 and 215 at 450.
    for (double x : {-440, -330, 350, 450})
        art += tree({x, 26}, x * x / 1500 + 80, farFoliage);
    // The trunk ends in a flat top at y = -370, which the crown added after it hides.
    Art trunk = shape("M520 110q26-30 28-120v-360h70v360q2 90 34 120z", rgb(0xbd9470))
        + stroke("M572-130v70M596-30v60M574 30v36", rgb(0xad8360), 5);
    // The circles of each tone form one path under a single fill. The darker group lies behind the
    // lighter one.
    Art crown = fill(circle({640, -300}, 130).add(circle({480, -345}, 100)).add(circle({810, -310}, 120)),
                    foliage.darker(0.06))
        + fill(
            circle({570, -370}, 110).add(circle({350, -395}, 90)).add(circle({740, -380}, 110)), foliage.lighter(0.1));
    return layered({
        art,
        lawn(),
        mirrored(fir({780, 90}, 300, foliage) + trunk + crown + bush({650, 128}, 150, foliage.lighter(0.1))
            + frond({650, 380}, 150, -125, foliage) + frond({650, 380}, 150, -80, foliage.lighter(0.12))),
    });
}

Art garden()
{
    Art art = daySky() + clouds();
    // As in the forest, y varies the size and not the place: the bushes measure 230 to 280 and
    // share one foot line.
    for (Point place : scatter({-860, 0, 1720, 50}, 9))
        art += bush({place.x, 20}, 230 + place.y, farFoliage.lighter(0.15));
    art += layered({
        band(-30, 80, farFoliage.lighter(0.15)),
        fence(-870, 870, 62, 110, rgb(0xfffdf6)),
        hills({56, 4, 1200, 0}, grass),
        hills({200, 12, 1300, -380}, nearGrass),
        tufts(nearGrass.darker(0.08)),
    });
    Art bed = layered({
        bush({590, 104}, 200, foliage),
        bush({790, 110}, 170, foliage.lighter(0.12)),
        flower({535, 124}, 84, pink.lighter(0.2)),
        flower({590, 136}, 112, white),
        flower({640, 128}, 80, violet.lighter(0.5)),
    });
    // The big tree stands only on the left and goes in before the beds, whose mirrored half
    // overlaps its foot.
    return art + tree({-620, 84}, 350, foliage.lighter(0.08)) + mirrored(bed) + wildFlowers();
}

Art pond()
{
    // A corner radius of half the height gives the ripples round ends.
    Art ripples = stamped(roundedRect(Size{70, 5}, 2.5), scatter({-840, 90, 1680, 250}, 16), white.withAlpha(0.35));
    return layered({
        daySky(),
        clouds(),
        hills({-56, 22, 1200, -260}, farGrass),
        tree({280, -26}, 60, farFoliage),
        hills({-8, 10, 1300, 480}, grass),
        tree({-585, 20}, 230, foliage),
        tree({770, 20}, 220, foliage),
        bush({570, 16}, 150, foliage.lighter(0.15)),
        hills({34, 8, 900, 0}, rgb(0xf1e6b8)),
        hills({46, 8, 900, 0}, linearGradient({0, 40}, rgb(0xaee9f5), {0, 360}, rgb(0x74cdef))),
        ripples,
        lilyPad({-560, 130}, 52),
        lilyPad({545, 120}, 44),
        lilyPad({-760, 220}, 56),
        lilyPad({770, 180}, 50),
        mirrored(reeds().moved({590, 362})),
    });
}

Art snow()
{
    return layered({
        wash(canvas.top(), rgb(0x9fd0f7), 20, rgb(0xdff0fd)),
        peak({-330, 20}, 190),
        peak({-90, 20}, 120),
        peak({380, 20}, 220),
        peak({-760, 20}, 170),
        peak({760, 20}, 150),
        hills({-4, 16, 1100, 120}, rgb(0xf4faff)),
        hills({70, 18, 1500, -520}, rgb(0xe6f2fd)),
        hills({215, 18, 1300, 400}, rgb(0xd9ebfb)),
        snowyFir({-575, 100}, 260),
        snowyFir({-760, 130}, 200),
        snowyFir({560, 90}, 190),
        snowyFir({660, 130}, 270),
        stamped(circle(5), scatter({-860, -350, 1720, 380}, 44), white.withAlpha(0.8)),
    });
}

Art night()
{
    Color trees = rgb(0x3f7f8c);
    return layered({
        wash(canvas.top(), rgb(0x37368a), 20, rgb(0x8279d2)),
        stars({-860, -350, 1720, 290}, 48),
        glow({440, -220}, 44, rgb(0xfff4c9)),
        cloud({-400, -190}, 190, white.withAlpha(0.12)),
        hills({-30, 28, 1250, 220}, rgb(0x6479b9)),
        hills({34, 14, 1500, -480}, rgb(0x568ca6)),
        hills({190, 14, 1300, 420}, rgb(0x4c849b)),
        tufts(trees),
        fir({-570, 80}, 250, trees),
        fir({-700, 96}, 190, trees),
        fir({590, 84}, 220, trees),
        fir({780, 100}, 260, trees),
    });
}

Art openSky()
{
    Art art = layered({
        wash(canvas.top(), rgb(0x7fd0ff), 360, rgb(0xd9f3ff)),
        clouds(white.withAlpha(0.7)),
        cloud({-590, 40}, 200, white.withAlpha(0.6)),
        cloud({600, 90}, 170, white.withAlpha(0.6)),
    });
    // Two rows of clouds make the floor: the bluish one at 385 to 425, then the white one at 425
    // to 449 in front of it. Here y does shift the place.
    for (Point place : scatter({-900, 0, 1800, 40}, 8))
        art += cloud({place.x, 385 + place.y}, 330, rgb(0xeef9ff));
    for (Point place : scatter({-960, 0, 1920, 24}, 9))
        art += cloud({place.x, 425 + place.y}, 290, white);
    return art;
}

}
