/*
 * Opens each set with an intro for its items, and hides the last set before the final picture.
 */
#include "Activities_files/puzzle/OddOneOut_Carnival.h"

namespace plinkwood {

void OddOneOut_Carnival::introduce(Clip& set)
{
    hand().pointAt(set.require("right").stagePosition());
    for (Clip* item : set.clips()) {
        item->gotoAndStop(1);
        Clip& intro = item->require("innerMC");
        playToEnd(scope(), intro, [this, &set] { stopAnimation(set); });
    }
}

void OddOneOut_Carnival::stopAnimation(Clip& set)
{
    for (Clip* item : set.clips()) {
        // The found item is playing towards the next set, and an intro that ends late must not
        // stop it.
        if (item != foundItem())
            item->gotoAndStop(2);
    }
}

void OddOneOut_Carnival::end()
{
    currentSet().hide();
    showFinal(2200ms);
}

}
