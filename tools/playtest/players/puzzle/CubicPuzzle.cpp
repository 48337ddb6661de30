#include "playtest/Player.h"

namespace plinkwood {

// The picture in its frame, with its tiles, and the small one beside it that shows what it will be.
std::vector<const Node*> tilesBoard(Player& player)
{
    return {&player.scene()};
}

void playCubicPuzzle(Player& player)
{
    constexpr int mostTaps = 3;
    for (int number = 1; number <= player.n(); ++number) {
        Clip& tile = player.child(numbered("p", number));
        player.expect(tile.rotation() != 0 && tile.alpha() < 1, "a tile starts upright");
        for (int tap = 0; tap < mostTaps && tile.rotation() != 0; ++tap)
            player.tap(tile);
        player.expect(tile.rotation() == 0 && tile.alpha() == 1, "three taps do not bring a tile upright");
        player.progress(number, player.n());
    }
    player.expect(!player.child("outline").isVisible(), "the outline stays over the finished picture");
}

}
