#include "playtest/Player.h"

namespace plinkwood {

// The two pictures in their frames, and the bar of stars below them; the hint button is no part of it.
std::vector<const Node*> twinPicturesBoard(Player& player)
{
    return {&player.root().require("mainMc")};
}

void playFindTheDifference(Player& player)
{
    Clip& pictures = player.root().require("mainMc");
    Clip& hintButton = player.root().require("hintButton");
    int count = pictures.require("cmpBar").totalFrames() - 1;

    for (int number = 1; number <= count; ++number) {
        Clip& plain = pictures.require(numbered("obj_", number));
        Clip& changed = pictures.require(numbered("obj_", number, "_diff"));
        player.tap(hintButton);
        player.expect(pictures.require("hintRing").position() == changed.position(), "the hint rings the wrong place");
        player.progress(number - 1, count);

        player.tap(number % 2 ? changed : plain);
        for (Clip* indicator : pictures.clipsContaining(numbered("diff_", number)))
            player.expect(indicator->isVisible(), "a find is not marked");
    }
}

}
