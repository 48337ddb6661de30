/*
 * A tap steps the inner clip one frame, then the frame reached decides between bursting and
 * waiting again.
 */
#include "Activities_files/tap/SurpriseEgg.h"

namespace plinkwood {

void SurpriseEgg::onEntered()
{
    inner().gotoAndStop(1);
    if (hasSound())
        SoundManager::getInstance().playBG(scope(), "CommonSounds/SurpriseEgg/Egg moving.mp3");
}

void SurpriseEgg::advance()
{
    inner().nextFrame();
    if (restsOnBurst())
        burst();
    else
        awaitTap();
}

}
