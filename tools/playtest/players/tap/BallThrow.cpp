/*
 * Taps six targets in turn and checks that each is hit by the fruit that was on show.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playBallThrow(Player& player)
{
    constexpr int throwCount = 6;
    Clip& fruit = player.child("FruitMC");
    for (int number = 1; number <= throwCount; ++number) {
        Clip& target = player.child(numbered("obj_", number));
        // Read before the tap, since the throw may change the fruit.
        int shown = fruit.currentFrame();
        player.tap(target);
        player.expect(target.require("InnerMC").require("FoodMC").currentFrame() == shown, "another fruit is thrown");
        player.wait(350ms);
        player.progress(number, throwCount);
        // The last throw may bring the ending instead of another fruit.
        player.waitUntil("the end of a throw", [&] { return fruit.isVisible() || player.isEnding(); });
        player.expect(target.scaleX() == 0, "a target that was hit stays");
    }
}

}
