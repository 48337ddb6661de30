/*
 * Holds the table of roles a child can dress up as, in two lists, and finds an outfit by the name
 * of its role. A role ties that name to a backdrop, a picture of the vocabulary and a list of
 * garments. Each list is built the first time it is asked for and then handed out by reference, so
 * what `outfitOf` returns stays valid until the program ends. The garments can be listed with the
 * most telling first, because their art is sorted into layers when the child is drawn; sleeves
 * alone follow the order of the list.
 */
#include "games/cast/Outfits.h"

#include "games/cast/Hats.h"
#include "games/cast/Wardrobe.h"
#include "kit/Lettering.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::kid {

using namespace palette;
using enum Backdrop;

namespace {

constexpr Color navy = rgb(0x35508f);
constexpr Color denim = rgb(0x4a86d8);
constexpr Color charcoal = rgb(0x4d4763);
constexpr Color khaki = rgb(0xd3b273);
constexpr Color straw = rgb(0xf5d271);
constexpr Color teal = rgb(0x35c4b5);

// By its lower left end.
Garment wielding(const Art& tool)
{
    // The pair is the point of the picture that the fist grips, as parts of its width and height
    // from the upper left corner: 0.84 of the way down is near the bottom.
    return holding(tool, {0.16, 0.84});
}

// Gripped near the middle of the top edge, so that the thing hangs down from the fist, as a
// suitcase or a watering can does.
Garment carrying(std::string_view name, double side = 120)
{
    return holding(picture(name, side), {0.45, 0.04});
}

// Gripped close to the bottom edge, so that the thing stands up above the fist.
Garment showing(std::string_view name, double side = 110)
{
    return holding(picture(name, side), {0.3, 0.94});
}

// Centred on the origin, with each bar reaching 12 either way.
Art cross(Color color)
{
    return sketch::stroke("M-12 0 H12 M0 -12 V12", color, 10);
}

// The spots are in the child's own units, because `with` adds a detail without moving it. The
// first, at -228, is on the chest, 34 below the shoulder; those from -160 to -112 lie about the
// hips.
Art paintSpots()
{
    using sketch::disc;
    return disc({-16, -228}, 10, coral) + disc({16, -212}, 8, leaf) + disc({-48, -128}, 11, sky)
        + disc({48, -112}, 10, violet) + disc({48, -160}, 7, orange);
}

// A name is the key for `outfitOf`, so a change to it must be made wherever the role is asked for.
// It should also be unique across both lists, as the first match is taken.
std::vector<Role> makeTrades()
{
    // Shared by the cap and the badge of the police officer, so that the two match.
    const auto star = plumpStar(20);
    // The values follow the order of the fields in `Role`: name, place, emblem, outfit. Where a
    // picture is flipped, that happens before it is put in the hand, since the grip is measured on
    // the picture as it is handed over. A detail given to `with` goes on top of that garment and
    // shares its layer, so whatever is worn in a higher layer can still cover it.
    return {
        {"cook", Kitchen, "soup",
            {chefHat(), jacket(white, red), showing("whisk", 130), trousers(charcoal), shoes(red), neckerchief(red)}},
        {"firefighter", Town, "fire-engine",
            {fireHelmet(), jacket(red, sun).with(brightBands(sun)), carrying("fire-extinguisher", 130), boots(charcoal),
                trousers(navy)}},
        {"farmer", Farm, "tractor",
            {brimmedHat(straw, red), dungarees(denim), boots(leaf), stripedShirt(red, coral.lighter()),
                showing("carrot")}},
        {"doctor", Lab, "ambulance",
            {coat(white, sky), stethoscope(), carrying("first-aid-kit"), headMirror(), trousers(sky), shoes(teal)}},
        {"astronaut", Space, "rocket",
            {spaceHelmet(), shirt(white).with(chestPrint(picture("planet"))), boots(orange), trousers(white),
                airTanks(sky)}},
        {"builder", BuildingSite, "crane",
            {hardHat(sun), vest(orange, cream), wielding(picture("hammer", 130).flipped()), boots(brown),
                trousers(denim), tools(brown)}},
        {"police-officer", Town, "police-car",
            {peakedCap(navy, star), jacket(denim, sun).with(chestBadge(star)), trousers(navy), shoes(charcoal),
                carrying("traffic-cone", 100)}},
        {"artist", Playroom, "painting",
            {beret(red), apron(cream).with(paintSpots()), showing("palette"), stripedShirt(white, navy),
                trousers(violet), shoes(sun)}},
        {"diver", Beach, "octopus",
            {goggles(sun), flippers(sun), shirt(navy).with(chestPrint(picture("tropical-fish"))), airTanks(sun),
                trousers(navy)}},
        {"gardener", Garden, "sunflower",
            {brimmedHat(leaf.lighter(), pink), apron(leaf), carrying("watering-can", 130), boots(coral), shirt(sun),
                trousers(brown)}},
        {"pilot", Meadow, "airplane",
            {peakedCap(white, picture("airplane")), coat(navy, white).with(necktie(red)), carrying("suitcase", 140),
                trousers(navy), shoes(charcoal)}},
        {"dancer", Stage, "swan",
            {tutu(pink), crown(), shirt(violet.lighter(), Sleeves::Short), shoes(pink, pink),
                holding(picture("bouquet", 130).flipped(), {0.2, 0.78})}},
        {"mail-carrier", Town, "mailbox",
            {cap(denim, picture("letter")), jacket(sky, sun), satchel(brown), shorts(navy), shoes(red),
                showing("letter", 96)}},
        {"scientist", Lab, "microscope",
            {goggles(leaf), coat(white, violet), showing("flask"), trousers(violet), shoes(orange), bowTie(coral)}},
        {"soccer-player", Meadow, "goal",
            {shirt(red, Sleeves::Short).with(chestPrint(lettering("7", 50, white))), shorts(white), shoes(sky),
                showing("soccer-ball", 96), headband(sun)}},
        {"captain", Beach, "anchor",
            {peakedCap(white, picture("anchor")), stripedShirt(white, denim), carrying("life-ring"), trousers(navy),
                boots(sun), neckerchief(red)}},
        {"mechanic", Workshop, "car",
            {cap(charcoal, picture("gear")), dungarees(teal), wielding(picture("wrench", 110).flipped()), shirt(orange),
                boots(charcoal), tools(red)}},
        {"ranger", Savanna, "giraffe",
            {brimmedHat(khaki, brown), jacket(khaki, brown), showing("camera", 96), shorts(leaf.darker()), boots(brown),
                neckerchief(orange)}},
        {"shopkeeper", Shop, "shopping-cart",
            {apron(coral), cap(leaf, picture("apple")), carrying("basket"), stripedShirt(white, leaf), trousers(denim),
                shoes(brown)}},
        {"musician", Stage, "drum",
            {bandHat(red), jacket(red, sun), holding(picture("trumpet", 140), {0.35, 0.6}), trousers(white),
                boots(charcoal), bowTie(sun)}},
        {"beekeeper", Garden, "bee",
            {beeVeil(), jacket(cream, sun).with(chestBadge(picture("bee"))), showing("honey", 96), trousers(cream),
                boots(sun)}},
        {"racing-driver", Desert, "racing-car",
            {racingHelmet(red), shirt(red).with(chestPrint(picture("lightning"))), showing("trophy"), trousers(red),
                boots(white), medal()}},
        {"vet", Farm, "dog",
            {clothCap(teal, cross(white)), shirt(teal, Sleeves::Short), stethoscope(), showing("rabbit"),
                trousers(teal), shoes(pink)}},
        {"teacher", Playroom, "abacus",
            {glasses(red), coat(leaf, cream), showing("books"), trousers(brown), shoes(navy), bowTie(sun)}},
    };
}

// Laid out like the trades. The cape shows that the place in the list doesn't set the layer: it
// comes fourth for the magician and first for the hero, yet `worn` puts it at the same depth for
// both.
std::vector<Role> makeFancyDress()
{
    return {
        {"clown", Fair, "circus-tent",
            {pointedHat(sky, sun), stripedShirt(sun, coral), trousers(leaf), ruff(violet), boots(red), clownNose()}},
        {"magician", Fair, "rabbit",
            {topHat(charcoal, red), jacket(violet, sun), wielding(picture("magic-wand", 130)), cape(red),
                trousers(charcoal), shoes(sun)}},
        {"fairy", Fair, "carousel-horse",
            {crown(), wings(sky.lighter()), tutu(violet.lighter()), shirt(pink, Sleeves::Short), shoes(violet),
                wielding(picture("magic-wand", 130))}},
        {"pirate", Fair, "map",
            {pirateHat(), stripedShirt(white, red), showing("parrot", 130), trousers(navy), boots(brown),
                neckerchief(sun)}},
        {"hero", Fair, "ferris-wheel",
            {cape(orange), shirt(violet).with(chestPrint(plumpStar(30))), eyeMask(teal), trousers(violet),
                boots(teal)}},
    };
}

}

const std::vector<Role>& trades()
{
    // Built on the first call and kept, so later calls cost nothing and references into the list
    // stay good. Waiting for that call also means that nothing here runs before `main` unless
    // something else asks for it that early.
    static const auto roles = makeTrades();
    return roles;
}

// Kept the same way as the trades but apart from them, so that a caller can offer either list
// alone.
const std::vector<Role>& fancyDress()
{
    static const auto roles = makeFancyDress();
    return roles;
}

// Gives a reference into the kept list. Whoever wants to change the outfit has to copy it first,
// as `Onlooker::ofChild` does to empty the hands.
const Outfit& outfitOf(std::string_view name)
{
    // Naming both lists here builds both, even if the role turns up in the first. Pointers let one
    // loop walk them without copying a list; the trades are searched first.
    for (const auto* roles : {&trades(), &fancyDress()}) {
        for (const auto& role : *roles) {
            if (role.name == name)
                return role.outfit;
        }
    }
    // A reference must refer to some outfit, so there is no empty answer to give. Names are
    // compared exactly, so "Cook" ends up here although "cook" is found.
    throw std::runtime_error("there is no outfit for a " + std::string(name));
}

}
