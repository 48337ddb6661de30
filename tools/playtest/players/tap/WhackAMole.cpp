/*
 * Taps a mole that is down, which must not catch it, and then catches moles as they come up.
 */
#include "playtest/Player.h"

#include <algorithm>

namespace plinkwood {

void playWhackAMole(Player& player)
{
    auto moles = player.scene().clipsContaining("mole");
    // Frame 12 still counts as down and 13 as up.
    auto isUp = [](const Clip* mole) { return mole->isVisible() && mole->currentFrame() > 12; };

    Clip& down = **std::ranges::find(moles, 1, &Clip::currentFrame);
    player.tap(down);
    player.expect(down.isVisible(), "a mole that is down can be caught");

    for (int caught = 0; caught < player.n(); ++caught) {
        player.waitUntil("a mole's coming up", [&] { return std::ranges::any_of(moles, isUp); });
        // Chosen before the pause below, so at the midway it has to stay up through those 800 ms.
        Clip& mole = **std::ranges::find_if(moles, isUp);
        if (caught == player.n() / 2) {
            player.wait(800ms);
            player.midway();
        }
        player.tap(mole);
        player.expect(!mole.isVisible(), "a mole that is up cannot be caught");
    }
}

}
