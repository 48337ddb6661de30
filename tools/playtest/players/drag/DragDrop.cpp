#include "playtest/Player.h"

namespace plinkwood {

namespace {

void missOnce(Player& player, Clip& piece, Clip& target)
{
    Point home = piece.stagePosition();
    player.makeMistake([&] { player.drag(piece, player.placeAwayFrom(piece, {&target})); });
    player.expect(piece.stagePosition() == home, "a missed piece does not go home");
}

void placeInOrder(Player& player, std::string_view targetEnding)
{
    missOnce(player, player.child("o1"), player.child(numbered("o", 1, targetEnding)));
    for (int number = 1; number <= player.n(); ++number) {
        player.drag(player.child(numbered("o", number)), player.child(numbered("o", number, targetEnding)));
        player.expect(player.isEnding() == (number == player.n()), "the game does not end with the last piece");
        player.progress(number, player.n());
    }
}

}

void playDragDrop(Player& player)
{
    placeInOrder(player, "Target");
}

void playAfterIntro(Player& player)
{
    player.waitUntil("the end of the intro", [&] { return player.child("o1").isVisible(); });
    placeInOrder(player, "Target");
}

void playIntoSlots(Player& player)
{
    placeInOrder(player, "target");
}

void playCookingPlaces(Player& player)
{
    auto bring = [&](const std::string& key, Point goal) {
        Clip* proxy = player.scene().find(key + "Drag");
        player.press(player.child(key));
        player.carry(proxy ? *proxy : player.child(key), goal);
        player.release();
        player.expect(!proxy || !proxy->isVisible(), "a proxy stays on show");
    };

    auto places = player.scene().clipsContaining("Target");
    player.makeMistake([&] { bring("o1", player.placeAwayFrom(player.child("o1"), places)); });
    int filled = 0;
    for (Clip* place : places) {
        bring(place->name().substr(0, 2), Player::centreOf(*place));
        player.expect(place->currentFrame() == 2, "a place stays empty");
        player.progress(++filled, player.n());
    }
}

void playSets(Player& player)
{
    constexpr Millis zoom = 250ms;
    auto sets = player.child("panel").clipsContaining("set");
    player.wait(zoom);

    Clip& first = sets.at(0)->require("o1");
    Rect waiting = first.stageBounds();
    player.makeMistake([&] {
        player.press(first);
        player.carry(first, player.placeAwayFrom(first, {&player.child("o1target")}));
        player.release();
    });
    player.expect(first.stageBounds() == waiting, "a missed piece does not go back into the panel");

    int done = 0;
    for (Clip* set : sets) {
        for (Clip* piece : set->clips()) {
            Clip& target = player.child(piece->name() + "target");
            int frame = target.currentFrame();
            player.drag(*piece, target);
            player.expect(target.currentFrame() == frame + 1, "a target does not step on");
        }
        player.wait(zoom);
        player.progress(++done, static_cast<int>(sets.size()));
    }
    player.expect(!player.child("panel").isVisible(), "the empty panel stays");
}

void playHalves(Player& player)
{
    Clip& halves = player.child("allObjs");
    missOnce(player, halves.require("obj1"), halves.require("target1"));
    for (int number = 1; number <= player.n(); ++number) {
        Clip& object = halves.require(numbered("obj", number));
        Clip& target = halves.require(numbered("target", number));
        if (number % 2 == 1)
            player.drag(object, target);
        else
            player.drag(target, object);
        player.expect(target.currentFrame() == 2 && !object.isVisible(), "two halves do not join");
        player.wait(700ms);
        player.progress(number, player.n());
        player.waitUntil("the end of a match", [&] { return !target.isVisible(); });
    }
}

}
