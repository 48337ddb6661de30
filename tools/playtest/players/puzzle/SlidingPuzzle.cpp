/*
 * Puts the strips of a cut picture in order by dragging them to their places from left to right
 * until the whole picture appears.
 */
#include "playtest/Player.h"

#include <algorithm>

namespace plinkwood {

// The picture in its frame, and the small one below it with its arrows.
std::vector<const Node*> slidingPictureBoard(Player& player)
{
    return {&player.scene()};
}

void playSlidingPuzzle(Player& player)
{
    Clip& real = player.child("real");
    player.waitUntil("the end of the intro", [&] { return !real.isVisible(); });

    Clip& row = player.child("obj");
    std::vector<Point> places;
    for (Clip* strip : row.clips())
        places.push_back(Player::centreOf(*strip));
    // The places are noted before any strip moves. Sorted by x, the leftmost is places[0] and
    // belongs to "o1".
    std::ranges::sort(places, {}, &Point::x);

    player.tap(row.require("o1"));
    player.expect(!real.isVisible(), "the puzzle starts solved");
    player.midway();

    // Stops as soon as the picture is whole, which can be before the last strip has had its turn.
    for (int number = 1; number <= std::ssize(places) && !real.isVisible(); ++number)
        player.drag(row.require(numbered("o", number)), places[number - 1]);
    player.expect(real.isVisible(), "the finished picture does not appear");
}

}
