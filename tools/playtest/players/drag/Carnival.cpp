#include "playtest/Player.h"

namespace plinkwood {

namespace {

void missOnce(Player& player, Clip& piece, Clip& target)
{
    Point home = piece.position();
    player.makeMistake([&] { player.drag(piece, player.placeAwayFrom(piece, {&target})); });
    player.expect(piece.position() == home && piece.isVisible(), "a missed piece does not go home");
}

// Brings every "obj_" of the one clip to its "Target_" in the other.
void fillTargets(Player& player, Clip& pieces, Clip& targets)
{
    auto targetOf = [&](const Clip& piece) -> Clip& {
        return targets.require("Target_" + std::string(textAfter(piece.name(), "_")));
    };
    auto waiting = pieces.clipsContaining("obj_");
    missOnce(player, *waiting.at(0), targetOf(*waiting.at(0)));
    int placed = 0;
    for (Clip* piece : waiting) {
        Clip& target = targetOf(*piece);
        player.drag(*piece, target);
        player.expect(target.currentFrame() == 2 && !piece->isVisible(), "a target stays empty");
        if (++placed < std::ssize(waiting)) {
            player.wait(400ms);
            player.progress(placed, static_cast<int>(waiting.size()));
        }
    }
}

void waitForSceneToStop(Player& player)
{
    player.waitUntil("the scene's next stop", [&] { return !player.scene().isPlaying(); });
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
        waitForSceneToStop(player);
        fillTargets(player, player.child("panel"), player.scene());
    }
}

void playCarnivalTimeline(Player& player)
{
    Clip& panel = player.child("panel");
    missOnce(player, panel.require("Animal_1"), player.child("hitMC_1"));
    for (int number = 1; number <= player.n(); ++number) {
        player.drag(panel.require(numbered("Animal_", number)), player.child(numbered("hitMC_", number)));
        player.expect(player.scene().isPlaying(), "an animal does not board");
        waitForSceneToStop(player);
        player.progress(number, player.n());
    }
}

}
