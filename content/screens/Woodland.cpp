/*
 * Paints the woodland backdrop from back to front: sky, the caller's art, far trees, hills, near
 * trees, then bushes and flowers. Each helper returns its layer already placed around the stage's
 * centre, with y growing downwards. The order in which woodland() adds them decides what hides
 * what.
 */
#include "screens/Woodland.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/backdrops/Scenery.h"

namespace content {

namespace {

using namespace scenery;
using namespace sketch;

constexpr Color bark = rgb(0xb07a55);

// A puffy crown with a shaded underside, hung with fruit.
Art fruitTree(Point foot, double height, Color leaves, Color fruit)
{
    Path crown = circle({0, -205}, 70);
    for (Point puff : ring(7, {0, -200}, {62, 56}))
        crown = unite(crown, circle(puff, 44));
    const Art trunk = shape("M-26 0 Q-12 -14 -12 -60 V-150 H12 V-60 Q12 -14 26 0 z", bark)
        + stroke("M4 -70 Q30 -84 38 -120", bark, 11);
    // The whole crown is filled dark, then its overlap with a copy shifted 9 left and 16 up is
    // filled light, which leaves the shade along the lower right.
    Art art = groundShadow(150) + trunk + fill(crown, leaves.darker(0.1))
        + fill(intersect(crown, crown.moved({-9, -16})), leaves);
    for (Point place : {Point{-56, -212}, {-12, -258}, {44, -236}, {62, -178}, {2, -196}, {-36, -152}})
        art += disc(place, 10, fruit) + disc(place - Point{3, 3}, 3, palette::white.withAlpha(0.6));
    // Drawn to a nominal height of 300 with its foot at the origin, so a height of 420 scales it
    // by 1.4 without lifting it off its foot.
    return art.scaled(height / 300).moved(foot);
}

Art farWood()
{
    Art art;
    for (int step = 0; step < 9; ++step) {
        const Point foot{330 + step * 64, 112};
        // The last term makes the treetops uneven: steps 0 to 3 give 105, 130, 155 and 132.
        const double height = 105 + step * 9 + step % 3 * 16;
        art += step % 2 == 0 ? fir(foot, height, rgb(0x8fd6b4)) : tree(foot, height, rgb(0xa4e0ac));
    }
    return mirrored(art);
}

Art nearTrees()
{
    return fruitTree({-585, 165}, 300, rgb(0xffb3cf), palette::white)
        + fruitTree({-770, 225}, 430, rgb(0x5ccb78), palette::coral)
        + fruitTree({590, 170}, 320, rgb(0xffcb57), palette::orange)
        + fruitTree({775, 230}, 420, rgb(0x49c49a), palette::sun);
}

Art undergrowth()
{
    Art art = mirrored(bush({820, 372}, 300, rgb(0x4bb868)) + bush({600, 378}, 230, rgb(0x5ac470)));
    int index = 0;
    for (Point foot : {Point{-690, 290}, {-520, 262}, {-450, 348}, {-372, 330}, {-285, 352}, {285, 352}, {372, 328},
             {452, 348}, {525, 258}, {700, 292}}) {
        constexpr std::array petals{palette::white, palette::pink, palette::white, palette::violet, palette::coral};
        // Sizes repeat after three flowers (44, 51, 58) and petals after five, so the two patterns
        // drift apart.
        art += flower(foot, 44 + index % 3 * 7, petals[index % petals.size()]);
        ++index;
    }
    return art;
}

}

Art woodland(const Art& inTheSky)
{
    const Art sky
        = wash(canvas.top(), rgb(0x6fcdfb), 110, rgb(0xe9faff)) + cloud({-700, -250}, 190) + cloud({690, -265}, 170);
    const Art ground = hills({.y = 96, .height = 16, .length = 1150, .crest = 575}, rgb(0xbdeaa0))
        + hills({.y = 136, .height = 14, .length = 1500, .crest = 0},
            linearGradient({0, 120}, rgb(0x9fe07c), {0, 360}, rgb(0x72cc62)));
    // The ground must follow farWood(): those trees have their feet at y 112, and the hills from y
    // 96 cover them.
    return clipped(
        sky + inTheSky + farWood() + ground + nearTrees() + undergrowth(), rect(Size{widestStage, stageHeight}));
}

}
