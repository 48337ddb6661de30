/*
 * Makes a bystander as two clips, one that waits and one that cheers, together with the point
 * above its head. The variant's parity chooses between a child and an animal, and both looks are
 * built from the same choice, so that nobody changes when the cheering starts. The clips are
 * already placed and scaled.
 */
#include "games/drag/placing/Onlooker.h"

#include "games/cast/Hats.h"
#include "games/cast/Outfits.h"
#include "games/cast/Pets.h"
#include "games/cast/Wardrobe.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

namespace content::placing {

namespace {

constexpr std::array species{"bear", "cat", "panda", "fox", "monkey", "koala", "tiger", "hippo", "mouse", "lion",
    "polar-bear", "elephant", "dog"};

kid::Outfit outfitFor(Occasion occasion, int variant)
{
    if (occasion != Occasion::Birthday)
        return kid::outfitOf(occasion == Occasion::Building ? "builder" : "cook");
    auto const color = [&](int step) { return palette::rainbow[(variant + step) % palette::rainbow.size()]; };
    return {kid::pointedHat(color(0), palette::white), kid::stripedShirt(palette::white, color(0)),
        variant % 2 == 0 ? kid::tutu(color(3)) : kid::shorts(color(3)), kid::shoes(color(5))};
}

Art hatFor(Occasion occasion)
{
    constexpr std::array hats{"hard-hat", "chef-hat", "party-hat"};
    return picture(hats[static_cast<int>(occasion)], 190).standingOn(Pet::crown + Point{0, 40});
}

Clip standingAt(Point feet, double scale, Clip const& figure)
{
    // The shadow's width is scaled by hand, because only the figure goes through scaled().
    Clip clip;
    clip.add(groundShadow(300 * scale)).at(feet);
    clip.add(figure).at(feet).scaled(scale);
    return clip;
}

}

Onlooker onlooker(Occasion occasion, Point feet, int variant, double scale)
{
    // At the default scale of 0.52 this is about 291 above the feet.
    Point const aboveHead = feet - Point{0, 560 * scale};
    // Neighbouring variants share a number: 2 and 3 while building both give 1, a child and then
    // the cat.
    int const turn = variant / 2 + 4 * static_cast<int>(occasion);
    if (variant % 2 == 0) {
        auto const child = kid::number(turn);
        auto const outfit = outfitFor(occasion, turn);
        return {standingAt(feet, scale, kid::waiting(child, outfit)),
            standingAt(feet, scale, kid::rejoicing(child, outfit)), aboveHead};
    }
    auto const animal = pet(species[turn % species.size()]);
    Clip waiting;
    waiting.add(animal.idle());
    waiting.add(hatFor(occasion));
    return {standingAt(feet, scale, waiting), standingAt(feet, scale, animal.joyful(hatFor(occasion))), aboveHead};
}

}
