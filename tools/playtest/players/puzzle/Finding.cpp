/*
 * Plays the games of finding a thing, whether it is tapped, dragged to a carrier or picked from a
 * set. The numbered games share one loop, which waits until a number is asked for, hands it to the
 * game's own step and then looks whether the carrier has moved on. The games of sets have no such
 * loop and read the answer of a turn from whichever set is on show. A wrong choice comes before
 * the right one, while the right one is still open.
 */
#include "playtest/players/puzzle/Finding.h"

#include <algorithm>

namespace plinkwood {

namespace {

// The indicator's frame is the number of the object asked for. While the indicator is hidden
// nothing is asked, even if it already stands on that frame.
void waitForRequest(Player& player, int number)
{
    Clip& indicator = player.child("objScreen");
    player.waitUntil("the next request", [&] { return indicator.isVisible() && indicator.currentFrame() == number; });
}

// Finds the objects in the order in which they are asked for.
void search(Player& player, const std::function<void(int number)>& find)
{
    for (int number = 1; number <= player.n(); ++number) {
        waitForRequest(player, number);
        player.wait(400ms);
        player.progress(number - 1, player.n());
        find(number);
        // After object 3 the carrier must be on frame 4 or later. This is checked as soon as find
        // returns, so a wait that a game needs belongs in its find.
        player.expect(player.child("carrier").currentFrame() > number, "the carrier does not step on");
    }
}

Clip& object(Player& player, int number)
{
    return player.child(numbered("obj", number));
}

// Takes the lookup as a function, so that the same steps serve objects of the scene and
// ingredients that lie inside sets.
void deliverAll(Player& player, Clip& (*numberedThing)(Player&, int))
{
    // Number 1 is asked for first, so number 2 is wrong here. Its resting state has to be taken
    // before the drag, as the check afterwards compares with it.
    Clip& wrong = numberedThing(player, 2);
    Player::Resting resting = Player::restingOf(wrong);
    player.makeMistake([&] { player.drag(wrong, player.child("carrier")); });
    player.expectBackAtRest(wrong, resting);

    search(player, [&](int number) {
        Clip& asked = numberedThing(player, number);
        player.drag(asked, player.child("carrier"));
        player.expect(!asked.isVisible(), "a delivered object stays on show");
    });
}

}

// The last line relies on the count being one: with nothing visible, find_if would give the end,
// which must not be dereferenced.
Clip& shownOne(Player& player, std::string_view partOfName)
{
    auto clips = player.scene().clipsContaining(partOfName);
    player.expect(std::ranges::count_if(clips, &Clip::isVisible) == 1, "not exactly one set or number is on show");
    return **std::ranges::find_if(clips, &Clip::isVisible);
}

Clip& answerOfTurn(Player& player)
{
    Clip& set = shownOne(player, "set");
    if (Clip* odd = set.find("right"))
        return *odd;
    // Without a "right" the set is one to count. If the display's name yields the field "3", the
    // answer is "obj_3".
    return set.require("obj_" + std::string(secondField(shownOne(player, "display").name())));
}

// Takes the first child, or the last if the first is the answer, so a set needs at least two
// children.
Clip& wrongChoiceOfTurn(Player& player)
{
    auto choices = shownOne(player, "set").clips();
    return *(choices.front() == &answerOfTurn(player) ? choices.back() : choices.front());
}

// Returns the item inside the holder, not the holder: for number 2 that is "objItem2" within
// "obj2".
Clip& ingredient(Player& player, int number)
{
    for (Clip* set : player.child("panel").clipsContaining("set")) {
        if (Clip* holder = set->find(numbered("obj", number)))
            return holder->require(numbered("objItem", number));
    }
    throw PlayFailure("an ingredient is in no set");
}

void playFindGivenObject(Player& player)
{
    player.makeMistake([&] { player.tap(object(player, 2)); });
    search(player, [&](int number) {
        player.tap(object(player, number));
        player.expect(!object(player, number).isVisible(), "a found object stays on show");
    });
}

void playFindObjToPlay(Player& player)
{
    player.makeMistake([&] { player.tap(object(player, 2)); });
    search(player, [&](int number) {
        player.tap(object(player, number));
        player.expect(object(player, number).isPlaying(), "a found object does not wake");
        player.wait(800ms);
    });
}

void playFindAndDrag(Player& player)
{
    deliverAll(player, object);
}

void playFindAndCook(Player& player)
{
    deliverAll(player, ingredient);
}

void playOddOneOut(Player& player)
{
    for (int turn = 0; turn < player.n(); ++turn) {
        player.wait(1s);
        player.progress(turn, player.n());
        Clip& set = shownOne(player, "set");
        player.makeMistake([&] { player.tap(wrongChoiceOfTurn(player)); });
        player.tap(answerOfTurn(player));
        // The set is held from the start of the turn, because a new lookup could find the next
        // one. After the last turn the ending may come instead of the hiding.
        player.waitUntil("the end of a set", [&] { return !set.isVisible() || player.isEnding(); });
    }
}

void playCountObjects(Player& player)
{
    for (int turn = 0; turn < player.n(); ++turn) {
        player.wait(700ms);
        player.progress(turn, player.n());
        // Looked up before the taps, since the check below is about this clip and a later lookup
        // could lead to another set.
        Clip& answer = answerOfTurn(player);
        player.makeMistake([&] { player.tap(wrongChoiceOfTurn(player)); });
        player.tap(answer);
        player.expect(!Player::isShown(answer), "a counted set stays on show");
    }
}

}
