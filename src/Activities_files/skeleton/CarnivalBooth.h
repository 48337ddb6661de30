#pragma once

#include "Activities_files/skeleton/Ending.h"

namespace plinkwood {

class ActivityBase;

// How the carnival's rides and booths begin, answer a touch and end, whether they are played by dragging or by tapping.
namespace carnivalBooth {

// Stops the scene on frame 1, in the middle of the stage and a little higher than it.
void open(ActivityBase&);
// Beeps, and hides the hand.
void answerTouch(ActivityBase&);
Ending ending();

}

}
