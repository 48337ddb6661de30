/*
 * Drags each garment onto its hidden copy in the container, and expects the copy to appear as the
 * garment vanishes.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playDressup(Player& player)
{
    Clip& container = player.child("container");
    Clip& first = player.child("set_1").require("obj1");
    player.expectWellPlaced(container);
    if (const Clip* wardrobe = player.scene().find("back_panel"))
        player.expectWellPlaced(*wardrobe);
    player.miss(first, {&container});

    int worn = 0;
    for (Clip* set : player.scene().clipsContaining("set_")) {
        // Numbers run on through the sets: if the first set holds obj1 to obj3, worn is 3 when the
        // second begins, and its first garment is obj4. The child count is read once, so changes
        // to the set while it is played don't alter the number of turns.
        for (int left = set->childCount(); left > 0; --left) {
            Clip& item = set->require(numbered("obj", worn + 1));
            Clip& copy = container.require(item.name() + "Copy");
            player.expect(!copy.isVisible(), "a garment is worn before it has been given");
            player.drag(item, copy);
            player.expect(copy.isVisible() && !item.isVisible(), "a garment that has been given is not worn");
            player.wait(600ms);
            player.progress(++worn, player.n());
        }
    }
}

}
