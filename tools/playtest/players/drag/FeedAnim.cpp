/*
 * Feeds the numbered foods to one eater, after a wrong attempt, and lets it finish each before the
 * next is given.
 */
#include "playtest/Player.h"

namespace plinkwood {

void playFeedAnim(Player& player)
{
    Clip& eater = player.child("_target");
    Clip* request = player.scene().find("box");
    if (Clip* wrong = player.scene().find("objwrong"))
        player.makeMistake([&] { player.drag(*wrong, eater); });
    else
        player.miss(player.child("obj1"), {&eater});

    for (int number = 1; number <= player.n(); ++number) {
        // Where there is a request box, its frame is the number of the food it asks for, so obj3
        // has to wait for frame 3.
        if (request)
            player.waitUntil("the request", [&] { return request->isVisible() && request->currentFrame() == number; });
        Clip& food = player.child(numbered("obj", number));
        // Taken before the drag and compared once the eater rests, so a sound at any moment of the
        // eating counts.
        int chewsBefore = player.rightSoundsHeard();
        player.drag(food, eater);
        player.expect(!food.isVisible() && eater.isPlaying(), "a right food is not eaten");
        player.progress(number, player.n());
        player.waitForRest(eater);
        player.expect(player.rightSoundsHeard() > chewsBefore, "the eating makes no sound");
    }
}

}
