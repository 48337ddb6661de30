#include "playtest/Player.h"

namespace plinkwood {

namespace {

void missWithTool(Player& player, Clip& goal)
{
    Clip& tool = player.child("handle");
    Point home = tool.position();
    player.drag(tool, player.placeAwayFrom(tool, {&goal}));
    player.expect(tool.position() == home && tool.isVisible(), "a tool that misses does not go home");
}

void waitForFrame(Player& player, const Clip& clip, int frame)
{
    player.waitUntil("the end of the animation", [&] { return clip.currentFrame() == frame; });
}

}

void playMatchingWithAnimation(Player& player)
{
    missWithTool(player, player.child("obj_1"));
    Clip& indicator = player.child("objScreen");
    for (int number = 1; number <= player.n(); ++number) {
        player.drag(player.child("handle"), player.child(numbered("obj_", number)));
        player.wait(300ms);
        player.progress(number, player.n());
        waitForFrame(player, indicator, number + 1);
    }
}

void playTappingWithAnimation(Player& player)
{
    constexpr int secondTask = 3;
    missWithTool(player, player.child("mc"));
    player.drag(player.child("handle"), player.child("mc"));
    waitForFrame(player, player.scene(), secondTask);
    player.midway();
    if (Clip* tool = player.scene().find("handle"))
        player.drag(*tool, player.child("mc"));
    else
        player.tap(player.child("tapClick"));
}

}
