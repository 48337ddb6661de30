/*
 * Plays the mixing from the empty cauldron to the surprise. The cauldron's frame tells how far it
 * is: 1 until the stirring, 2 during it and 3 when the potion is done. Stirring has to fail while
 * nothing has been poured.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playMysticalMixing(Player& player)
{
    Clip& cauldron = player.child("mixture");
    Clip& spoon = player.child("spoon");
    // The resting state is taken before the spoon moves, to compare with after the refused stir.
    Player::Resting resting = Player::restingOf(spoon);
    player.drag(spoon, cauldron);
    player.expect(cauldron.currentFrame() == 1, "an empty cauldron can be stirred");
    player.expectBackAtRest(spoon, resting);

    for (Clip* ingredient : player.scene().clipsContaining("obj")) {
        player.drag(*ingredient, cauldron);
        player.expect(ingredient->currentFrame() == 2, "an ingredient is not poured");
        player.wait(1s);
        player.midway();
        // An ingredient shows frame 2 while it pours; the next one waits until it is back at 1.
        player.waitUntil("the end of the pouring", [&] { return ingredient->currentFrame() == 1; });
    }

    player.drag(spoon, cauldron);
    player.expect(cauldron.currentFrame() == 2, "the stirring does not start");
    // The stirring is one long hold: the finger stays on the cauldron's own spoon until frame 3
    // shows.
    player.press(cauldron.require("spoon1"));
    player.waitUntil("the finished potion", [&] { return cauldron.currentFrame() == 3; });
    player.release();
    player.waitUntil("the surprise", [&] { return !player.child("cmpBar").isVisible(); });
}

}
