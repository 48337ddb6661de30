/*
 * Plays two running games by polling clip frames and tapping when the state is right, with
 * expectations checked along the way. The hurdle player loops over stops until the game is ending.
 * The platform player follows a fixed script of item kinds, finding each target through one shared
 * search of the two object strips.
 */
#include "playtest/Player.h"

namespace plinkwood {

namespace {

// Frame numbers of two different clips: standing and jumping belong to "player", boosting and
// happy to "Player", so the 3 that two of them share does not clash.
constexpr int standing = 1;
constexpr int jumping = 3;
constexpr int boosting = 2;
constexpr int happy = 3;

// An item of that kind in the open part of the stage.
Clip* itemInReach(Player& player, std::string_view kind)
{
    Rect open{250, 0, player.stage().stageWidth() - 400, Stage::unitsHigh};
    for (auto stripName : {"object_1", "object_2"}) {
        for (Clip* item : player.root().require(stripName).clipsContaining(kind)) {
            // An item off frame 1 is passed over, so one that has started to animate is not picked
            // again.
            bool isFresh = item->isVisible() && item->currentFrame() == 1;
            if (isFresh && open.contains(item->stagePosition()) && player.reaches(item->stagePosition(), *item))
                return item;
        }
    }
    return nullptr;
}

}

void playHurdles(Player& player)
{
    Clip& runner = player.root().require("player");
    Clip& bar = player.root().require("cmpBar").require("loadingBar");
    Clip& strip = player.root().require("bg_Start");
    for (int hurdle = 1;; ++hurdle) {
        player.waitUntil("the next hurdle", [&] { return runner.currentFrame() == standing; });
        if (player.isEnding())
            break;
        // The strip's position must be identical 300ms later, which shows that the background has
        // halted.
        double stoppedAt = strip.x();
        player.wait(300ms);
        player.expect(strip.x() == stoppedAt, "a hurdle does not stop the run");
        player.tap(player.stage().centre());
        player.expect(runner.currentFrame() == jumping, "a tap does not make the runner jump");
        player.wait(200ms);
        if (hurdle == 2)
            player.midway();
    }
    player.expect(bar.isOnLastFrame(), "the bar is not full at the end");
}

void playPlatform(Player& player)
{
    Clip& runner = player.root().require("Player");
    Clip& bigBalloon = player.root().require("bigBalloon");
    auto isOver = [&] { return runner.currentFrame() == happy; };
    auto tapNext = [&](std::string_view kind) {
        // Waiting for the item alone could hang once the runner is happy, so that frame ends the
        // wait too, and the tap is then skipped.
        player.waitUntil("an item in reach", [&] { return isOver() || itemInReach(player, kind); });
        if (!isOver())
            player.tap(itemInReach(player, kind)->stagePosition());
    };

    tapNext("hit_object");
    tapNext("Balloon");
    player.wait(500ms);
    player.midway();
    player.tap(bigBalloon.require("baloonTap"));
    player.waitUntil(
        "the end of the burst", [&] { return !bigBalloon.isVisible(); }, 1s);

    tapNext("Power");
    player.expect(runner.currentFrame() == boosting, "a power-up gives no boost");
    constexpr int mostTaps = 40;
    // The cap keeps the loop finite if the happy frame never comes.
    for (int tap = 0; tap < mostTaps && !isOver(); ++tap) {
        tapNext("hit_object");
        player.wait(200ms);
    }
}

}
