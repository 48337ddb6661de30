#include "Activities_files/skeleton/CarnivalBooth.h"

#include "Activities_files/skeleton/ActivityBase.h"
#include "core/Utilities.h"

namespace plinkwood::carnivalBooth {

void open(ActivityBase& activity)
{
    constexpr double heightFraction = 1.01;
    const Stage& stage = activity.stage();
    Clip& scene = activity.scene();
    scene.gotoAndStop(1);
    scene.setPosition({stage.stageWidth() / 2.0, stage.stageHeight() / 2.0});
    scene.scaleToHeight(heightFraction * stage.stageHeight());
}

void answerTouch(ActivityBase& activity)
{
    activity.hand().hide();
    activity.playEffect(Utilities::getFileFromString("CommonSounds/Sfx/SfxBeep3.mp3"));
}

Ending ending()
{
    return Ending::whenPraised(200ms);
}

}
