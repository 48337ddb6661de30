/*
 * Taps each object on to its last frame, and each tap has to move it forward.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playTapToProgress(Player& player)
{
    for (int number = 1; number <= player.n(); ++number) {
        Clip& object = player.child(numbered("obj", number));
        while (!object.isOnLastFrame()) {
            player.expect(!player.isEnding(), "Back and Next go before the last tap");
            int before = object.currentFrame();
            player.tap(object);
            player.wait(450ms);
            player.expect(object.currentFrame() > before, "a tap moves nothing");
            // With five objects this is the third, once past a third of its frames. Several taps
            // can meet the condition.
            if (number == player.n() / 2 + 1 && object.currentFrame() > object.totalFrames() / 3)
                player.midway();
            player.waitForRest(object);
        }
    }
}

}
