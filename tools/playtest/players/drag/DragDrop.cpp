/*
 * Puts pieces on the places that belong to them and checks how the scene answers. Where piece and
 * target are paired by number in the scene itself, placeInOrder does the work, and the scripts
 * only pass the ending of the target's name, which some games write with a capital. Cooking, sets
 * and halves are laid out differently and have loops of their own. Wrong drops are made before the
 * first right one.
 */
#include "playtest/Player.h"
#include "playtest/players/DropPlaces.h"

namespace plinkwood {

namespace {

// Piece "o1" belongs on "o1Target" or "o1target", depending on the ending that is passed.
void placeInOrder(Player& player, std::string_view targetEnding)
{
    player.miss(player.child("o1"), {&player.child(numbered("o", 1, targetEnding))});
    auto places = player.scene().clipsContaining(targetEnding);
    dropOnWrongPlace(player, player.child("o1"), {&player.child(numbered("o", 1, targetEnding))}, places);
    dropOutOfTurn(player, places);
    for (int number = 1; number <= player.n(); ++number) {
        player.drag(player.child(numbered("o", number)), player.child(numbered("o", number, targetEnding)));
        // The ending has to come with the last piece and no sooner: with five pieces, isEnding()
        // must be false after the fourth and true after the fifth.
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
    // The first piece shows only when the intro is over, so its visibility is the sign to begin.
    player.waitUntil("the end of the intro", [&] { return player.child("o1").isVisible(); });
    placeInOrder(player, "Target");
}

// The frame with its slots, and the mat with the pieces that wait on it.
std::vector<const Node*> jigsawBoard(Player& player)
{
    return {&player.scene()};
}

void playIntoSlots(Player& player)
{
    placeInOrder(player, "target");
}

void playCookingPlaces(Player& player)
{
    auto places = player.scene().clipsContaining("Target");
    // The spot is chosen away from all of the places, so that none of them can take the piece.
    player.makeMistake([&] { bringPiece(player, "o1", player.placeAwayFrom(player.child("o1"), places)); });
    dropOnAnotherPiecesPlace(player, places);
    dropOutOfTurn(player, places);
    int filled = 0;
    for (Clip* place : places) {
        fillPlace(player, *place);
        player.progress(++filled, player.n());
    }
}

void playSets(Player& player)
{
    constexpr Millis zoom = 250ms;
    auto sets = player.child("panel").clipsContaining("set");
    // The panel must have settled before the bounds of the first piece are read, since they are
    // compared exactly with those after the miss.
    player.wait(zoom);

    Clip& first = sets.at(0)->require("o1");
    Rect waiting = first.stageBounds();
    player.miss(first, {&player.child("o1target")});
    player.expect(first.stageBounds() == waiting, "a missed piece does not go back into the panel");
    dropOnWrongPlace(player, first, {&player.child("o1target")}, player.scene().clipsContaining("target"));

    int done = 0;
    for (Clip* set : sets) {
        for (Clip* piece : set->clips()) {
            Clip& target = player.child(piece->name() + "target");
            // The check is relative to the frame before the drop, so a target may take several
            // pieces, going from 1 to 2 and then from 2 to 3.
            int frame = target.currentFrame();
            player.drag(*piece, target);
            player.expect(target.currentFrame() == frame + 1, "a target does not step on");
        }
        player.wait(zoom);
        player.progress(++done, std::ssize(sets));
    }
    player.expect(!player.child("panel").isVisible(), "the empty panel stays");
}

// The rows of cards, their pegs and the line that they hang from.
std::vector<const Node*> halvesBoard(Player& player)
{
    return {&player.child("allObjs")};
}

void playHalves(Player& player)
{
    Clip& halves = player.child("allObjs");
    player.miss(halves.require("obj1"), {&halves.require("target1")});
    dropOnWrongPlace(player, halves.require("obj1"), {&halves.require("target1")}, halves.clipsContaining("target"));
    for (int number = 1; number <= player.n(); ++number) {
        Clip& object = halves.require(numbered("obj", number));
        Clip& target = halves.require(numbered("target", number));
        // Odd pairs are joined by moving the object and even ones by moving the target, so that
        // both directions get played. Whichever half moves, it is the target that shows the joined
        // pair at frame 2, and the object that vanishes.
        if (number % 2 == 1)
            player.drag(object, target);
        else
            player.drag(target, object);
        player.expect(target.currentFrame() == 2 && !object.isVisible(), "two halves do not join");
        player.wait(700ms);
        player.progress(number, player.n());
        // The joined pair has to be gone before the next one is begun.
        player.waitUntil("the end of a match", [&] { return !target.isVisible(); });
    }
}

}
