/*
 * Gives pieces to containers and checks both sides of each gift. The piece's side is the same
 * everywhere and lies in give, which wants the piece gone; what a container shows for it differs,
 * so each loop checks that itself. Wrong drops come before the first gift, and the one-to-one game
 * adds another after it, when one container is already full.
 */
#include "playtest/Player.h"
#include "playtest/players/DropPlaces.h"

namespace plinkwood {

namespace {

// With a distractor if the scene has one, and otherwise by missing.
void giveWrongly(Player& player, const std::vector<Clip*>& targets)
{
    // The distractor goes to the first target only, so the list must not be empty.
    if (Clip* distractor = player.scene().find("objwrong1"))
        player.makeMistake([&] { player.drag(*distractor, *targets.front()); });
    else
        player.miss(player.child("obj1"), targets);
}

void give(Player& player, Clip& piece, Clip& container)
{
    player.drag(piece, container);
    player.expect(!piece.isVisible(), piece.name() + " is not taken");
    // The pause lies between the check of the piece and the caller's check of the container, which
    // gives the container time to change.
    player.wait(500ms);
}

}

void playCollectObjects(Player& player)
{
    Clip* panel = player.scene().find("panel");
    // The pieces lie in the panel if there is one, and otherwise straight in the scene.
    Clip& parent = panel ? *panel : player.scene();
    auto pieces = parent.clipsContaining("container");
    // Containers and pieces share the same beginning, so names with nothing but a number after it
    // are taken out: "container1" goes and "container1t1" stays.
    std::erase_if(pieces, [](const Clip* clip) { return numberIn(textAfter(clip->name(), "container")); });
    // In these classes only the first piece of each container is played: "container2t1" stays and
    // "container2t2" goes.
    if (contains(player.entry().class_name, "Soring"))
        std::erase_if(pieces, [](const Clip* clip) { return !clip->name().ends_with("t1"); });

    player.miss(parent.require("container1t1"), {&player.child("container1")});
    dropOnWrongPlace(player, parent.require("container1t1"), {&player.child("container1")},
        numberedClips(player.scene(), "container", player.n()));
    int done = 0;
    for (Clip* piece : pieces) {
        // Cutting at the last "t" gives the container's name, "container2" for "container2t1".
        Clip& container = player.child(piece->name().substr(0, piece->name().rfind('t')));
        int frame = container.currentFrame();
        give(player, *piece, container);
        // A container either holds a copy with the piece's own name, which must now show, or it
        // steps one frame on from where it stood before the drop.
        Clip* copy = container.find(piece->name());
        player.expect(copy ? copy->isVisible() : container.currentFrame() == frame + 1, "a container does not fill");
        player.progress(++done, std::ssize(pieces));
    }
}

void playOneToOne(Player& player)
{
    giveWrongly(player, player.scene().clipsContaining("container_"));
    for (int number = 1; number <= player.n(); ++number) {
        Clip& container = player.child(numbered("container_", number));
        give(player, player.child(numbered("obj", number)), container);
        player.expect(container.currentFrame() == 2, "a container does not fill");
        player.progress(number, player.n());
        // One container is full by now and obj2 still waits, so obj2 can be tried on a place that
        // is taken. With a single piece there is no obj2 to try.
        if (number == 1 && player.n() > 1) {
            auto containers = player.scene().clipsContaining("container_");
            auto empty = containers;
            std::erase_if(empty, [](const Clip* each) { return each->currentFrame() != 1; });
            dropOnWrongPlace(player, player.child("obj2"), empty, containers);
        }
    }
}

void playCollectAllInOne(Player& player)
{
    Clip& container = player.child("container");
    giveWrongly(player, {&container});
    for (int number = 1; number <= player.n(); ++number) {
        give(player, player.child(numbered("obj", number)), container);
        player.expect(container.require(numbered("obj", number, "Copy")).isVisible(), "a copy does not show");
        // The counter starts at frame 1, so it must stand at 4 after the third piece. Not every
        // scene has one.
        if (Clip* counter = container.find("CollectPlay"))
            player.expect(counter->currentFrame() == number + 1, "the counter does not step on");
        player.progress(number, player.n());
    }
}

}
