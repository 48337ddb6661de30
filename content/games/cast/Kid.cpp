/*
 * Draws a child from its skin, hair and outfit, as still art or as clips that blink or hop. Each
 * figure is stacked in the same order: back garments and hanging hair, the arms, then trunk,
 * clothes and head, and last the thing in hand with a fist over it. `standing` joins these steps
 * into one picture, while `rejoicing` keeps them apart so that the arms can turn between the
 * others. Garment art is sorted by `Worn` when drawn, but sleeves go on in the order of the
 * outfit, so that order matters where two garments have sleeves.
 */
#include "games/cast/Kid.h"

#include "kit/ArtOperations.h"
#include "kit/PathOperations.h"
#include "kit/Sketch.h"

#include <algorithm>

namespace content::kid {

using namespace sketch;

namespace {

constexpr Color lips = rgb(0x8f2d45);
constexpr Color underShorts = rgb(0x7f8fc4);

// The darker edge keeps fair skin apart from a pale floor or wall.
Art skinOf(const Kid& kid, const Path& path)
{
    return line(path, kid.skin.darker(0.16), 5) + fill(path, kid.skin);
}

// Spreads the circles evenly over the arc with one on each end: 9 curls from 175 to 365 degrees
// lie 23.75 degrees apart. There must be at least two, since a count of 1 would divide zero by
// zero.
Art curls(double radius, double fromDegrees, double toDegrees, int count, double size, Color color)
{
    Path path;
    for (int index = 0; index < count; ++index)
        path.add(circle(polar(radius, fromDegrees + (toDegrees - fromDegrees) * index / (count - 1)), size));
    return fill(path, color);
}

// Hair and face are drawn about the middle of the head.

Art hairBehind(const Kid& kid)
{
    const auto color = kid.hairColor;
    const auto band = kid.shirt.darker(0.1);
    switch (kid.hair) {
    case Hair::Pigtails:
        return mirrored(
            shape("M92 -34 C150 -60 168 10 146 62 C118 50 104 20 92 -4 z", color) + disc({104, -26}, 12, band));
    case Hair::Curly:
        return curls(88, 175, 365, 9, 27, color);
    case Hair::Bob:
        return shape("M-112 -10 C-116 -130 116 -130 112 -10 L116 58 Q112 84 80 84 H-80 Q-112 84 -116 58 z", color);
    case Hair::Puffs:
        return mirrored(curls(22, 0, 308, 7, 21, color).moved({112, -44}) + disc({112, -44}, 24, color));
    case Hair::Braids:
        return mirrored(repeated(oval({98, 42}, {32, 34}, color), 3, {5, 23}) + oval({113, 122}, {22, 30}, color)
            + box({99, 101, 24, 10}, band, 5));
    case Hair::Long:
        return shape(
            "M-108 -10 C-112 -130 112 -130 108 -10 C112 40 132 80 112 126 Q0 150 -112 126 C-132 80 -112 40 -108 -10 z",
            color);
    // These two styles have nothing that hangs behind the head, so they give empty art.
    case Hair::Short:
    case Hair::Tousled:
        break;
    }
    return {};
}

// The outer edge over the crown is the same for all styles. A style supplies just the hairline,
// which must start from (100, 4), where that edge ends, and come back to (-100, 4) to close the
// shape.
Art fringe(const Kid& kid)
{
    const auto from = [&](const std::string& hairline) {
        return shape("M-100 4 C-112 -74 -58 -102 0 -102 C58 -102 112 -74 100 4 " + hairline + " z", kid.hairColor);
    };
    switch (kid.hair) {
    case Hair::Short:
        return from("Q84 -12 80 -44 C40 -26 -24 -32 -56 -54 Q-72 -20 -100 4");
    case Hair::Tousled:
        return from(
            "Q86 -10 80 -40 L58 -28 L46 -48 L18 -28 L6 -50 L-24 -30 L-34 -52 L-62 -30 L-78 -44 Q-84 -12 -100 4");
    case Hair::Bob:
        return from("Q88 -8 86 -32 H34 L26 -52 L20 -32 H-86 Q-88 -8 -100 4");
    case Hair::Curly:
        return from("Q80 -60 0 -62 Q-80 -60 -100 4") + curls(72, 205, 335, 6, 22, kid.hairColor).scaled(1.12, 0.95);
    case Hair::Long:
        return from("C70 -14 20 -30 -26 -62 C-44 -30 -76 -14 -100 4");
    case Hair::Pigtails:
    case Hair::Puffs:
    case Hair::Braids:
        break;
    }
    // The tied-up styles share this fringe, parted in the middle at (0, -64).
    return from("C70 -14 24 -30 0 -64 C-24 -30 -70 -14 -100 4");
}

// Only the eye on the right, about the middle of the head; `head` mirrors it. Calm and amazed both
// get the open eye.
Art eye(Mood mood)
{
    constexpr Color pupil = rgb(0x241a2e);
    if (mood == Mood::Blinking)
        return stroke("M28 10 q12 9 24 0", pupil, 6);
    if (mood == Mood::Delighted)
        return stroke("M27 13 q13 -20 26 0", pupil, 7);
    return oval({40, 8}, {30, 33}, palette::white) + oval({39, 8}, {22, 26}, pupil)
        + disc({43, 2}, 4.5, palette::white);
}

// Calm and blinking share the last mouth, so a blink changes nothing but the eyes.
Art mouth(Mood mood)
{
    if (mood == Mood::Delighted)
        return shape("M-27 42 Q0 48 27 42 C25 80 -25 80 -27 42 z", lips) + oval({0, 63}, {26, 13}, palette::coral)
            + shape("M-21 44 Q0 49 21 44 L19 51 Q0 55 -19 51 z", palette::white);
    if (mood == Mood::Amazed)
        return oval({0, 57}, {24, 28}, lips) + oval({0, 64}, {15, 10}, palette::coral);
    // The teeth let the smile show on dark skin.
    return shape("M-24 45 Q0 53 24 45 C18 71 -18 71 -24 45 z", lips) + oval({0, 61}, {16, 6}, palette::coral)
        + shape("M-20 48 Q0 54 20 48 L17 53 Q0 59 -17 53 z", palette::white);
}

// The shirt covers the first fifth of the arm, from (58, -262) to about (71, -242). Its width of
// 38 is more than the arm's 30 with the edge around it, so no skin shows beside the short sleeve.
Art bareArm(const Kid& kid)
{
    return skinOf(kid, thicken(segment(shoulder, palm), 30)) + fist(kid)
        + line(segment(shoulder, between(shoulder, palm, 0.2)), kid.shirt, 38);
}

// The legs come first, so that shorts and shirt overlap their upper ends. The neck lies over the
// shirt, and the head, drawn later, hides the top of it.
Art trunk(const Kid& kid)
{
    const auto leg = skinOf(kid, svgPath("M13 -150 H53 V-32 C76 -24 76 -4 62 -4 H22 Q11 -4 13 -30 z"));
    return layered({
        mirrored(leg),
        shape("M-60 -170 H60 L61 -108 H6 L0 -126 L-6 -108 H-61 z", underShorts),
        shape("M-30 -288 H30 Q62 -286 62 -250 V-156 H-62 V-250 Q-62 -286 -30 -288 z", kid.shirt),
        oval({0, -292}, {54, 44}, kid.skin.darker(0.08)),
    });
}

// The garments from one layer up to another, without their sleeves.
Art layersOf(const Outfit& outfit, Worn first, Worn last)
{
    // Sorts a copy, as the outfit belongs to the caller. The sort is stable, so garments of the
    // same layer keep the order of the outfit, the later one on top.
    auto sorted = outfit;
    std::ranges::stable_sort(sorted, {}, &Garment::worn);
    Art art;
    for (const auto& garment : sorted) {
        // Both ends count, so giving the same layer twice picks that layer alone.
        if (garment.worn >= first && garment.worn <= last)
            art += garment.art;
    }
    return art;
}

// Sleeves are laid on in the order of the outfit and not by `worn`, so the outer of two sleeves
// has to be listed later.
Art dressedArm(const Kid& kid, const Outfit& outfit)
{
    auto arm = bareArm(kid);
    for (const auto& garment : outfit)
        arm += garment.sleeve;
    return arm;
}

// Without what lies beneath, which would show as a fine line along a cut edge.
Art outerSleeve(const Kid& kid, const Outfit& outfit)
{
    // The last sleeve that isn't empty wins, which is the one `dressedArm` leaves on top. With no
    // sleeves at all, the bare arm with its bit of shirt stands in.
    auto outermost = bareArm(kid);
    for (const auto& garment : outfit) {
        if (!garment.sleeve.isEmpty())
            outermost = garment.sleeve;
    }
    return outermost;
}

// The hair comes second, so it falls over whatever is worn on the back.
Art behindArms(const Kid& kid, const Outfit& outfit)
{
    return layersOf(outfit, Worn::Back, Worn::Back) + hairBehind(kid).moved(headCentre);
}

Art beforeArms(const Kid& kid, const Outfit& outfit, Mood mood)
{
    // A patch of each sleeve covers the edge of the bodice, so that the arm is joined on however it is raised.
    const auto shoulders = mirrored(clipped(outerSleeve(kid, outfit), circle(shoulder, 19)));
    // The shoulder patches go over `Top`, whose edge they hide, but under `Over`, so that a
    // garment of that layer still covers them. `InHand` is left to `heldThing`, which must come
    // after the head.
    return trunk(kid) + layersOf(outfit, Worn::Legs, Worn::Top) + shoulders + layersOf(outfit, Worn::Over, Worn::Neck)
        + head(kid, mood) + layersOf(outfit, Worn::Face, Worn::Head);
}

// Empty when nothing is in the hand, which `rejoicing` relies on to choose its swing. Otherwise
// the fist is drawn a second time, over the thing, so that the hand closes round it.
Art heldThing(const Kid& kid, const Outfit& outfit)
{
    const auto thing = layersOf(outfit, Worn::InHand, Worn::InHand);
    return thing.isEmpty() ? thing : thing + fist(kid);
}

// Both ranges include their ends: 70 frames awake, then frames 71 to 73 for the blink.
Clip blinking(const Art& awake, const Art& blink)
{
    constexpr int open = 70;
    Clip clip;
    clip.add(awake).during(1, open);
    clip.add(blink).during(open + 1, open + 3);
    return clip.solid();
}

}

// Each feature takes its own remainder, so neighbours differ in skin, hair style and shirt. Number
// 7 gets skin 2, `Hair::Long`, shirt 1 and, being fair, hair colour 7 / 2 % 4 = 3. The whole
// pattern starts again after 120.
Kid number(int index)
{
    constexpr std::array skins{rgb(0xf2bd8f), rgb(0x96603c), rgb(0xfdd3b3), rgb(0xc98a58), rgb(0x7a4b30)};
    constexpr std::array fairHair{rgb(0xe8b13f), rgb(0x6b4226), rgb(0xd2622a), rgb(0x2f2633)};
    constexpr std::array darkHair{rgb(0x2f2633), rgb(0x3f281e)};
    constexpr std::array shirts{
        rgb(0x7fd0f7), rgb(0xff9cc4), rgb(0x86dc9c), rgb(0xb7a2fa), rgb(0x6fdcd2), rgb(0xff8f8f)};
    // Has to equal the number of values in `Hair`, because the remainder is cast straight to one
    // of them.
    constexpr int hairStyles = 8;

    const auto skin = skins[index % skins.size()];
    const bool isFair = skin.brightness() > 0.7;
    return {skin, static_cast<Hair>(index % hairStyles),
        isFair ? fairHair[index / 2 % fairHair.size()] : darkHair[index % darkHair.size()],
        shirts[index % shirts.size()]};
}

// The sleeves lie beneath the art, as they do when the garment is worn.
Art Garment::whole() const
{
    return mirrored(sleeve) + art;
}

// Both rounds are in one path, so the fill of `skinOf` covers the edge lines where they overlap
// and a single outline is left.
Art fist(const Kid& kid)
{
    return skinOf(kid, circle(palm, 20).add(ellipse(palm + Point{-17, 1}, {16, 20})));
}

Art body(const Kid& kid)
{
    return hairBehind(kid).moved(headCentre) + mirrored(bareArm(kid)) + trunk(kid);
}

// The features are placed about the middle of the head and the whole is moved to `headCentre` at
// the end, so callers add it unmoved. The ears share a path with the head to get one outline, and
// the fringe comes last to fall over the forehead.
Art head(const Kid& kid, Mood mood)
{
    const auto shade = kid.skin.darker(0.16);
    const auto side = oval({64, 40}, {30, 20}, kid.skin.mixed(palette::coral, 0.35)) + eye(mood)
        + stroke("M29 -18 q11 -7 22 -1", kid.hairColor, 4.5);
    return layered({
                       skinOf(kid, ellipse({196, 176}).add(circle({96, 14}, 17)).add(circle({-96, 14}, 17))),
                       mirrored(disc({102, 14}, 7, shade)),
                       mirrored(side),
                       stroke("M-7 31 q7 6 14 0", shade, 5),
                       mouth(mood),
                       fringe(kid),
                   })
        .moved(headCentre);
}

Clip blinkingHead(const Kid& kid)
{
    return blinking(head(kid), head(kid, Mood::Blinking));
}

Art standing(const Kid& kid, const Outfit& outfit, Mood mood)
{
    return behindArms(kid, outfit) + mirrored(dressedArm(kid, outfit)) + beforeArms(kid, outfit, mood)
        + heldThing(kid, outfit);
}

Art portrait(const Kid& kid, const Outfit& outfit)
{
    // The window reaches from 620 above the ground to 120 above it, which leaves 30 over the
    // tallest hat and cuts off the legs. The rim is added after the cut so that it follows the cut
    // edge too.
    return withRim(clipped(standing(kid, outfit), rect({-260, -620, 520, 500})), 10);
}

Clip waiting(const Kid& kid, const Outfit& outfit)
{
    return blinking(standing(kid, outfit), standing(kid, outfit, Mood::Blinking));
}

Clip rejoicing(const Kid& kid, const Outfit& outfit)
{
    // Seven frames there and seven back end where they began, so the swing repeats without a jump,
    // in step with the 14 given to the hop.
    const auto swing
        = [](double low, double high) { return Motion({.turn = low}).to(7, {.turn = high}).to(7, {.turn = low}); };
    // Puts the shoulder on the origin, about which the arm turns; `at` brings it back into place
    // below.
    const auto arm = dressedArm(kid, outfit).moved(-shoulder);
    const auto thing = heldThing(kid, outfit).moved(-shoulder);

    Clip figure;
    figure.add(behindArms(kid, outfit));
    // Flipping mirrors the arm about the shoulder, so its place takes -58 for 58 and its angles
    // take the opposite sign.
    figure.add(arm.flipped()).at(-shoulder.x, shoulder.y).play(swing(62, 98));
    // A full hand is raised only a little, so that nothing is held upside down.
    figure.add(arm + thing).at(shoulder).play(thing.isEmpty() ? swing(-62, -98) : swing(-10, -26));
    figure.add(beforeArms(kid, outfit, Mood::Delighted));
    return looping(figure, motion::bounce(26, 14));
}

}
