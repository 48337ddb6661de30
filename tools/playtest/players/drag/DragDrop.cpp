#include "playtest/Player.h"

namespace plinkwood {

void playDragDrop(Player& player)
{
    Clip& first = player.child("o1");
    Point home = first.position();
    player.makeMistake([&] { player.drag(first, player.placeAwayFrom(first, {&player.child("o1Target")})); });
    player.expect(first.position() == home, "a missed piece does not go home");

    for (int number = 1; number <= player.n(); ++number) {
        player.drag(player.child(numbered("o", number)), player.child(numbered("o", number, "Target")));
        player.progress(number, player.n());
    }
}

}
