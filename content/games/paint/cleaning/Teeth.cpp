/*
 * Builds the tooth-brushing game around one enlarged pet whose mouth is drawn here. The shapes
 * from teeth() serve as the white teeth, as the stains and as the places of the germs, so all
 * three agree. Everything is placed in stage coordinates around `mouthCentre`. For each dirty
 * tooth a stain and its reaction are built as a pair, and both lists are then numbered in the same
 * order.
 */
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "games/paint/cleaning/Shine.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <algorithm>

// A pet opens wide, and the toothbrush chases the germs off its teeth.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

constexpr double closeUp = 1.8;
constexpr Point feet{-100, 506};
// Lies (506 - 146) / 1.8 = 200 of the pet's own units above its feet, so it has to follow any
// change to `closeUp` or `feet`.
constexpr Point mouthCentre{feet.x, 146};
constexpr Size toothSize{72, 104};
constexpr double gumDepth = 16;
constexpr Color gums = rgb(0xff8fa3);
constexpr Color plaque = rgb(0xd9b23c);

Path opening()
{
    return svgPath("M-140 -98 q60 16 140 8 q80 8 140 -8 q46 -8 44 40 c-6 250 -362 250 -368 0 q-2 -48 44 -40 z")
        .moved(mouthCentre);
}

// Each is rooted in the gum and leans with it.
std::vector<Path> teeth()
{
    const auto tooth = roundedRect(toothSize, 26);
    // Teeth are cut to the opening less the gum's depth, which leaves a band of gum around them.
    const auto insideGums = grow(opening(), -gumDepth);
    std::vector<Path> all;
    for (const auto& right : {tooth.turned(-6).moved({113, -62}), tooth.moved({38, -52}),
             tooth.scaled(0.86).turned(-30).moved({108, 72}), tooth.scaled(0.9).turned(-8).moved({36, 96})}) {
        // Mirrors about the mouth's own axis, so it must come before the move: a tooth at 113 gets
        // a partner at -113. Four shapes give eight teeth, enough for the largest sample.
        for (const double side : {1, -1})
            all.push_back(intersect(right.scaled(side, 1).moved(mouthCentre), insideGums));
    }
    return all;
}

Color muzzleColorOf(const Pet& animal)
{
    // Takes the first visible region of the head that contains the mouth, so that the new jaw
    // matches the fur around it.
    const auto regions = visibleRegions(animal.head);
    const auto isMuzzle = [&](const Region& region) { return contains(region.path, animal.mouth); };
    return std::ranges::find_if(regions, isMuzzle)->color;
}

Art openMouth(Color muzzle)
{
    const auto snout = ellipse(mouthCentre + Point{0, -100}, {250, 150});
    const auto jaw = soften(unite(grow(opening(), 24), snout), 20);
    Art inside = fill(opening(), rgb(0x7d2745)) + oval(mouthCentre + Point{0, 70}, {250, 120}, palette::coral)
        + line(opening(), gums, 2 * gumDepth + 12);
    // Half of the gum line, 2 * 16 + 12 = 44 wide, falls outside and is cut off here. The
    // remaining 22 reach past the teeth's limit of 16, so no dark gap shows between gum and tooth.
    inside = clipped(inside, opening());
    for (const auto& tooth : teeth())
        inside += fill(tooth, palette::white);
    return outlined(jaw, muzzle, muzzle.darker(0.08), 4) + inside + line(opening(), gums.darker(0.08), 10);
}

Art enlarged(const Art& art)
{
    return art.scaled(closeUp).moved(feet);
}

Art bib(Color color)
{
    const auto towel = shape("M-170 236 h340 q70 30 92 144 h-524 q22 -114 92 -144 z", color)
        + stroke("M-226 300 q226 80 452 0", palette::white, 10);
    return clipped(towel.moved({feet.x, 0}), rect(Size{widestStage, stageHeight}));
}

Art germ(Color color)
{
    return fill(star(27, 9, 0.78, 4), color)
        + mirrored(disc({8, -4}, 6.5, palette::white) + disc({8, -3}, 3, palette::ink))
        + stroke("M-6 9 q6 5 12 0", palette::ink, 3);
}

// Thickest along the gum.
Art plaqueOn(const Path& tooth)
{
    const auto centre = tooth.bounds().centre();
    // Upper teeth have their gum above and lower ones below. A tooth centred at y = 94 runs from
    // full plaque at 64 to pale at 124.
    const Point toGum{0, centre.y < mouthCentre.y ? -30 : 30};
    return fill(tooth, linearGradient(centre + toGum, plaque, centre - toGum, plaque.lighter(0.6)));
}

// The germ leaps off, toothpaste froths up, and the pet's eyes laugh.
Clip brushing(Point place, const Art& lodger, const Art& laughingEyes)
{
    // Germs fly outwards from the middle: one 38 to the right of it travels 114 to the right, and
    // one on the left goes left.
    const Point away{(place.x - mouthCentre.x) * 3, 200};
    Clip clip;
    clip.add(giggle(laughingEyes));
    clip.add(foam(44)).at(place).play(motion::popIn(6).wait(14).then(motion::fadeOut(12)));
    clip.add(lodger).during(1, 18).at(place).play(motion::leapBy(away, 240, 17));
    return clip.stopAtEnd();
}

Game makeGame(Level& level)
{
    constexpr std::array pets{"bear", "tiger", "monkey", "lion", "cat", "dog"};
    constexpr std::array germColors{palette::leaf, palette::violet};
    const auto animal = pet(level.cycle(pets));
    const auto mouth = openMouth(muzzleColorOf(animal)) + enlarged(animal.nose);
    const auto portrait = [&](Mood mood) { return enlarged(animal.mouthless(mood)) + mouth; };
    // A strip of the happy portrait, which covers the same strip of the glum one while a reaction
    // plays.
    const auto laughingEyes = clipped(portrait(Mood::Happy), rect({feet.x - 150, -166, 300, 140}));
    const auto dirty = level.random.sample(teeth(), level.ramp(7, 8));

    std::vector<Clip> stains;
    std::vector<Clip> germs;
    Art dirt;
    for (const auto& tooth : dirty) {
        const auto place = tooth.bounds().centre();
        const auto patch = plaqueOn(tooth);
        // The size of `germs` is the index of this tooth. Teeth 0, 2, 4 and 6 get a germ, in
        // alternating colours, and the others an empty picture.
        const auto lodger = germs.size() % 2 ? Art() : germ(germColors[germs.size() / 2 % 2]);
        Clip waiting;
        waiting.add(idling(lodger, germs.size())).at(place);
        stains.push_back(stain(patch, specks(34, level.random, rgb(0x8fa63a)).moved(place)));
        // The stain has to be pushed first, since its bounds set the extent of the waiting look.
        germs.push_back(onFirstTouch(stains.back(), brushing(place, lodger, laughingEyes), waiting));
        dirt += patch + lodger.moved(place);
    }
    Clip beaming = still(portrait(Mood::Happy));
    beaming.add(gleam(opening()));
    beaming.add(glints({290, 150}, 5)).at(mouthCentre);
    Clip after;
    after.add(halo()).at(feet.x, 0).scaled(1.2);
    // Kept apart from the hopping portrait, so the bib stays still while the head moves.
    after.add(bib(accentOf(level)));
    after.add(hopping(beaming, 16));

    Scene scene;
    scene.add(toolStand(Stand::Stool, accentOf(level)));
    scene.add("real", beforeAndAfter(bib(accentOf(level)) + portrait(Mood::Glum), after));
    addNumbered(scene, "_target", stains);
    // Added after the stains, unlike in addTargets, so that germs and froth show over the plaque.
    addNumbered(scene, "obj", germs);
    // The facts name no class, so rubbingGame fills in its default.
    return rubbingGame(scene, toothbrush(), dirty.front().bounds().centre(), "medal",
        {
            .n = static_cast<int>(dirty.size()),
            .instruction = "scrub_teeth",
            .backdrop = Backdrop::Bathroom,
            .tile = portrait(Mood::Calm) + dirt,
            .cast = {std::string("teeth:") + level.cycle(pets)},
        });
}

}

Recipe toothBrushing()
{
    return {"teeth", makeGame};
}

}
