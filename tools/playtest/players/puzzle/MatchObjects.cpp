/*
 * Taps the two halves of each pair one after the other, once two halves that do not belong
 * together have been tried.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playMatchObjects(Player& player)
{
    player.makeMistake([&] {
        player.tap(player.child("obj1_1"));
        player.tap(player.child("obj2_2"));
    });

    for (int number = 1; number <= player.n(); ++number) {
        Clip& first = player.child(numbered("obj", number, "_1"));
        Clip& second = player.child(numbered("obj", number, "_2"));
        player.tap(first);
        // Must be checked between the two taps, as the second one makes both halves vanish.
        player.expect(first.currentFrame() == 2, "a tapped piece does not look selected");
        player.progress(number - 1, player.n() - 1);
        player.tap(second);
        player.expect(!first.isVisible() && !second.isVisible(), "a pair does not vanish");
    }
}

}
