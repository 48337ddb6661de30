#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <fmt/core.h>

// A pet's itchy spots vanish under powder.

namespace content {

using namespace cleaning;

namespace {

constexpr int finishedFrame = 51;
constexpr double dustRadius = 66;

Art rash(Random& random)
{
    Art spots = sketch::disc({}, 38, palette::coral.lighter().withAlpha(0.6));
    for (auto const place : ring(4, {}, {21, 21}))
        spots += outlined(circle(place, random.real(7, 11)), palette::red, palette::pink.lighter(), 3);
    return spots.turned(random.real(0, 90));
}

Art dusting(Random& random)
{
    auto soft = radialGradient({}, dustRadius, palette::white, palette::white.withAlpha(0));
    soft.stops.insert(soft.stops.begin() + 1, {0.62, palette::white});
    return fill(circle(dustRadius), soft) + specks(dustRadius, random, palette::pink.lighter(0.7));
}

Clip powderClip(Pet const& animal, Art const& rashes, Art const& powder)
{
    Clip clip = seated(animal.idle());
    clip.add(seated(rashes));
    clip.add("_target1", seated(powder));
    for (int number = 1; auto const place : {Point{-190, -330}, Point{186, -400}, Point{170, -170}}) {
        auto const glint = looping(withRim(sparkle(40, palette::sun), 4), motion::pulse(1.3, 10 + 2 * number));
        clip.add(fmt::format("_star{}", number++), glint).at(seated(place));
    }
    return clip.lasts(finishedFrame);
}

Game makePowdering(std::string const& species, std::string const& name, int spotCount, Level& level)
{
    constexpr std::array backdrops{Backdrop::Bedroom, Backdrop::Playroom, Backdrop::Bathroom};
    auto const animal = pet(species);
    auto const spots = spotsOnPet(spotCount, level.random);
    Art rashes;
    Art powder;
    for (auto const spot : spots) {
        rashes += rash(level.random).moved(spot);
        powder += dusting(level.random).moved(spot);
    }
    rashes = clipped(rashes, coverage(animal.body + animal.head));

    Scene scene;
    scene.add(rug(accentOf(level)) + toolStand(Stand::Stool, accentOf(level)));
    scene.add("mc", powderClip(animal, rashes, powder));
    scene.add("_animal", petCheer(animal, powder.faded(0.35)));
    scene.add("hitMC", fill(rect(seated(animal.body + animal.head).bounds()), palette::clear));
    return rubbingGame(scene, powderShaker(), seated(spots.front()), treatFor(species),
        {
            .className = "PowderThrough_Act",
            .name = name,
            .instruction = "groom_powder",
            .backdrop = level.cycle(backdrops),
            .tile = animal.art() + rashes,
            .cast = {species},
        });
}

}

Recipe powdering()
{
    static constexpr std::array pets{
        "elephant", "monkey", "hippo", "koala", "mouse", "bimble", "pig", "lion", "fox", "rabbit"};
    return {"powder", [](Level& level) { return makePowdering(level.cycle(pets), "", level.ramp(4, 8), level); }};
}

Recipe puppyPowdering()
{
    return {
        "puppy_powder", [](Level& level) { return makePowdering("puppy", "Petcare_game08_powder_game", 5, level); }};
}

}
