/*
 * Builds the games in which a pet's mud, foam or water is rubbed away, or soap is rubbed on. A
 * Bath says which pet and which chore; bathOf chooses one for a level, while the puppy's come
 * straight from their own list. makeBath then looks up the chore's Setting, spreads spots over the
 * pet and makes for each a patch for the tile and a target for the scene. The scene is stacked
 * from back to front: ground, pet, targets and, for wet chores, the front of the tub. Spots and
 * patches draw from the same level.random, so a change in the order of the draws changes the
 * pictures.
 */
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "games/paint/cleaning/Shine.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <algorithm>
#include <fmt/core.h>

// A pet is brushed, soaped, showered or dried.

namespace content {

using namespace cleaning;

namespace {

// The numeric value ends up in the game's cast, as in "chore:1" for Soap, so a new order of these
// changes those tags.
enum class Chore { Brush, Soap, Shower, Towel, BlowDry };
// Whether the app goes on to the scene's second frame, or plays `real` on the first.
enum class Close { InPlace, SecondFrame };

struct Bath {
    std::string species;
    Chore chore;
    std::string name = {};
    Close close = Close::InPlace;
};

// The games that the app knows by name.
const std::vector<Bath> namedBaths{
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

const std::vector<Bath> puppyBaths{
    {"puppy", Chore::Soap, "Petcare_game05_foam_game"},
    {"puppy", Chore::Shower, "Petcare_game06_water_game"},
    {"puppy", Chore::Towel, "Petcare_game07_waterdrop_game", Close::SecondFrame},
    {"puppy", Chore::BlowDry, "Petcare_game03_hairblow_game", Close::SecondFrame},
};

// The tool is kept as a function and is made only when a game is built. The two backdrops are
// alternatives for the same chore.
struct Setting {
    Tool (*tool)();
    const char* instruction;
    std::array<Backdrop, 2> backdrops;
};

// makeBath looks chores up with `at`, which throws for one without an entry, so each Chore needs
// its line here.
const std::map<Chore, Setting> settings{
    {Chore::Brush, {scrubbingBrush, "bath_brush", {Backdrop::Garden, Backdrop::Farm}}},
    {Chore::Soap, {soap, "bath_soap", {Backdrop::Bathroom, Backdrop::Bathroom}}},
    {Chore::Shower, {shower, "bath_shower", {Backdrop::Bathroom, Backdrop::Meadow}}},
    {Chore::Towel, {towel, "bath_dry", {Backdrop::Beach, Backdrop::Bathroom}}},
    {Chore::BlowDry, {dryer, "bath_dry", {Backdrop::Bedroom, Backdrop::Playroom}}},
};

// Both radii are in the pet's units, before petScale is applied.
constexpr double mudRadius = 36;
constexpr double foamRadius = 48;
// Foam that is nearly full looks full, so rubbing beside it must count too.
constexpr double soapReach = 106;

// What lies on one spot and is rubbed on or off, in the pet's units.
Clip coverAt(Point spot, int index, Chore chore, const Art& mud, Random& random)
{
    // The mud has already been cut to the pet's outline at its spot, so only the specks still need
    // moving. The other covers are drawn round the origin and placed as a whole.
    if (chore == Chore::Brush)
        return stain(mud, specks(mudRadius, random).moved(spot));
    // The same index gives the same foam as in the patch on the tile, because foam depends on
    // nothing but its radius and variant.
    Clip cover;
    if (chore == Chore::Soap)
        cover.add(padded(foam(foamRadius, index), soapReach)).at(spot);
    else if (chore == Chore::Shower)
        cover.add(stain(foam(foamRadius, index), foam(foamRadius * 0.4))).at(spot);
    else
        cover.add(stain(wetPatch(foamRadius * 0.9), waterDrop(foamRadius * 0.3).moved({-13, 6}))).at(spot);
    return cover;
}

Art groundFor(Chore chore, Color color)
{
    switch (chore) {
    case Chore::Brush:
        return puddle(mudColor.lighter(0.2)).moved(seat);
    case Chore::Towel:
        return puddle(waterColor.lighter(0.4)).moved(seat);
    case Chore::BlowDry:
        return cushion(color);
    // The chores left are Soap and Shower. Only the back of the tub is drawn here; the front has
    // to wait until the pet sits in it.
    default:
        return tubBack(color);
    }
}

// A soaped pet is crowned with foam, and bubbles rise from its bath.
Clip soapedCheer(const Pet& animal, const std::vector<Point>& spots, Close close)
{
    // foamAt numbers its variants from 0 in the order of the spots, just as makeBath does, so the
    // foam of the cheer has the shapes that were rubbed on.
    Clip suds = foamAt(spots, foamRadius);
    suds.add(foamAt({{-36, -436}, {38, -438}, {0, -478}}, foamRadius));
    // In place the foam stays where it was rubbed, so the pet must keep still.
    Clip cheer = petCheer(animal, suds, close == Close::InPlace ? 0 : 30);
    for (const double x : {-200.0, 200.0})
        cheer.add(stream(soapBubble(26), {x, -90}, {0, -300}, 60, 5)).from(2);
    return cheer;
}

void addPet(Scene& scene, Close close, const Clip& waiting, Clip cheer)
{
    // In place, both states of the pet live in the one clip "real". Otherwise the waiting pet and
    // the cheering one are separate clips on frames 1 and 2, under the same name.
    if (close == Close::InPlace) {
        scene.add("real", beforeAndAfter(seated(waiting), seated(cheer)));
        return;
    }
    scene.add("_animal", seated(waiting)).on(1);
    scene.add("_animal", cheer.solid()).on(2).scaled(petScale).at(seat);
    // A target out of reach keeps a finger that goes on rubbing from cutting the cheer short.
    scene.mark("_target1").on(2);
}

Game makeBath(const Bath& bath, int spotCount, Level& level)
{
    const auto animal = pet(bath.species);
    const auto outline = outlineOf(animal);
    const auto& setting = settings.at(bath.chore);
    const auto spots = spotsOnPet(spotCount, level.random);
    // The chores fall into three kinds: Soap is muddy and in the tub, Brush is only muddy, Shower
    // is only in the tub. The towel and the dryer are neither and get wet patches.
    const bool isSoaping = bath.chore == Chore::Soap;
    const bool isMuddy = isSoaping || bath.chore == Chore::Brush;
    const bool isInTub = isSoaping || bath.chore == Chore::Shower;

    std::vector<Clip> targets;
    Art mess;
    // The patch and its target must use the same index, so it is raised only in the second of the
    // two calls.
    for (int index = 0; const auto spot : spots) {
        const auto patch = isMuddy ? splatOn(outline, spot, mudRadius, level.random)
                                   : (isInTub ? foam(foamRadius, index) : wetPatch(foamRadius)).moved(spot);
        targets.push_back(seated(coverAt(spot, index++, bath.chore, patch, level.random)));
        mess += patch;
    }
    // Soap covers the mud instead of taking it off.
    const auto lastingMud = isSoaping ? mess : Art();

    Scene scene;
    scene.add(toolStand(Stand::Stool, accentOf(level)) + groundFor(bath.chore, accentOf(level)));
    // Mud that lasts is worn by the pet itself, under the targets, and again by the giggling pet
    // below, so that it does not vanish while the pet laughs.
    addPet(scene, bath.close, wearing(animal, isMuddy ? Mood::Glum : Mood::Calm, lastingMud),
        isSoaping ? soapedCheer(animal, spots, bath.close) : petCheer(animal, finery(animal, level)));
    addTargets(scene, targets, seated(giggle(expression(animal, Mood::Happy, lastingMud))));
    if (isSoaping)
        scene.label(1, "soap_bubbles");
    // Added after the pet and the foam, so that both appear to be inside the tub.
    if (isInTub)
        scene.add(tubFront(accentOf(level)));

    // The backdrop changes after each four levels, which is one round of the chores: levels 0 to 3
    // use the first, 4 to 7 the second. The tile is in the pet's units, so the tub, which is drawn
    // in the scene's, is divided by petScale there.
    return rubbingGame(scene, setting.tool(), seated(spots.front()), treatFor(bath.species),
        {
            .name = bath.name,
            .n = spotCount,
            .instruction = setting.instruction,
            .backdrop = setting.backdrops[level.index / 4 % 2],
            .tile = animal.art() + mess + (isInTub ? tub(accentOf(level)).scaled(1 / petScale) : Art()),
            .cast = {bath.species, fmt::format("chore:{}", static_cast<int>(bath.chore))},
        });
}

// Neighbours share neither pet nor chore.
Bath bathOf(const Level& level)
{
    constexpr std::array pets{"pig", "bimble", "elephant", "dog", "bear", "cat", "hippo", "rabbit", "cow", "panda"};
    constexpr std::array fluffyPets{"dog", "cat", "rabbit", "panda"};
    constexpr std::array chores{Chore::Brush, Chore::Soap, Chore::Shower, Chore::Towel};
    constexpr int gamesUntilPairsRepeat = 20;

    // Ten pets and four chores meet again after 20 levels, having made only half of the 40 pairs.
    // The shift by one pet brings the other half: level 0 has the pig, and level 20, with the same
    // chore, has bimble.
    Bath bath{pets[(level.index + level.index / gamesUntilPairsRepeat) % pets.size()], level.cycle(chores)};
    // Must come before the search for a name, since the dog's dryer game is listed under BlowDry.
    if (bath.chore == Chore::Towel && std::ranges::count(fluffyPets, bath.species))
        bath.chore = Chore::BlowDry;
    const auto named = std::ranges::find_if(
        namedBaths, [&](const Bath& other) { return other.species == bath.species && other.chore == bath.chore; });
    if (named != namedBaths.end())
        return *named;
    // In every second round of the pets, guests take the turns that have no name.
    constexpr std::array guests{"fox", "koala", "monkey", "polar-bear", "mouse", "tiger", "sheep", "frog", "lion"};
    // Only the species changes. A chore that became BlowDry for a fluffy pet stays so for its
    // guest.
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
    // The puppy's baths carry their names already, so they skip bathOf and all have 11 spots.
    return {"puppy_bath", [](Level& level) { return makeBath(level.cycle(puppyBaths), 11, level); }};
}

}
