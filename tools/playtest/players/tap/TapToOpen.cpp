#include "playtest/Player.h"

namespace plinkwood {

void playTapToOpen(Player& player)
{
    constexpr int mostTaps = 12;
    Clip& entry = player.child("Player");
    player.waitUntil("the end of the entry", [&] { return !entry.isPlaying(); });
    Clip& object = entry.require("breakPlayer");
    Clip& inner = object.require("innerMostChild");
    Clip& target = object.find("hitarea") ? object.require("hitarea") : object;
    Point hand = player.stage().require<Container>("handTutorial").clips().at(0)->require("hand_exp").stagePosition();
    player.expect(player.reaches(hand, target), "the hand points beside the object");

    int burstFrame = inner.frameOf("burst").value();
    for (int taps = 1; inner.currentFrame() <= burstFrame; ++taps) {
        player.expect(taps <= mostTaps, "the object does not open");
        int before = inner.currentFrame();
        player.tap(hand);
        player.wait(300ms);
        player.expect(inner.currentFrame() > before, "a tap moves nothing");
        player.waitUntil("the end of a step", [&] { return !inner.isPlaying(); });
        if (taps == 2)
            player.midway();
    }
}

}
