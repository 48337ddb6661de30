/*
 * Gives the carnival games a common opening, answer to a touch and ending, working on the activity
 * that is passed in.
 */
#include "Activities_files/skeleton/CarnivalBooth.h"

#include "Activities_files/skeleton/ActivityBase.h"
#include "core/Utilities.h"

namespace plinkwood::carnivalBooth {

void open(ActivityBase& activity)
{
    activity.scene().gotoAndStop(1);
    Utilities::fillStage(activity.scene());
}

void answerTouch(ActivityBase& activity)
{
    activity.hand().hide();
    activity.playEffect(Utilities::getFileFromString("CommonSounds/Sfx/SfxBeep3.mp3"));
}

Ending ending()
{
    // The praise starts 200 ms after `finish`, and the report waits until it has ended or is lost.
    return Ending::whenPraised(200ms);
}

}
