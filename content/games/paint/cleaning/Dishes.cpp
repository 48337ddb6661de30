/*
 * Builds a game in which a dish with a face is sponged until its stains are gone. Each drawing
 * function paints one dish round the origin, and makeGame moves it to dishPlace, measures its
 * outline and spreads stains where they can be both seen and reached. The back of the sink is
 * added before the dish and the foamy front after it, so the dish seems to stand in the water. The
 * same art and patches also make the tile.
 */
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "games/paint/cleaning/Shine.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// A glum dish stands in the sink, and cheers up as the sponge takes its sauce off.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

// Where a dish's origin, and so the middle of its face, lies in the scene.
constexpr Point dishPlace{-90, -14};
// The foam and the front of the sink lie about this y; makeGame keeps stains away from 40 above it
// downwards.
constexpr double sinkRim = 200;
constexpr Color steel = rgb(0xc3cbdf);
constexpr Color china = palette::white;

// Each dish has the place for its face on the origin.

Art plate(Color color)
{
    Art art = disc({}, 240, color) + disc({}, 226, china) + disc({}, 158, color.lighter(0.75));
    // The dots run along the middle of the rim, as 192 is halfway between the radii 158 and 226.
    for (const auto place : ring(14, {}, {192, 192}))
        art += disc(place, 13, color);
    return art;
}

Art cup(Color color)
{
    // The handle comes first, so that the body hides its ends; the mouth comes last and covers the
    // upper edge of the body.
    return stroke("M190 -110 c130 -20 130 190 -20 190", color.darker(0.1), 42)
        + shape("M-205 -190 h410 v220 q0 200 -205 200 q-205 0 -205 -200 z", color)
        + repeated(fill(heart(40).moved({-150, -112}), china), 5, {75, 0})
        + outlined(ellipse({0, -190}, {396, 70}), color.darker(0.25), china, 14);
}

Art pot(Color color)
{
    return mirrored(line(roundedRect({190, -80, 84, 56}, 24), steel.darker(), 20))
        + box({-220, -130, 440, 350}, color, 56) + disc({0, -220}, 28, steel.darker())
        + shape("M-220 -130 q220 -150 440 0 z", steel) + box({-238, -142, 476, 28}, china, 14)
        + repeated(disc({-165, 140}, 15, china), 7, {55, 0});
}

Art bowl(Color color)
{
    return shape("M-280 -140 h560 c0 200 -70 310 -170 360 h-220 c-100 -50 -170 -160 -170 -360 z", color)
        + stroke("M-200 110 q25 -26 50 0 t50 0 t50 0 t50 0 t50 0 t50 0 t50 0 t50 0", china, 12)
        + outlined(ellipse({0, -140}, {548, 84}), color.darker(0.25), china, 14);
}

Art jug(Color color)
{
    return stroke("M140 -170 c180 -30 170 220 40 250", color.darker(0.1), 38)
        + shape("M-220 -236 h370 c-30 110 60 170 60 300 q0 160 -210 160 q-210 0 -210 -160 c0 -130 110 -190 -10 -300 z",
            color)
        + stroke("M-214 -236 h364 M-140 -150 h280 M-176 140 h352", china, 16);
}

Art teapot(Color color)
{
    // The body is painted over the handle, the root of the spout and the lower part of the lid, so
    // none of these needs an exact edge.
    return stroke("M180 -90 c130 -40 140 170 0 180", color.darker(0.1), 36)
        + shape("M-170 140 c-130 -20 -90 -170 -150 -250 h66 c30 30 30 100 84 110 z", color.darker(0.1))
        + disc({0, -222}, 26, palette::sun) + oval({0, -160}, {240, 100}, china) + oval({0, 30}, {450, 400}, color)
        + repeated(fill(star(20, 5, 0.52, 3).moved({-130, 140}), china), 5, {65, 0});
}

// The function takes the colour at the time of drawing, because the accent differs by level, while
// the sauce belongs to the dish.
struct Dish {
    Art (*draw)(Color);
    Color sauce;
    const char* leftover;
};

constexpr std::array<Dish, 6> dishes{{
    {plate, rgb(0xb9741f), "broccoli"},
    {cup, mudColor, "cookie"},
    {pot, rgb(0xc06a1c), "carrot"},
    {bowl, rgb(0x6b8a2b), "cheese"},
    {jug, rgb(0x5b4596), "blueberries"},
    {teapot, rgb(0x8a5526), "lemon"},
}};

Art face(Mood mood)
{
    // A pet's face is drawn at the height of its head, so it is brought down by 292 to the origin
    // of the dish.
    return Pet().face(mood).moved(dishPlace + Point{0, 292});
}

Clip sinkBack()
{
    constexpr Point spout{-366, -44};
    Clip clip = still(layered({
        stroke("M-440 170 v-230 q0 -50 38 -50 q36 0 36 56", steel.darker(0.1), 26),
        box({-470, 100, 60, 24}, palette::sky, 12),
        outlined(roundedRect({-450, 140, 690, 130}, 60), waterColor.lighter(0.3), steel.lighter(0.5), 22),
    }));
    // The drop falls from y = -44 to 166, just inside the basin, vanishes at once and stays away
    // for 30 frames before the next.
    clip.add(looping(waterDrop(13), motion::slideBy({0, 210}, 14, Ease::In).to(1, {.alpha = 0}, Ease::Hold).wait(30)))
        .at(spout);
    return clip;
}

Clip sinkFront()
{
    // The foam is added before the steel, so the front of the sink covers its lower edge.
    Clip clip = foamAt(row(7, {-105, sinkRim + 18}, 94), 62);
    clip.add(shape("M-450 250 h690 q-6 84 -80 84 h-530 q-74 0 -80 -84 z", steel)
        + box({-466, 238, 722, 30}, steel.lighter(0.5), 15) + stroke("M-404 286 q10 22 40 26", china, 8));
    return clip;
}

Clip sparkling(const Art& dish)
{
    Clip figure = still(dish + face(Mood::Happy));
    // The gleam follows the outline of the dish alone. It belongs to the figure that hops, while
    // the halo and the glints stay where they are.
    figure.add(gleam(coverage(dish)));
    Clip clip;
    clip.add(halo()).at(dishPlace).scaled(0.85);
    clip.add(hopping(figure));
    clip.add(glints({500, 420})).at(dishPlace);
    return clip;
}

Game makeGame(Level& level)
{
    const auto dish = level.cycle(dishes);
    const auto art = dish.draw(accentOf(level).lighter(0.3)).moved(dishPlace);
    const auto outline = coverage(art);
    const auto faceArea = rect(Rect::around(dishPlace, {160, 164}));
    const auto underFoam = rect({-480, sinkRim - 40, 960, 200});
    // Stains stay off the face, which has to show the mood, and out of the foam, where the sponge
    // would find nothing to see. spotsOn also drops parts narrower than 68, so the cup's handle,
    // 42 wide, gets none.
    const auto spots = spotsOn(subtract(subtract(outline, faceArea), underFoam), level.ramp(8, 11), level.random);

    std::vector<Clip> stains;
    Art dirt;
    for (const auto spot : spots) {
        auto patch = splatOn(outline, spot, 46, level.random, dish.sauce);
        // Counts the stains made so far, so it must come before the push. Spots 0, 4 and 8 get a
        // leftover: two of them with 8 spots, three with 11. Being part of the patch, it goes away
        // with the sauce.
        if (stains.size() % 4 == 0)
            patch += picture(dish.leftover, 48).moved(spot);
        stains.push_back(stain(patch, specks(40, level.random, dish.sauce).moved(spot)));
        dirt += patch;
    }

    Scene scene;
    scene.add(sinkBack());
    scene.add(toolStand(Stand::Plates, accentOf(level)));
    scene.add("real", beforeAndAfter(art + face(Mood::Glum), sparkling(art)));
    // Only the area of the face is laid over the dish while it giggles, as a whole second dish
    // would cover the stains that are left.
    addTargets(scene, stains, giggle(clipped(art + face(Mood::Happy), faceArea)));
    scene.add(sinkFront());
    // The count comes from the spots themselves, so it cannot differ from the number of targets.
    return rubbingGame(scene, sponge(), spots.front(), "cupcake",
        {
            .n = static_cast<int>(spots.size()),
            .instruction = "scrub_dishes",
            .backdrop = Backdrop::Kitchen,
            .tile = art + face(Mood::Calm) + dirt,
            .cast = {"dish " + std::to_string(level.index)},
        });
}

}

Recipe dishWashing()
{
    return {"dishes", makeGame};
}

}
