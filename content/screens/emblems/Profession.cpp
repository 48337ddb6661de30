/*
 * Composes picture emblems by laying named icons over one another around the origin, with y
 * growing downwards. Each function joins its pieces with +, later ones on top, so the order of the
 * terms decides what hides what. professionEmblems pairs a number with each function without
 * calling it, so a picture is drawn when its function is called.
 */
#include "kit/ArtOperations.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

Art dressForWork()
{
    return put("girl-medium", 130, {-55, 62}) + withRim(put("rescue-workers-helmet", 108, {-58, -66}, -12), 5)
        + withRim(put("safety-vest", 105, {75, -25}, 10), 5) + withRim(put("hiking-boot", 82, {72, 78}), 5);
}

Art toolsOfTheTrade()
{
    return put("hammer", 105, {-62, -68}) + put("wrench", 95, {68, -66}) + put("toolbox", 180, {0, 45});
}

Art builder()
{
    return put("building-construction", 200, {25, -20}) + withRim(put("construction-worker", 125, {-65, 62}), 5);
}

Art shopkeeper()
{
    return put("baguette-bread", 95, {-25, -65}) + put("red-apple", 66, {45, -52}) + put("shopping-cart", 200, {0, 20})
        + put("coin", 62, {-98, 70});
}

Art farmer()
{
    // The soil begins at y 100. A seedling of size 56 centred at y 86 reaches down to about 114,
    // so its foot overlaps the soil instead of floating above it.
    return put("tractor", 190, {25, -30}) + fill(roundedRect(Rect{-120, 100, 240, 26}, 13), palette::brown)
        + put("seedling", 56, {-80, 80}) + put("seedling", 56, {0, 86}) + put("seedling", 56, {80, 86});
}

Art petCare()
{
    return put("dog-face", 175, {-25, -25}) + withRim(put("stethoscope", 110, {68, 62}), 5)
        + put("adhesive-bandage", 66, {-78, 85}) + put("red-heart", 42, {95, -80}, 15);
}

Art littleScientist()
{
    return put("scientist", 170, {-40, 20}) + withRim(put("test-tube", 125, {72, 45}), 5) + bubble({70, -55}, 19)
        + bubble({100, -88}, 13) + sparkle({52, -100}, 17);
}

}

Emblems professionEmblems()
{
    return {{10, dressForWork}, {15, toolsOfTheTrade}, {16, builder}, {17, shopkeeper}, {18, farmer}, {20, petCare},
        {22, littleScientist}};
}

}
