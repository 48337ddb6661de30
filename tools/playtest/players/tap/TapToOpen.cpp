/*
 * Taps an object at the spot where the game's hand points until it has burst open.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playTapToOpen(Player& player)
{
    constexpr int mostTaps = 12;
    Clip& entry = player.child("Player");
    player.waitForRest(entry);
    Clip& object = entry.require("breakPlayer");
    Clip& inner = object.require("innerMostChild");
    // An object with a hit area of its own must be reached there; otherwise the object as a whole
    // counts.
    Clip& target = object.find("hitarea") ? object.require("hitarea") : object;
    Point hand = player.hand().stagePosition();
    player.expect(player.reaches(hand, target), "the hand points beside the object");

    int burstFrame = inner.frameOf("burst").value();
    // Frame by frame, with the burst at 20, frame 20 still asks for a tap and 21 ends the loop.
    for (int taps = 1; inner.currentFrame() <= burstFrame; ++taps) {
        player.expect(taps <= mostTaps, "the object does not open");
        int before = inner.currentFrame();
        player.tap(hand);
        player.wait(300ms);
        player.expect(inner.currentFrame() > before, "a tap moves nothing");
        player.waitForRest(inner);
        if (taps == 2)
            player.midway();
    }
}

}
