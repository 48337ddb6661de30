/*
 * Builds the powdering games, where rubbing fades in a layer of powder over a pet with itchy
 * spots. One list of spots, drawn once for each game, places the itches, the fleas, the puffs and
 * the fleas' escape, so they all line up. Everything on the pet stays in its own units, and
 * makePowdering scales and seats the finished clips alike.
 */
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "games/paint/cleaning/Shine.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

// Powder soothes a pet's itchy spots and sends its fleas packing.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

constexpr int finishedFrame = 51;
// The puffs have to reach beyond the itches, which have a radius of 40, to cover them.
constexpr double dustRadius = 62;

Art flea()
{
    constexpr Color shell = rgb(0x6b4a7a);
    return mirrored(stroke("M10 12 l14 -2 l4 14 M6 -16 q2 -12 12 -14", palette::ink, 3.5)) + oval({}, {42, 38}, shell)
        + mirrored(disc({8, -4}, 7.5, palette::white) + disc({7, -3}, 3.5, palette::ink))
        + stroke("M-6 9 q6 5 12 0", palette::white, 2.5);
}

Art itch()
{
    return haze(40, palette::coral.withAlpha(0.55));
}

Art dusting(const std::vector<Point>& spots)
{
    Path grains;
    for (const auto place : ring(5, {}, {26, 26}))
        grains.add(circle(place, 4));
    const auto puff = haze(dustRadius, palette::white) + fill(grains, palette::pink.lighter(0.6));
    Art dust;
    for (const auto spot : spots)
        dust += puff.moved(spot);
    return dust;
}

Clip itching(const Pet& animal, const std::vector<Point>& spots)
{
    Clip clip = animal.idle(Mood::Glum);
    for (int index = 0; const auto spot : spots) {
        clip.add(itch()).at(spot);
        // The pause differs from flea to flea, so they do not hop in step: 9, 14, 19, 11, 16 and
        // so on. The remainder by 13 repeats only after thirteen fleas.
        clip.add(looping(flea(), motion::bounce(12, 8).wait(9 + index++ * 5 % 13))).at(spot);
    }
    return clip;
}

// The app fades it in. The pet shuts its eyes at the first puff, since many faint copies of a face make a solid one.
Clip powderLayer(const Pet& animal, const std::vector<Point>& spots)
{
    // At an opacity of 0.1, twenty copies together cover 1 - 0.9^20, or about 88 percent. The
    // powder is added just once and so still thickens gradually.
    constexpr int copies = 20;
    const auto bliss = expression(animal, Mood::Blinking);
    Clip clip;
    for (int copy = 0; copy < copies; ++copy)
        clip.add(bliss);
    clip.add(dusting(spots));
    return clip;
}

// The app shows the three stars when the powder is thick enough: a laugh, glints and twinkles.
Clip powderClip(const Pet& animal, const std::vector<Point>& spots)
{
    Clip clip = still(itching(animal, spots));
    clip.add("_target1", powderLayer(animal, spots));
    // The laughing face lies above the powder layer, so it brings the same dust along for the part
    // that it covers.
    clip.add("_star1", expression(animal, Mood::Happy, dusting(spots)));
    clip.add("_star2", glints({380, 380}, 5)).at(0, -250);
    clip.add("_star3", twinkling({400, 380}, 7)).at(0, -240);
    return clip.lasts(finishedFrame);
}

Clip relief(const Pet& animal, const std::vector<Point>& spots, const Art& worn)
{
    constexpr int flight = 26;
    Clip clip = petCheer(animal, worn);
    for (const auto spot : spots) {
        // Each flea leaps off on the side where it sat. The distances differ because the seat is
        // left of the middle: from -104 a flea lands at about -1038 in the scene, from 116 at
        // about 1023.
        const Point away{spot.x < 0 ? -760 : 860, 100};
        clip.add(flea()).during(1, flight).at(spot).play(motion::leapBy(away, 160, flight - 1));
    }
    return clip;
}

Game makePowdering(const std::string& species, const std::string& name, int spotCount, Level& level)
{
    constexpr std::array backdrops{Backdrop::Bedroom, Backdrop::Garden, Backdrop::Playroom, Backdrop::Bathroom};
    const auto animal = pet(species);
    // There must be at least one spot, since the first is where the child is shown to rub.
    const auto spots = spotsOnPet(spotCount, level.random);
    Art tile = animal.art(Mood::Glum);
    for (const auto spot : spots)
        tile += (itch() + flea()).moved(spot);

    Scene scene;
    scene.add(cushion(accentOf(level)) + toolStand(Stand::Stool, accentOf(level)));
    scene.add("mc", powderClip(animal, spots)).scaled(petScale).at(seat);
    scene.add("_animal", relief(animal, spots, finery(animal, level))).scaled(petScale).at(seat);
    // The clear rectangle takes in the whole body and head and is scaled and placed like the pet,
    // so the two must be changed together.
    scene.add("hitMC", fill(rect(outlineOf(animal).bounds()), palette::clear)).scaled(petScale).at(seat);
    return rubbingGame(scene, powderShaker(), seated(spots.front()), treatFor(species),
        {
            .className = "PowderThrough_Act",
            .name = name,
            .instruction = "groom_powder",
            .backdrop = level.cycle(backdrops),
            .tile = tile,
            .cast = {species},
        });
}

}

Recipe powdering()
{
    // Being static, the list can be used in the lambda without a capture, and it outlives this
    // call.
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
