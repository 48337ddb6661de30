/*
 * Draws dogs of one build that differ in the colours of fur, ears and collar; the puppy is one set
 * of these. Mouth and lips keep the defaults of Pet.
 */
#include "games/cast/Puppy.h"

#include "kit/Sketch.h"

namespace content {

using namespace sketch;

Pet puppy()
{
    return dog(rgb(0xf3bd7c), rgb(0x96603d), palette::coral);
}

Pet dog(Color fur, Color ears, Color collar)
{
    // The pale colour is the same for every dog.
    constexpr Color pale = rgb(0xfff1da);
    const auto ear = shape("M62 -410 c44 -22 88 6 106 62 c14 44 10 84 -16 90 c-30 6 -40 -36 -46 -72 "
                           "c-6 -34 -20 -60 -44 -80 z",
        ears);
    // In the head, the patch around the right eye is not mirrored, and its colour is 0.45 of the
    // way from fur to ears. The ears come last, so they hang over the face.
    return {
        .tail = shape("M-6 18 c56 4 92 -36 84 -104 c-2 -14 -16 -14 -20 -2 c-10 36 -28 60 -66 66 z", ears),
        .body = sittingBody(fur, pale, pale) + stroke("M-70 -198 q70 40 140 0", collar, 20)
            + disc({0, -160}, 17, palette::sun) + fill(heart(17).moved({0, -160}), palette::orange),
        .head = layered({
            fill(headShape(), fur),
            oval({60, -326}, {78, 88}, fur.mixed(ears, 0.45)),
            shape("M-10 -418 h20 c0 60 8 100 30 126 h-80 c22 -26 30 -66 30 -126 z", pale),
            oval({0, -254}, {140, 106}, pale),
            mirrored(ear),
        }),
        .nose = shape("M0 -298 c34 0 32 18 16 29 q-16 11 -32 0 c-16 -11 -18 -29 16 -29 z", palette::ink)
            + oval({-7, -290}, {16, 7}, palette::white.withAlpha(0.6)),
    };
}

}
