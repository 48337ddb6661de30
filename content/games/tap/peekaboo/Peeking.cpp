/*
 * Builds the two timelines that peeking games share, one for coming up and going down and one for
 * laughter.
 */
#include "games/tap/peekaboo/Peeking.h"

namespace content {

Motion peek(Pose hidden)
{
    return Motion(hidden)
        .wait(4)
        .to(9, {}, Ease::Back)
        .then(motion::sway(6, 23).repeated(3))
        .to(9, hidden, Ease::In)
        .wait(2);
}

Motion giggling()
{
    Motion laugh;
    for (double lean : {-10, 10, -8})
        laugh.to(2, {.at = {0, -22}, .scale = 1.1, .turn = lean}).to(2, {.scaleX = 1.08, .scaleY = 0.94});
    // Ends in the rest pose, so that a motion played next can start from there.
    return laugh.to(1, {});
}

}
