/*
 * Drags pieces onto the targets that share the ending of their names. Three of the scripts go
 * through fillTargets and differ in which clip holds the pieces and which the targets. The
 * timeline game has a loop of its own, because its scene plays on after each animal. Wrong drops
 * are made with the first piece, before anything has been placed.
 */
#include "playtest/Player.h"
#include "playtest/players/DropPlaces.h"

namespace plinkwood {

namespace {

// Brings every "obj_" of the one clip to its "Target_" in the other.
void fillTargets(Player& player, Clip& pieces, Clip& targets)
{
    // The part after the underscore links the two: "obj_3" belongs on "Target_3".
    auto targetOf = [&](const Clip& piece) -> Clip& {
        return targets.require("Target_" + std::string(textAfter(piece.name(), "_")));
    };
    auto waiting = pieces.clipsContaining("obj_");
    player.miss(*waiting.at(0), {&targetOf(*waiting.at(0))});
    dropOnWrongPlace(player, *waiting.at(0), {&targetOf(*waiting.at(0))}, targets.clipsContaining("Target_"));
    int placed = 0;
    for (Clip* piece : waiting) {
        Clip& target = targetOf(*piece);
        player.drag(*piece, target);
        player.expect(target.currentFrame() == 2 && !piece->isVisible(), "a target stays empty");
        // With four pieces, progress is reported after 1, 2 and 3; the last drop returns at once,
        // without a pause or a report.
        if (++placed < std::ssize(waiting)) {
            player.wait(400ms);
            player.progress(placed, std::ssize(waiting));
        }
    }
}

}

void playCarnival(Player& player)
{
    fillTargets(player, player.child("panel"), player.scene());
}

void playCarnivalWheel(Player& player)
{
    fillTargets(player, player.scene(), player.child("MC"));
}

void playCarnivalShadows(Player& player)
{
    constexpr int levels = 2;
    for (int level = 0; level < levels; ++level) {
        // The scene must be at rest before the panel and its pieces are looked up, and they are
        // looked up afresh for each level.
        player.waitForRest(player.scene());
        fillTargets(player, player.child("panel"), player.scene());
    }
}

void playCarnivalTimeline(Player& player)
{
    Clip& panel = player.child("panel");
    player.miss(panel.require("Animal_1"), {&player.child("hitMC_1")});
    dropOnWrongPlace(
        player, panel.require("Animal_1"), {&player.child("hitMC_1")}, player.scene().clipsContaining("hitMC_"));
    for (int number = 1; number <= player.n(); ++number) {
        player.drag(panel.require(numbered("Animal_", number)), player.child(numbered("hitMC_", number)));
        // A right drop sets the scene's timeline going, and the next animal is dragged only once
        // it has stopped.
        player.expect(player.scene().isPlaying(), "an animal does not board");
        player.waitForRest(player.scene());
        player.progress(number, player.n());
    }
}

}
