/*
 * Puts a pet together from its tail, body, head and nose, with eyes and lips to suit a mood, and
 * makes clips of it that idle or hop. The tail is kept apart and drawn first, so that it can wag
 * about its root behind the body. `headShape` and `sittingBody` give plain parts to build a pet
 * from.
 */
#include "games/cast/Pet.h"

#include "kit/ArtOperations.h"
#include "kit/Sketch.h"

namespace content {

using namespace sketch;

namespace {

Art eye(Mood mood)
{
    if (mood == Mood::Blinking)
        return stroke("M-17 2 q17 13 34 0", palette::ink, 7);
    if (mood == Mood::Happy)
        return stroke("M-18 7 q18 -27 36 0", palette::ink, 8);
    return oval({}, {37, 44}, palette::ink) + disc({-6, -9}, 7.5, palette::white) + disc({7, 9}, 3.5, palette::white);
}

Art eyes(Mood mood)
{
    constexpr Point leftEye{-Pet::rightEye.x, Pet::rightEye.y};
    // The same eye is moved to either side, not mirrored, so that the highlights fall on the same
    // side in both. The glum brows below are mirrored, as they slope opposite ways.
    auto both = eye(mood).moved(leftEye) + eye(mood).moved(Pet::rightEye);
    if (mood == Mood::Glum)
        both += mirrored(stroke("M-12 -42 q12 11 30 11", palette::ink.withAlpha(0.7), 6).moved(Pet::rightEye));
    return both;
}

Art splitLips(Mood mood)
{
    if (mood == Mood::Glum)
        return stroke("M0 -14 v14 M-20 14 q20 -22 40 0", palette::ink, 6);
    const auto smile = mirrored(stroke("M0 -14 v10 q4 14 19 12 q12 -2 16 -14", palette::ink, 6));
    // Calm and blinking share this closed mouth, so it keeps still through a blink.
    if (mood != Mood::Happy)
        return shape("M-14 6 l14 -6 l14 6 v10 a14 14 0 0 1 -28 0 z", palette::coral) + smile;
    const auto opening = svgPath("M-30 2 q18 12 30 -4 q12 16 30 4 c0 56 -60 56 -60 0 z");
    // The tongue is clipped to the opening, as its oval reaches below it.
    return fill(opening, rgb(0x7a2842)) + clipped(oval({0, 38}, {46, 38}, palette::coral), opening) + smile;
}

Art wideLips(Mood mood)
{
    if (mood == Mood::Glum)
        return stroke("M-44 20 q44 -34 88 0", palette::ink, 6);
    if (mood != Mood::Happy)
        return stroke("M-62 -6 q62 52 124 0", palette::ink, 6);
    const auto opening = svgPath("M-62 -8 q62 16 124 0 c-10 70 -114 70 -124 0 z");
    return fill(opening, rgb(0x7a2842)) + clipped(oval({0, 42}, {72, 44}, palette::coral), opening);
}

// Fewer frames make a quicker wag: 28 for a calm pet, 10 for a happy one, 8 for one that hops.
Clip wagging(const Art& tail, int frames)
{
    return looping(tail, motion::sway(11, frames));
}

}

Art Pet::mouthless(Mood mood) const
{
    const auto cheeks = mirrored(oval({94, -276}, {42, 28}, palette::coral.withAlpha(0.35)));
    return head + cheeks + eyes(mood);
}

Art Pet::face(Mood mood) const
{
    // The lips are drawn about the origin and moved to `mouth`. The nose comes last, over the line
    // that rises from them.
    return mouthless(mood) + (lips == Lips::Wide ? wideLips(mood) : splitLips(mood)).moved(mouth) + nose;
}

Art Pet::art(Mood mood) const
{
    return tail.moved(tailRoot) + body + face(mood);
}

Clip Pet::idle(Mood mood) const
{
    constexpr int blinkStart = 68;
    constexpr int blinkEnd = 71;
    Clip clip;
    clip.add(wagging(tail, mood == Mood::Happy ? 10 : 28)).at(tailRoot);
    clip.add(body);
    clip.add(face(mood)).during(1, blinkStart - 1);
    // Only a calm pet blinks. Any other mood shows its own face again here, since the face above
    // stops at frame 67 and frames 68 to 71 would have none.
    clip.add(face(mood == Mood::Calm ? Mood::Blinking : mood)).during(blinkStart, blinkEnd);
    return clip.solid();
}

Clip Pet::joyful(const Art& worn) const
{
    Clip figure;
    figure.add(wagging(tail, 8)).at(tailRoot);
    // What is worn is added after the face, to lie over it, and inside the figure, to hop along.
    figure.add(body + face(Mood::Happy) + worn);
    // Two hops and then a short rest before it all starts again.
    return looping(figure, motion::bounce(34, 12).repeated(2).wait(6));
}

Path headShape()
{
    return svgPath("M0 -418 c84 0 122 52 133 116 c12 72 -52 110 -133 110 c-81 0 -145 -38 -133 -110 "
                   "c11 -64 49 -116 133 -116 z");
}

Art sittingBody(Color fur, Color chest, Color paws)
{
    const auto shade = fur.darker(0.09);
    const auto toeLine = paws.darker(0.22);
    const auto haunch = oval({92, -66}, {108, 122}, shade) + oval({122, -20}, {84, 40}, paws.darker(0.05))
        + stroke("M132 -16 v12 M148 -19 v11", toeLine, 4);
    const auto frontLeg = stroke("M16 -104 q-3 40 0 70 M80 -112 q0 44 -6 78", fur.darker(0.16), 5)
        + oval(Pet::rightPaw, {76, 46}, paws) + stroke("M34 -17 v14 M54 -17 v14", toeLine, 4);
    // From back to front: haunches, trunk, chest, front legs. The last shape is a faint shadow
    // across the top of the body, which shows below the chin once the head is added.
    return layered({
        mirrored(haunch),
        shape(
            "M-70 -225 h140 c30 60 42 120 26 170 q-10 40 -50 42 h-92 q-40 -2 -50 -42 c-16 -50 -4 -110 26 -170 z", fur),
        shape("M-54 -205 h108 c4 50 -26 84 -40 104 v78 h-28 v-78 c-14 -20 -44 -54 -40 -104 z", chest),
        mirrored(frontLeg),
        shape("M-78 -205 h156 l6 16 q-84 34 -168 0 z", palette::ink.withAlpha(0.1)),
    });
}

}
