/*
 * Tries the decoys, if there are any, and then taps the numbered things in order, letting each
 * come to rest before the next.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playTapToPlay(Player& player)
{
    for (Clip* decoy : player.scene().clipsContaining("objwrong"))
        player.makeMistake([&] { player.tap(*decoy); });

    for (int number = 1; number <= player.n(); ++number) {
        Clip& object = player.child(numbered("obj", number));
        player.tap(object);
        player.expect(object.isPlaying(), "a tapped thing does not play");
        player.wait(700ms);
        player.progress(number, player.n());
        player.waitForRest(object);
    }
}

}
