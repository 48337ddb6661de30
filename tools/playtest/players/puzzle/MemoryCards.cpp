/*
 * Turns up the pairs of cards in order, after a pair that does not match has been tried. Card "o1"
 * belongs to "o1Copy", and a card on frame 1 lies face down.
 */
#include "playtest/Player.h"

#include <algorithm>

namespace plinkwood {

// The two rows of cards.
std::vector<const Node*> memoryCardsBoard(Player& player)
{
    auto cards = player.root().clipsContaining("o");
    return {cards.begin(), cards.end()};
}

void playMemoryCards(Player& player)
{
    Clip& root = player.root();
    auto cards = root.clipsContaining("o");
    auto waitUntilFaceDown = [&] {
        player.waitUntil("the turning down of the cards",
            [&] { return std::ranges::all_of(cards, [](Clip* card) { return card->currentFrame() == 1; }); });
    };

    waitUntilFaceDown();
    player.makeMistake([&] {
        player.tap(root.require("o1"));
        player.tap(root.require("o2Copy"));
    });
    // The first pair uses "o1" again, so the mismatched cards must be down before it starts.
    waitUntilFaceDown();

    // Two cards make a pair: eight cards give the numbers 1 to 4.
    for (int pair = 1; pair <= std::ssize(cards) / 2; ++pair) {
        Clip& first = root.require(numbered("o", pair));
        Clip& second = root.require(numbered("o", pair, "Copy"));
        player.tap(first);
        player.tap(second);
        // Waiting for the second card is needed before its face is looked at, as it was tapped
        // last.
        player.waitUntil("the turning up of a card", [&] { return second.label() == "open"; });
        player.expect(second.require("mc").currentFrame() == pair, "a card shows another pair's face");
        player.midway();
        player.waitUntil("the vanishing of a pair", [&] { return !first.isVisible() && !second.isVisible(); });
    }
}

}
