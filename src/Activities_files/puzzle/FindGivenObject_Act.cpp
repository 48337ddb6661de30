/*
 * Checks each tapped object against the request: a match is collected, anything else rejected
 * where it lies. The count is tested after collect, so the last find ends the game in the same
 * tap.
 */
#include "Activities_files/puzzle/FindGivenObject_Act.h"

namespace plinkwood {

void FindGivenObject_Act::start()
{
    beginSearch();
    watchCarriedObject();
    for (Clip* object : scene().clipsContaining("obj"))
        input().on(*object, Touch::Tap, [this, object] { checkFound(*object); });
}

void FindGivenObject_Act::checkFound(Clip& object)
{
    hand().hide();
    if (isAskedFor(object)) {
        collect(object);
        star().burstOn(object);
        if (!hasMarkers())
            stepIndicator();
    } else {
        reject(object.position());
    }

    if (isComplete()) {
        closeSearch();
        finish({.praiseAfter = 0ms, .reportAfter = 1500ms, .otherSounds = Ending::OtherSounds::StopForPraise});
    }
}

}
