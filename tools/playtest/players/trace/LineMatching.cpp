/*
 * Joins each object to its target by a slide, after trying a mere tap on an object.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playLineMatching(Player& player)
{
    Clip& board = player.child("allObjs");
    player.makeMistake([&] { player.tap(board.require("obj1")); });

    for (int number = 1; number <= player.n(); ++number) {
        Clip& object = board.require(numbered("obj", number));
        Clip& target = board.require(numbered("target", number));
        // Odd pairs are drawn from the object and even ones from the target, so both directions
        // are tried.
        if (number % 2 == 1)
            player.slide(object, target);
        else
            player.slide(target, object);
        player.progress(number, player.n());
        player.waitUntil("the match", [&] { return !target.isVisible(); });
        player.expect(!object.isVisible(), "a joined object stays");
    }
}

}
