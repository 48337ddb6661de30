/*
 * Builds animals as Pet values and hands them out by name. Small helpers draw ears, tails, muzzles
 * and noses in the shared build's coordinates, where y grows downwards and the ground is at 0, and
 * each maker combines them with its own colours. The makers fill Pet by position: tail, body,
 * head, nose, mouth, lips. One that stops after the nose keeps the default mouth and the split
 * lips. Within a part, whatever is added later covers what came before, so the order of the terms
 * decides what is hidden.
 */
#include "games/cast/Pets.h"

#include "games/cast/Puppy.h"
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Sketch.h"

namespace content {

using namespace sketch;
using palette::ink;

namespace {

constexpr Color pale = rgb(0xfff3df);
constexpr Color rosy = rgb(0xffa9bb);

// Takes the centre of the right ear; the left one is its mirror image. A radius of 46 gives an
// inner disc of about 27. Makers add the ears before the head shape, which then hides their lower
// part.
Art roundEars(Point centre, double radius, Color outside, Color inside)
{
    return mirrored(disc(centre, radius, outside) + disc(centre, radius * 0.58, inside));
}

Art pointedEars(Color outside, Color inside)
{
    return mirrored(fill(roundedPolygon({{30, -405}, {128, -478}, {126, -335}}, 22), outside)
        + fill(roundedPolygon({{58, -398}, {114, -445}, {113, -360}}, 12), inside));
}

// The ear is drawn about the origin and tilted there before it is moved. Turning it after the move
// would swing it to another place.
Art sideEars(Color outside, Color inside)
{
    return mirrored((oval({}, {96, 54}, outside) + oval({}, {62, 28}, inside)).turned(14).moved({146, -338}));
}

Art muzzle(Color color)
{
    return oval({0, -254}, {132, 98}, color);
}

Art buttonNose(Color color)
{
    return fill(roundedPolygon({{-26, -292}, {26, -292}, {0, -260}}, 15), color);
}

// Makers add these to the nose, not to the head, so they lie above the mouth as the nose does.
Art whiskers()
{
    return mirrored(stroke("M84 -262 l66 -12 M84 -248 l62 10", ink.withAlpha(0.45), 4));
}

// Starts near the origin, where a Pet's tail must have its root, and ends at (78, -108). The
// tufted tail and the tiger's dark tip are placed by that end, so move them along if the curve
// changes.
Art longTail(Color color, double width = 26)
{
    return stroke("M0 8 c60 8 84 -30 68 -70 q-10 -30 10 -46", color, width);
}

Art tuftedTail(Color color, Color tuft)
{
    return longTail(color, 14) + oval({80, -112}, {36, 46}, tuft);
}

Art stubTail(Color color)
{
    return disc({44, -6}, 30, color);
}

// `radii` are half extents, whereas the ellipse takes full sizes, hence the doubling. The circles
// sit on the rim and stick out by their own radius: the lion's {138, 112} with 44 reaches up to
// 182 sideways and 156 up and down.
Art puffs(Point centre, Size radii, int count, double radius, Color color)
{
    Path cloud = ellipse(centre, radii * 2);
    for (const auto place : ring(count, centre, radii))
        cloud.add(circle(place, radius));
    // Core and circles are one path with one fill, so a cloud has a single colour and no inner
    // edges.
    return fill(cloud, color);
}

// Markings may run over the edge of the head, as they are cut to its shape. The tiger's stripes
// begin at x = 140, although the head is just 270 wide and so ends at about 135.
Art marked(Color fur, const Art& markings)
{
    return fill(headShape(), fur) + clipped(markings, headShape());
}

// The light colour serves for chest, paws, inner ears and muzzle alike.
Pet bearOf(Color fur, Color light)
{
    return {stubTail(fur), sittingBody(fur, light, light),
        roundEars({96, -402}, 46, fur, light) + fill(headShape(), fur) + muzzle(light), buttonNose(ink)};
}

Pet bear()
{
    return bearOf(rgb(0xbd8354), rgb(0xf3d6ad));
}

Pet polarBear()
{
    // White on snow needs an edge.
    constexpr Color edge = rgb(0xa9b9d9);
    // The rim is put on the finished parts, so it takes in the ears and the paws as well.
    auto bear = bearOf(rgb(0xf4f6fd), rgb(0xdbe4f5));
    bear.body = withRim(bear.body, 4, edge);
    bear.head = withRim(bear.head, 4, edge);
    return bear;
}

Pet koala()
{
    constexpr Color fur = rgb(0xaeb0c4);
    // Nine puffs of radius 20 on a circle of 46 make a ragged ear that reaches 66 from its centre.
    // The lighter disc is laid on top.
    const auto ear = puffs({126, -380}, {46, 46}, 9, 20, fur.darker(0.06)) + disc({128, -378}, 38, rgb(0xf6e3ea));
    return {stubTail(fur), sittingBody(fur, palette::white, fur.lighter()),
        mirrored(ear) + fill(headShape(), fur) + oval({0, -232}, {120, 72}, fur.lighter(0.55)),
        box({-25, -340, 50, 72}, ink.lighter(0.15), 25)};
}

Pet mouse()
{
    constexpr Color fur = rgb(0xc4b8c9);
    return {longTail(rosy, 11), sittingBody(fur, palette::white, rosy),
        roundEars({110, -412}, 70, fur.darker(0.06), rosy) + fill(headShape(), fur) + muzzle(fur.lighter(0.6)),
        buttonNose(palette::coral) + whiskers()};
}

Pet fox()
{
    constexpr Color fur = rgb(0xf5793a);
    // Kept as a path because it is used twice: filled with fur, and as the clip that cuts the pale
    // disc down to the tip of the tail.
    const auto brush = svgPath("M-6 24 C70 34 116 -40 84 -140 C30 -110 20 -60 -6 -30 z");
    // Begins at x = -1 rather than 0, so that the two mirrored halves overlap in the middle and
    // leave no seam.
    const auto cheeks = mirrored(shape("M-1 -280 C30 -270 70 -320 140 -300 V-180 H-1 z", pale));
    return {fill(brush, fur) + clipped(disc({86, -132}, 50, pale), brush), sittingBody(fur, pale, ink.lighter(0.15)),
        pointedEars(fur, pale) + marked(fur, cheeks), buttonNose(ink)};
}

Pet frog()
{
    constexpr Color skin = rgb(0x6fcf58);
    constexpr Color belly = rgb(0xe4f7b0);
    // A frog has neither tail nor nose, so both places stay empty, yet they must be written out
    // for the mouth and lips to land in the right members. The head is built from its own ovals
    // instead of the common head shape: two discs for the bulging eyes and a broad oval, 304 wide.
    return {{}, sittingBody(skin, belly, skin.lighter(0.2)),
        mirrored(disc({62, -332}, 60, skin)) + oval({0, -266}, {304, 156}, skin) + oval({0, -222}, {200, 66}, belly)
            + mirrored(disc({58, -326}, 39, belly) + oval({94, -276}, {42, 28}, rosy.lighter())),
        {}, {0, -256}, Lips::Wide};
}

Pet panda()
{
    constexpr Color dark = rgb(0x625a72);
    // Tilted about its own middle first, then moved to lie around Pet::rightEye at (56, -322).
    const auto patches = mirrored(oval({}, {72, 90}, dark.lighter(0.34)).turned(-22).moved({60, -318}));
    return {stubTail(palette::white), sittingBody(dark, palette::white, dark.lighter(0.25)),
        roundEars({96, -402}, 46, dark, dark.lighter(0.2)) + outlined(headShape(), palette::white, rgb(0xdcd8e6), 3)
            + patches,
        buttonNose(ink)};
}

Pet cat()
{
    constexpr Color fur = rgb(0xaeb2c8);
    // Short strokes from the crown down the forehead. They pass through `marked`, so ends that
    // stick out above the head are cut off.
    const auto stripes = stroke("M0 -416 v44 M-32 -414 l5 32 M32 -414 l-5 32", fur.darker(0.22), 12);
    return {longTail(fur.darker(0.12)), sittingBody(fur, palette::white, palette::white),
        pointedEars(fur, rosy) + marked(fur, stripes) + muzzle(palette::white), buttonNose(rosy) + whiskers()};
}

Pet tiger()
{
    constexpr Color fur = rgb(0xff9d3f);
    constexpr Color dark = rgb(0x6b4232);
    // The last two figures touch the middle line and are halves: the first runs from (0, -412) out
    // to x = 46 and back to (0, -392), and its mirror image completes a diamond 92 wide.
    const auto stripes = mirrored(shape("M140 -335 l-50 14 l54 14 z M124 -382 l-44 26 l54 0 z M0 -412 l46 8 l-46 12 z "
                                        "M0 -384 l30 7 l-30 10 z",
        dark));
    // Nothing clips these to the body, so their coordinates must keep them on it.
    const auto flanks = mirrored(stroke("M140 -84 l-24 8 M142 -58 l-24 4 M92 -160 l-24 6 M98 -134 l-22 4", dark, 9));
    return {longTail(fur) + disc({78, -108}, 14, dark), sittingBody(fur, pale, pale) + flanks,
        roundEars({96, -400}, 40, fur, pale) + marked(fur, stripes) + muzzle(pale),
        buttonNose(rgb(0xe8697d)) + whiskers()};
}

Pet lion()
{
    constexpr Color fur = rgb(0xffc85c);
    constexpr Color mane = rgb(0xd9772f);
    // The mane comes first and the ears lie on it; the head then covers the middle of the mane and
    // the foot of the ears.
    return {tuftedTail(fur, mane), sittingBody(fur, pale, pale),
        puffs({0, -314}, {138, 112}, 13, 44, mane) + roundEars({94, -398}, 32, fur, pale) + fill(headShape(), fur)
            + muzzle(pale),
        buttonNose(palette::brown)};
}

Pet pig()
{
    constexpr Color skin = rgb(0xffb6c4);
    constexpr Color deep = rgb(0xf78ba4);
    // The ears are added after the head, unlike those of most others here, so they flop over its
    // front. The snout is 58 high around y = -280 and reaches down to -251. It would cover a mouth
    // at the default -254, so the mouth is lowered to -242.
    return {stroke("M20 0 q44 4 52 -22 q2 -20 -14 -16 q-12 14 10 24 q14 2 22 -10", deep, 10),
        sittingBody(skin, skin.lighter(0.45), deep),
        fill(headShape(), skin) + mirrored(shape("M52 -412 q50 -44 100 -18 q14 40 -6 84 q-60 -8 -94 -66 z", deep)),
        oval({0, -280}, {84, 58}, deep) + mirrored(oval({16, -280}, {13, 22}, deep.darker(0.35))), {0, -242}};
}

Pet hippo()
{
    constexpr Color skin = rgb(0xa9a0dc);
    constexpr Color light = rgb(0xcfc8f2);
    // Scaling about the origin makes the tail smaller but keeps its root in place. The muzzle box
    // is 116 high with corners of 58, so its ends are half circles.
    return {tuftedTail(skin, skin.darker()).scaled(0.8), sittingBody(skin, light, light),
        roundEars({88, -412}, 30, skin, rosy) + fill(headShape(), skin) + box({-122, -298, 244, 116}, light, 58),
        mirrored(oval({40, -276}, {14, 10}, skin.darker(0.12))), {0, -242}, Lips::Wide};
}

Pet elephant()
{
    constexpr Color skin = rgb(0x9dbbdc);
    // Runs from (0, -300) down and to the right, then curls up to (118, -282), where an oval forms
    // the tip. On its way it passes close to (0, -254), the default mouth. As part of the nose it
    // would cover that mouth, which is why the mouth moves to (-30, -236), beside the trunk.
    constexpr auto trunk = "M0 -300 c-6 66 40 84 82 70 q34 -12 36 -52";
    const auto trunkSkin = skin.darker(0.13);
    const auto ear = oval({142, -318}, {136, 190}, skin.darker(0.08)) + oval({146, -316}, {92, 138}, rosy.lighter());
    return {tuftedTail(skin, skin.darker()).scaled(0.8), sittingBody(skin, skin.lighter(0.45), skin.lighter(0.45)),
        mirrored(ear) + fill(headShape(), skin),
        stroke(trunk, trunkSkin, 44) + oval({118, -290}, {30, 18}, trunkSkin.darker())
            + stroke("M-10 -294 h20 M-7 -274 l21 -6 M4 -252 l18 -12", trunkSkin.darker(), 4),
        {-30, -236}};
}

Pet cow()
{
    constexpr Color hide = rgb(0xfffaf2);
    constexpr Color patch = rgb(0xa9714b);
    const auto horns = mirrored(shape("M44 -408 q34 -16 34 -54 q34 34 8 74 z", rgb(0xf5d488)));
    // The patches differ from side to side, so they are not mirrored. `marked` trims them to the
    // head, whereas those on the body are placed to fit.
    const auto patches = oval({-84, -366}, {130, 136}, patch.lighter(0.12)) + disc({116, -382}, 44, patch);
    return {tuftedTail(hide.darker(0.08), patch),
        sittingBody(hide, hide, patch) + oval({116, -80}, {48, 58}, patch) + oval({-58, -146}, {54, 48}, patch),
        horns + sideEars(patch, rosy) + marked(hide, patches) + oval({0, -244}, {176, 104}, rosy.lighter()),
        mirrored(oval({32, -270}, {14, 10}, rosy.darker(0.2))), {0, -246}, Lips::Wide};
}

Pet sheep()
{
    constexpr Color skin = rgb(0xf6d3b8);
    constexpr Color wool = palette::white;
    // Fleece and fringe each get a thin rim, since they are white and the body beneath is nearly
    // so. The fringe is added after the head in order to fall over the forehead.
    const auto fleece = puffs({0, -150}, {72, 50}, 9, 34, wool);
    const auto fringe = puffs({0, -402}, {70, 18}, 8, 30, wool);
    return {stubTail(wool), sittingBody(rgb(0xf7f2ee), wool, skin.darker(0.2)) + withRim(fleece, 3, rgb(0xe2dbe0)),
        sideEars(skin, rosy) + fill(headShape(), skin) + withRim(fringe, 3, rgb(0xe2dbe0)), buttonNose(rgb(0xe8899a))};
}

Pet rabbit()
{
    constexpr Color fur = rgb(0xe6cdb8);
    // The ear is 166 long around y = -452, so its lower end comes to about -372. That is below the
    // crown at -418, and the head drawn afterwards hides the join.
    const auto ear = (oval({}, {68, 166}, fur) + oval({}, {36, 122}, rosy)).turned(16).moved({66, -452});
    return {stubTail(palette::white), sittingBody(fur, palette::white, palette::white),
        mirrored(ear) + fill(headShape(), fur) + muzzle(palette::white), buttonNose(rosy) + whiskers()};
}

Pet monkey()
{
    constexpr Color fur = rgb(0x9a6543);
    constexpr Color skin = rgb(0xffdcb4);
    // The two discs reach past the middle line (48 - 58 = -10) and overlap each other and the
    // broad oval, so together they read as one light face.
    return {longTail(fur, 18), sittingBody(fur, skin, skin),
        roundEars({140, -310}, 42, fur, skin) + fill(headShape(), fur) + mirrored(disc({48, -322}, 58, skin))
            + oval({0, -256}, {216, 116}, skin),
        mirrored(oval({10, -280}, {10, 13}, fur.darker())), {0, -252}, Lips::Wide};
}

Pet bimble()
{
    constexpr Color fur = rgb(0xb497ff);
    constexpr Color light = rgb(0xe6dbff);
    const auto feeler = stroke("M40 -410 q4 -40 34 -56", fur.darker(0.15), 10) + disc({78, -470}, 20, palette::sun);
    // The head is a cloud in place of the common shape. It reaches up to 118 + 27 = 145 sideways
    // and 94 + 27 = 121 up and down, a little more than half of Pet::headSize, so it covers the
    // usual head area. The feelers go beneath it to hide their feet.
    return {tuftedTail(fur, palette::sun), sittingBody(fur, light, light),
        mirrored(feeler) + puffs(Pet::headCentre, {118, 94}, 16, 27, fur) + muzzle(light),
        oval({0, -280}, {42, 30}, palette::coral)};
}

// The table below needs makers without parameters, so this one fixes the three colours.
Pet greyDog()
{
    return dog(rgb(0xd9dbe8), rgb(0x77738f), palette::sky);
}

}

Pet pet(const std::string& species)
{
    // The table is built on the first call and holds functions, not pictures, so each call draws
    // its pet anew. A new species needs a maker and an entry here.
    static const std::map<std::string, Pet (*)()> makers{{"bear", bear}, {"bimble", bimble}, {"cat", cat}, {"cow", cow},
        {"dog", greyDog}, {"elephant", elephant}, {"fox", fox}, {"frog", frog}, {"hippo", hippo}, {"koala", koala},
        {"lion", lion}, {"monkey", monkey}, {"mouse", mouse}, {"panda", panda}, {"pig", pig}, {"polar-bear", polarBear},
        {"puppy", puppy}, {"rabbit", rabbit}, {"sheep", sheep}, {"tiger", tiger}};
    return makers.at(species)();
}

}
