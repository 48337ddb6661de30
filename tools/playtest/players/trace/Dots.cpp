/*
 * Joins the numbered dots in order, after trying the last one out of turn.
 */
#include "playtest/Player.h"

namespace plinkwood {

// Taps every third dot, and slides to the others.
void playDots(Player& player)
{
    auto dot = [&](int number) -> Clip& { return player.child(numbered("btn", number)); };
    player.tap(dot(player.n()));
    player.expect(dot(1).isPlaying() && !player.isEnding(), "a dot out of turn is joined");

    // Dot 1 has no turn of its own, as the slide to dot 2 begins with a press on it. Dots 3 and 6
    // are tapped; 4 and 5 are slid to.
    for (int number = 2; number <= player.n(); ++number) {
        if (number % 3 == 0) {
            player.tap(dot(number));
        } else {
            player.press(dot(number - 1));
            player.moveTo(player.touchPoint(dot(number)));
            player.release();
        }
        if (number < player.n()) {
            player.expect(dot(number + 1).isPlaying() && !dot(number).isPlaying(), "the next dot does not blink alone");
            player.progress(number - 1, player.n() - 1);
        }
    }
}

}
