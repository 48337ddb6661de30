/*
 * Draws the emblems of the cooking lists from icons and maps each list number to its drawing
 * function.
 */
#include "kit/ArtOperations.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

Art littleChef()
{
    return withRim(put("cook", 205, {-35, 0}), 5) + withRim(put("pizza", 120, {65, 50}), 5);
}

Art followTheRecipe()
{
    // The pot is added last so that it overlaps the vegetables: its box starts at y -50, and the
    // carrot's ends at -35.
    return put("carrot", 80, {-70, -75}) + put("tomato", 62, {8, -98}) + put("broccoli", 72, {78, -68})
        + put("pot-of-food", 190, {0, 45});
}

Art feedingTime()
{
    return put("rabbit-face", 180, {-30, -25}) + withRim(put("carrot", 115, {62, 68}, 70), 5)
        + put("red-heart", 44, {90, -50}, 15);
}

Art birthdayBakery()
{
    return put("birthday-cake", 210) + sparkle({-100, -85}, 22) + sparkle({102, -70}, 17, palette::coral);
}

}

Emblems cookingEmblems()
{
    return {{35, littleChef}, {36, followTheRecipe}, {37, feedingTime}, {38, birthdayBakery}};
}

}
