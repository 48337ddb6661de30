/*
 * Answers the machine's requests one by one, checking after each key that both the key and the
 * screen have moved on.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playAtmPayments(Player& player)
{
    Clip& screen = player.child("AtmScreen");
    player.waitUntil("the first request", [&] { return screen.currentFrame() == 2; });
    // The first request is for obj_1, so obj_2 is a wrong key here.
    player.makeMistake([&] { player.tap(player.child("obj_2")); });

    for (int turn = 1; turn <= player.n(); ++turn) {
        Clip& key = player.child(numbered("obj_", turn));
        player.tap(key);
        // The screen stands at frame 2 for the first request, so it must show 3 after key 1 and n
        // + 2 after the last.
        player.expect(key.currentFrame() == 2 && screen.currentFrame() == turn + 2, "a right key is not taken");
        player.progress(turn, player.n());
    }
    player.expect(player.scene().isPlaying(), "the machine does not pay out");
}

}
