/*
 * Starts the pairs game with the hand on a piece, and at its end stops input a second before
 * finishing.
 */
#include "Activities_files/puzzle/MatchObjects_Act1.h"

namespace plinkwood {

void MatchObjects_Act1::start()
{
    MatchObjects_Act::start();
    hand().pointAt(scene().require("obj1_1").stagePosition());
}

void MatchObjects_Act1::end()
{
    input().clear();
    scope().after(1000ms, [this] {
        finish({.praiseAfter = 0ms, .reportAfter = 1600ms, .otherSounds = Ending::OtherSounds::StopForPraise});
    });
}

}
