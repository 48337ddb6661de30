#include "playtest/Player.h"

namespace plinkwood {

void playLineMatching(Player& player)
{
    Clip& board = player.child("allObjs");
    player.makeMistake([&] { player.tap(board.require("obj1")); });

    for (int number = 1; number <= player.n(); ++number) {
        Clip& object = board.require(numbered("obj", number));
        Clip& target = board.require(numbered("target", number));
        bool startsAtObject = number % 2 == 1;
        player.press(startsAtObject ? object : target);
        player.moveTo(Player::centreOf(startsAtObject ? target : object));
        player.release();
        player.progress(number, player.n());
        player.waitUntil("the match", [&] { return !target.isVisible(); });
        player.expect(!object.isVisible(), "a joined object stays");
    }
}

}
