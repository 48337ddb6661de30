/*
 * Plays two scenes that are worked with a handle, where the frame of a clip or of the scene tells
 * when the next step may begin.
 */
#include "playtest/Player.h"

namespace plinkwood {

namespace {

void waitForFrame(Player& player, const Clip& clip, int frame)
{
    player.waitUntil("the end of the animation", [&] { return clip.currentFrame() == frame; });
}

}

void playMatchingWithAnimation(Player& player)
{
    player.dropAwayFrom(player.child("handle"), {&player.child("obj_1")});
    Clip& indicator = player.child("objScreen");
    for (int number = 1; number <= player.n(); ++number) {
        player.drag(player.child("handle"), player.child(numbered("obj_", number)));
        player.wait(300ms);
        player.progress(number, player.n());
        // The indicator is one frame ahead of the count: after the first drop it must reach frame
        // 2, and after the last n + 1.
        waitForFrame(player, indicator, number + 1);
    }
}

void playTappingWithAnimation(Player& player)
{
    constexpr int secondTask = 3;
    player.dropAwayFrom(player.child("handle"), {&player.child("mc")});
    player.drag(player.child("handle"), player.child("mc"));
    waitForFrame(player, player.scene(), secondTask);
    player.midway();
    // The handle is looked up again because the second task may have none; there the scene has
    // something to tap instead.
    if (Clip* tool = player.scene().find("handle"))
        player.drag(*tool, player.child("mc"));
    else
        player.tap(player.child("tapClick"));
}

}
