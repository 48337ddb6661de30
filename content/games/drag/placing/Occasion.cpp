/*
 * Dresses a bystander for building, cooking or a birthday and stands it at the given feet. An even
 * variant becomes a child in a full outfit, an odd one an animal from a fixed list with a hat.
 * Both choices use one running number, which starts four further on for each occasion.
 */
#include "games/drag/placing/Occasion.h"

#include "games/cast/Hats.h"
#include "games/cast/Outfits.h"
#include "games/cast/Pet.h"
#include "games/cast/Wardrobe.h"
#include "vocabulary/Vocabulary.h"

namespace content::placing {

namespace {

constexpr std::array species{"bear", "cat", "panda", "fox", "monkey", "koala", "tiger", "hippo", "mouse", "lion",
    "polar-bear", "elephant", "dog"};

kid::Outfit outfitFor(Occasion occasion, int variant)
{
    if (occasion != Occasion::Birthday)
        return kid::outfitOf(occasion == Occasion::Building ? "builder" : "cook");
    const auto color = [&](int step) { return palette::rainbow[(variant + step) % palette::rainbow.size()]; };
    return {kid::pointedHat(color(0), palette::white), kid::stripedShirt(palette::white, color(0)),
        variant % 2 == 0 ? kid::tutu(color(3)) : kid::shorts(color(3)), kid::shoes(color(5))};
}

Art hatFor(Occasion occasion)
{
    // In the order of the enum, whose value is the index.
    constexpr std::array hats{"hard-hat", "chef-hat", "party-hat"};
    return picture(hats[static_cast<int>(occasion)], 190).standingOn(Pet::crown + Point{0, 40});
}

}

Onlooker onlooker(Occasion occasion, Point feet, int variant, double scale)
{
    // Variant 5 while cooking gives 5 / 2 + 4 * 1 = 6, and being odd it is the tiger.
    const int turn = variant / 2 + 4 * static_cast<int>(occasion);
    if (variant % 2 == 0)
        return Onlooker::ofChild(turn, outfitFor(occasion, turn), scale).at(feet).onNarrowestStage();
    return Onlooker::ofPet(species[turn % species.size()], scale, hatFor(occasion)).at(feet).onNarrowestStage();
}

}
