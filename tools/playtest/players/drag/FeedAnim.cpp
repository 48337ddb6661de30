#include "playtest/Player.h"

namespace plinkwood {

void playFeedAnim(Player& player)
{
    Clip& eater = player.child("_target");
    Clip* request = player.scene().find("box");
    if (Clip* wrong = player.scene().find("objwrong")) {
        player.makeMistake([&] { player.drag(*wrong, eater); });
    } else {
        Clip& food = player.child("obj1");
        player.makeMistake([&] { player.drag(food, player.placeAwayFrom(food, {&eater})); });
    }

    for (int number = 1; number <= player.n(); ++number) {
        if (request)
            player.waitUntil("the request", [&] { return request->isVisible() && request->currentFrame() == number; });
        Clip& food = player.child(numbered("obj", number));
        int chewsBefore = player.timesHeard(player.entry().right_sound);
        player.drag(food, eater);
        player.expect(!food.isVisible() && eater.isPlaying(), "a right food is not eaten");
        player.progress(number, player.n());
        player.waitUntil("the end of the mouthful", [&] { return !eater.isPlaying(); });
        player.expect(player.timesHeard(player.entry().right_sound) > chewsBefore, "the eating makes no sound");
    }
}

}
