/*
 * Lets the pieces play once, and fills out the containers before the usual ending.
 */
#include "Activities_files/drag/CollectObjects_Act_New.h"

namespace plinkwood {

void CollectObjects_Act_New::start()
{
    // Must come first, since it fills the lists used below.
    CollectObjects_Act::start();
    rewind(containers());
    for (Clip* piece : pieces())
        playToFrame(scope(), *piece, piece->totalFrames() - 1);
}

void CollectObjects_Act_New::end()
{
    for (Clip* container : containers())
        container->gotoAndStop(container->totalFrames());
    CollectObjects_Act::end();
}

}
