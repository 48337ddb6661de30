/*
 * Turns a running number into a pet, and swaps backdrops for ones that suit the scene: asDryLand
 * replaces the groundless ones and the pond, then leaves the rest to asPlaceToStay.
 */
#include "games/puzzle/Audience.h"

#include "games/cast/Pets.h"
#include "games/cast/Postcard.h"

#include <algorithm>

namespace content {

Pet petNumber(int number)
{
    constexpr std::array species{"bear", "cat", "pig", "puppy", "panda", "monkey", "elephant", "tiger", "sheep",
        "bimble", "lion", "koala", "fox"};
    // Wraps round after thirteen species, so number 13 is the bear again.
    return pet(species[number % species.size()]);
}

Backdrop asPlaceToStay(Backdrop place)
{
    if (place == Backdrop::WoodTable)
        return Backdrop::Playroom;
    const bool isPlain = std::ranges::count(plainBackdrops(), place) > 0;
    return isPlain || place == Backdrop::Town ? Backdrop::Meadow : place;
}

Backdrop asDryLand(Backdrop place)
{
    return hasGround(place) && place != Backdrop::Pond ? asPlaceToStay(place) : Backdrop::Beach;
}

}
