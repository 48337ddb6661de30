/*
 * Draws a second set of animals in the shared build of Pet, one function for each. The members are
 * named, so one that is left out keeps its default: koala and frog have no tail, and every animal
 * here keeps the default mouth and the split lips. That ties the muzzles and snouts to a mouth at
 * (0, -254). In each part the later layers cover the earlier ones.
 */
#include "games/cast/Zoo.h"

#include "kit/ArtOperations.h"
#include "kit/Sketch.h"

namespace content::zoo {

using namespace sketch;

namespace {

constexpr Color pale = rgb(0xfff1da);
constexpr Color rosy = rgb(0xffb3c1);
constexpr Color soot = rgb(0x524a63);

Art roundEars(Point centre, double radius, Color fur, Color inside)
{
    return mirrored(disc(centre, radius, fur) + disc(centre, radius * 0.6, inside));
}

Art sideEars(Color fur)
{
    // The inner oval is shifted 6 outwards before the ear is tilted and moved, so the shift
    // follows the tilt.
    return mirrored((oval({}, {96, 50}, fur) + oval({6, 0}, {60, 26}, rosy)).turned(14).moved({146, -346}));
}

Art muzzle(Color color)
{
    return oval({0, -252}, {144, 106}, color);
}

// The height follows the width, 50 giving 32. The highlight keeps its place and its height of 7,
// and only its width changes with the nose.
Art buttonNose(double width = 50, Color color = palette::ink)
{
    return oval({0, -283}, {width, width * 0.64}, color)
        + oval({-6, -289}, {width * 0.3, 7}, palette::white.withAlpha(0.6));
}

// `apart` is the distance from the middle line, so 11 puts the two centres 22 from each other.
Art nostrils(double apart, Color color)
{
    return mirrored(oval({apart, -282}, {14, 19}, color));
}

Art whiskers()
{
    return mirrored(stroke("M84 -268 l72 -12 M84 -254 l70 10", palette::ink.withAlpha(0.45), 3.5));
}

// `around` is the full size of the ellipse, not its radii. The circles are spaced along its
// outline and stick out by their radius, and a single fill joins them to the core.
Art puffs(Size around, int count, double radius, Point centre, Color color)
{
    auto path = ellipse(centre, around);
    for (auto const place : evenlySpaced(ellipse(centre, around), count))
        path.add(circle(place, radius));
    return fill(path, color);
}

// Lets a marking run over the edge of the head; the excess is cut off.
Art onHead(Art const& marking)
{
    return clipped(marking, headShape());
}

Art tuftedTail(Color fur, Color tuft)
{
    // The tail ends at (62, -76), and the tuft, which spans -116 to -68, covers that end.
    return stroke("M0 6 C50 6 66 -30 62 -76", fur, 14) + oval({61, -92}, {34, 48}, tuft);
}

Art stubbyTail(Color fur)
{
    return disc({40, 0}, 26, fur);
}

Pet bearOf(Color fur, Color light)
{
    return {
        .tail = stubbyTail(fur.darker(0.09)),
        .body = sittingBody(fur, light, light),
        .head = roundEars({98, -400}, 46, fur.darker(0.06), light) + fill(headShape(), fur) + muzzle(light),
        .nose = buttonNose(),
    };
}

}

Pet bear()
{
    return bearOf(rgb(0xb87c50), rgb(0xf0cfa0));
}

Pet polarBear()
{
    auto bear = bearOf(rgb(0xf4f6fd), rgb(0xdbe4f5));
    // White on snow needs an edge.
    constexpr Color edge = rgb(0xa9b9d9);
    // Both parts are rimmed once complete, so ears and paws are included.
    bear.body = withRim(bear.body, 4, edge);
    bear.head = withRim(bear.head, 4, edge);
    return bear;
}

Pet panda()
{
    // The turn applies to the dark oval alone. The white one stays upright on Pet::rightEye, and
    // mirroring gives the left eye the same pair.
    auto const patch
        = oval({}, {72, 88}, soot).turned(-22).moved({60, -318}) + oval(Pet::rightEye, {48, 54}, palette::white);
    return {
        .tail = stubbyTail(palette::white),
        .body = sittingBody(soot, palette::white, soot.lighter(0.2)),
        .head = roundEars({98, -400}, 46, soot, soot.darker()) + fill(headShape(), palette::white) + mirrored(patch),
        .nose = buttonNose(),
    };
}

Pet koala()
{
    constexpr Color fur = rgb(0xaeb0c4);
    // The puffs circle a disc 92 across and reach 66 from its centre. The head is drawn over the
    // inner side of the ear.
    auto const ear = puffs({92, 92}, 9, 20, {126, -380}, fur.darker(0.06)) + disc({128, -378}, 38, rgb(0xf6e3ea));
    return {
        .body = sittingBody(fur, palette::white, fur.lighter()),
        .head = mirrored(ear) + fill(headShape(), fur) + oval({0, -232}, {120, 72}, fur.lighter(0.55)),
        .nose = box({-25, -340, 50, 72}, soot, 25) + oval({-8, -322}, {10, 18}, palette::white.withAlpha(0.4)),
    };
}

Pet mouse()
{
    constexpr Color fur = rgb(0xc4b8c9);
    return {
        .tail = stroke("M0 10 C80 20 90 -40 62 -60 C40 -80 60 -120 84 -116", rosy, 11),
        .body = sittingBody(fur, palette::white, rosy),
        .head = roundEars({110, -412}, 70, fur.darker(0.06), rosy) + fill(headShape(), fur) + muzzle(fur.lighter(0.6))
            + whiskers(),
        .nose = buttonNose(38, palette::coral),
    };
}

Pet monkey()
{
    constexpr Color fur = rgb(0x9c633c);
    constexpr Color skin = rgb(0xffd9ac);
    return {
        .tail = stroke("M0 8 C90 14 96 -70 70 -104 C44 -132 22 -96 48 -84", fur, 18),
        .body = sittingBody(fur, skin, skin),
        .head = layered({roundEars({136, -312}, 42, fur, skin), fill(headShape(), fur),
            stroke("M0 -414 q-4 -22 -20 -28 M2 -414 q4 -24 22 -28", fur, 11),
            mirrored(oval({48, -326}, {110, 116}, skin)), oval({0, -256}, {220, 116}, skin)}),
        .nose = nostrils(11, fur).scaled(0.8, 1),
    };
}

Pet lion()
{
    constexpr Color fur = rgb(0xffc556);
    constexpr Color mane = rgb(0xdd7a2e);
    return {
        .tail = tuftedTail(fur, mane),
        .body = sittingBody(fur, pale, pale),
        .head = layered({puffs({290, 250}, 13, 40, {0, -322}, mane), roundEars({96, -402}, 34, fur, mane.lighter()),
            fill(headShape(), fur), muzzle(pale)}),
        .nose = buttonNose(50, palette::brown.darker()),
    };
}

Pet tiger()
{
    constexpr Color fur = rgb(0xff9a3d);
    // Drawn for the right half. The bars start on the middle line, so H30 becomes a bar 60 wide
    // once mirrored. The side stripes begin at 140, outside the head, and `onHead` trims them.
    auto const stripes = shape("M140 -336 L92 -322 L140 -310 z M140 -300 L106 -296 L140 -280 z", soot)
        + stroke("M0 -400 H30 M0 -376 H18 M0 -418 V-366", soot, 10);
    return {
        .tail = tuftedTail(fur, soot),
        .body = sittingBody(fur, pale, pale) + mirrored(stroke("M138 -84 l-26 4 M140 -60 l-24 0", soot, 9)),
        .head = layered({roundEars({98, -400}, 40, fur.darker(0.06), pale), fill(headShape(), fur),
            onHead(mirrored(stripes)), muzzle(pale)}),
        .nose = buttonNose(46, palette::coral.darker(0.1)),
    };
}

Pet fox()
{
    constexpr Color fur = rgb(0xf5793a);
    // One path for two uses: it is filled with fur and also clips the pale tip.
    auto const brush = svgPath("M-6 24 C70 34 116 -40 84 -140 C30 -110 20 -60 -6 -30 z");
    auto const ear = fill(roundedPolygon({{34, -406}, {124, -492}, {126, -346}}, 16), fur.darker(0.06))
        + fill(roundedPolygon({{64, -402}, {110, -452}, {110, -376}}, 8), pale);
    return {
        .tail = fill(brush, fur) + clipped(disc({86, -132}, 50, pale), brush),
        .body = sittingBody(fur, pale, soot),
        .head = mirrored(ear) + fill(headShape(), fur)
            + onHead(mirrored(shape("M-1 -280 C30 -270 70 -320 140 -300 V-180 H-1 z", pale))),
        .nose = buttonNose(40),
    };
}

Pet pig()
{
    constexpr Color skin = rgb(0xffb0c0);
    return {
        .tail = stroke("M10 0 C70 10 84 -44 60 -44 C36 -44 56 6 88 -20", skin.darker(0.12), 10),
        .body = sittingBody(skin, skin.lighter(0.5), skin.darker(0.15)),
        .head = mirrored(fill(roundedPolygon({{46, -408}, {142, -456}, {124, -346}}, 24), skin.darker(0.12)))
            + fill(headShape(), skin),
        .nose = oval({0, -288}, {78, 50}, rgb(0xff86a2)) + nostrils(15, rgb(0xb8456a)).moved({0, -6}),
    };
}

Pet cow()
{
    constexpr Color hide = rgb(0xfffcf6);
    constexpr Color spots = rgb(0xb07a52);
    // The spots on body and face are not mirrored, which keeps the hide irregular. The one on the
    // face spans x = 20 to 144 and is trimmed by `onHead`; the pink muzzle goes over it.
    return {
        .tail = tuftedTail(hide.darker(0.09), spots),
        .body = sittingBody(hide, hide, soot) + oval({108, -84}, {56, 66}, spots) + oval({-112, -66}, {48, 54}, spots),
        .head = layered(
            {sideEars(spots), mirrored(shape("M50 -408 Q78 -426 76 -462 Q116 -428 92 -388 z", palette::sun.lighter())),
                fill(headShape(), hide), onHead(oval({82, -356}, {124, 140}, spots.lighter(0.15))),
                oval({0, -248}, {190, 110}, rosy)}),
        .nose = nostrils(30, rosy.darker(0.3)).moved({0, 3}),
    };
}

Pet sheep()
{
    constexpr Color skin = rgb(0xf3cfae);
    constexpr Color wool = rgb(0xfffcf6);
    return {
        .tail = stubbyTail(wool),
        .body = puffs({220, 160}, 12, 32, {0, -116}, wool.darker(0.07)) + sittingBody(wool, wool, soot),
        .head = sideEars(skin.darker(0.08)) + fill(headShape(), skin) + puffs({170, 44}, 9, 29, {0, -408}, wool),
        .nose = buttonNose(34, palette::coral),
    };
}

Pet hippo()
{
    constexpr Color skin = rgb(0xab9be0);
    return {
        .tail = stubbyTail(skin.darker(0.09)),
        .body = sittingBody(skin, skin.lighter(0.4), skin.lighter(0.25)),
        .head = roundEars({88, -412}, 28, skin.darker(0.06), rosy) + fill(headShape(), skin)
            + box({-140, -298, 280, 116}, skin.lighter(0.3), 58),
        .nose = nostrils(58, skin.darker(0.3)).moved({0, 4}),
    };
}

Pet frog()
{
    constexpr Color skin = rgb(0x6fcf58);
    constexpr Color belly = rgb(0xe4f7b0);
    return {
        .body = sittingBody(skin, belly, skin.lighter(0.2)),
        .head = layered({mirrored(disc({62, -332}, 60, skin)), oval({0, -266}, {304, 156}, skin),
            oval({0, -228}, {210, 76}, belly), mirrored(disc({58, -326}, 39, palette::white))}),
        .nose = mirrored(disc({12, -282}, 4, skin.darker(0.4))),
    };
}

}
