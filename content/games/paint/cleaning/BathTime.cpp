#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "kit/ArtOperations.h"

#include <algorithm>
#include <fmt/core.h>

// A pet is brushed, soaped, showered or dried.

namespace content {

using namespace cleaning;

namespace {

enum class Chore { Brush, Soap, Shower, Towel, BlowDry };
/// Whether the app goes on to the scene's second frame, or plays `real` on the first.
enum class Close { InPlace, SecondFrame };

struct Bath {
    std::string species;
    Chore chore;
    std::string name = {};
    Close close = Close::InPlace;
};

/// The games that the app knows by name.
std::vector<Bath> const namedBaths{
    {"bimble", Chore::Soap, "Cleaning_game1_bimble", Close::SecondFrame},
    {"bimble", Chore::Shower, "Cleaning_game2_bimble"},
    {"bimble", Chore::Towel, "Cleaning_game3_bimble", Close::SecondFrame},
    {"elephant", Chore::Brush, "Cleaning_game4_Elephant"},
    {"elephant", Chore::Soap, "Cleaning_game5_Elephant", Close::SecondFrame},
    {"dog", Chore::Soap, "Cleaning_game7_dog", Close::SecondFrame},
    {"dog", Chore::Shower, "Cleaning_game8_dog"},
    {"dog", Chore::BlowDry, "Cleaning_game9_dog"},
    {"bear", Chore::Towel, "Cleaning_game11_bear", Close::SecondFrame},
    {"pig", Chore::Soap, "Cleaning_game19_Pig", Close::SecondFrame},
    {"pig", Chore::Shower, "Cleaning_game20_Pig"},
    {"hippo", Chore::Soap, "Cleaning_game25_hippo", Close::SecondFrame},
    {"hippo", Chore::Shower, "Cleaning_game26_hippo"},
    {"hippo", Chore::Towel, "Cleaning_game27_hippo", Close::SecondFrame},
    {"cow", Chore::Soap, "Cleaning_game28_cow", Close::SecondFrame},
};

std::vector<Bath> const puppyBaths{
    {"puppy", Chore::Soap, "Petcare_game05_foam_game"},
    {"puppy", Chore::Shower, "Petcare_game06_water_game"},
    {"puppy", Chore::Towel, "Petcare_game07_waterdrop_game", Close::SecondFrame},
    {"puppy", Chore::BlowDry, "Petcare_game03_hairblow_game", Close::SecondFrame},
};

struct Setting {
    Tool (*tool)();
    char const* instruction;
    std::array<Backdrop, 2> backdrops;
};

std::map<Chore, Setting> const settings{
    {Chore::Brush, {scrubbingBrush, "bath_brush", {Backdrop::Garden, Backdrop::Farm}}},
    {Chore::Soap, {soap, "bath_soap", {Backdrop::Bathroom, Backdrop::Bathroom}}},
    {Chore::Shower, {shower, "bath_shower", {Backdrop::Bathroom, Backdrop::Meadow}}},
    {Chore::Towel, {towel, "bath_dry", {Backdrop::Beach, Backdrop::Bedroom}}},
    {Chore::BlowDry, {dryer, "bath_dry", {Backdrop::Bedroom, Backdrop::Playroom}}},
};

constexpr double mudRadius = 36;
constexpr double foamRadius = 44;
/// Foam that is nearly full looks full, so rubbing beside it must count too.
constexpr double soapReach = 120;

/// What lies on one spot, in the pet's units.
struct Patch {
    /// There from the start, and for good.
    Art under;
    /// Rubbed on or off.
    Art cover;
    Art trace;
};

Patch patchAt(Point spot, Chore chore, Path const& body, Random& random)
{
    auto const mud = clipped(splat(mudRadius, random).moved(spot), body);
    auto const suds = foam(foamRadius, random).moved(spot);
    switch (chore) {
    case Chore::Brush:
        return {{}, mud, specks(mudRadius, random).moved(spot)};
    case Chore::Soap:
        return {mud, suds, {}};
    case Chore::Shower:
        return {{}, suds, foam(foamRadius * 0.4, random).moved(spot)};
    default:
        return {{}, waterDrops(foamRadius).moved(spot), waterDrop(foamRadius * 0.3).moved(spot + Point{-16, -8})};
    }
}

void addPet(Scene& scene, Bath const& bath, Pet const& animal, Art const& suds)
{
    auto const waiting = seated(animal.idle(bath.chore == Chore::Brush ? Mood::Glum : Mood::Calm));
    if (bath.close == Close::SecondFrame) {
        scene.add("_animal", waiting).on(1);
        scene.add("_animal", petCheer(animal, suds)).on(2);
        // A target out of reach keeps a finger that goes on rubbing from cutting the cheer short.
        scene.mark("_target1").on(2);
        return;
    }
    Clip real;
    real.add(waiting).on(1);
    // Soap stays where it was rubbed, so a soaped pet must keep still.
    real.add(suds.isEmpty() ? petCheer(animal) : seated(animal.idle(Mood::Happy))).from(2);
    scene.add("real", real.stopAt(1).stopAtEnd());
}

Game makeBath(Bath const& bath, int spotCount, Level& level)
{
    auto const animal = pet(bath.species);
    auto const& setting = settings.at(bath.chore);
    auto const spots = spotsOnPet(spotCount, level.random);
    bool const isSoaping = bath.chore == Chore::Soap;
    bool const isInTub = isSoaping || bath.chore == Chore::Shower;

    std::vector<Patch> patches;
    Patch all;
    auto const body = coverage(animal.body + animal.head);
    for (auto const spot : spots) {
        patches.push_back(patchAt(spot, bath.chore, body, level.random));
        all.under += patches.back().under;
        all.cover += patches.back().cover;
    }

    Scene scene;
    scene.add(toolStand(Stand::Stool, accentOf(level)));
    scene.add(isInTub ? tubBack(accentOf(level)) : rug(accentOf(level)));
    addPet(scene, bath, animal, isSoaping ? all.cover : Art());
    if (isSoaping)
        scene.label(1, "soap_bubbles").add(seated(all.under)).on(1);
    for (int number = 1; auto const& patch : patches) {
        auto const cover = seated(patch.cover);
        auto const target = isSoaping ? still(padded(cover, soapReach)) : stain(cover, seated(patch.trace));
        scene.add(fmt::format("_target{}", number++), target).on(1);
    }
    auto const tub = isInTub ? tubFront(accentOf(level), level.random) : Art();
    if (isInTub)
        scene.add(tub);

    return rubbingGame(scene, setting.tool(), seated(spots.front()), treatFor(bath.species),
        {
            .className = "BrushThrough_Act",
            .name = bath.name,
            .n = spotCount,
            .instruction = setting.instruction,
            .backdrop = setting.backdrops[level.index / 4 % 2],
            .tile = seated(animal.art() + (isSoaping ? all.under : all.cover)) + tub,
            .cast = {bath.species, fmt::format("chore:{}", static_cast<int>(bath.chore))},
        });
}

/// Neighbours share neither pet nor chore.
Bath bathOf(Level const& level)
{
    constexpr std::array pets{"pig", "bimble", "elephant", "dog", "bear", "cat", "hippo", "rabbit", "cow", "panda"};
    constexpr std::array fluffyPets{"dog", "cat", "rabbit", "panda"};
    constexpr std::array chores{Chore::Brush, Chore::Soap, Chore::Shower, Chore::Towel};
    constexpr int gamesUntilPairsRepeat = 20;

    Bath bath{pets[(level.index + level.index / gamesUntilPairsRepeat) % pets.size()], level.cycle(chores)};
    if (bath.chore == Chore::Towel && std::ranges::count(fluffyPets, bath.species))
        bath.chore = Chore::BlowDry;
    auto const named = std::ranges::find_if(
        namedBaths, [&](Bath const& other) { return other.species == bath.species && other.chore == bath.chore; });
    if (named != namedBaths.end())
        return *named;
    // In every second round of the pets, guests take the turns that have no name.
    constexpr std::array guests{"fox", "koala", "monkey", "polar-bear", "mouse", "tiger", "sheep", "frog", "lion"};
    if (level.lap(pets) % 2)
        bath.species = level.cycle(guests);
    return bath;
}

}

Recipe bathTime()
{
    return {"bath", [](Level& level) { return makeBath(bathOf(level), level.ramp(8, 14), level); }};
}

Recipe puppyBath()
{
    return {"puppy_bath", [](Level& level) { return makeBath(level.cycle(puppyBaths), 11, level); }};
}

}
