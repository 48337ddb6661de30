/*
 * Plays the intro up to its stop, takes taps on the keys in the order the screen asks for, and
 * pays out after n right ones. The screen's current frame says which key is next; the count only
 * tells when to end.
 */
#include "Activities_files/drag/AtmPayments.h"

namespace plinkwood {

void AtmPayments::start()
{
    hand().hide();
    // Going there is also the check that the scene has the label.
    scene().gotoAndStop("stop");
    int stopFrame = scene().currentFrame();
    scene().gotoAndPlay(1);
    scope().onceAtFrame(scene(), stopFrame + 1, [this, stopFrame] {
        // The callback comes one frame past the stop, so the scene is put back on it.
        scene().gotoAndStop(stopFrame);
        awaitKeys();
    });
}

void AtmPayments::awaitKeys()
{
    for (Clip* key : scene().clipsContaining("obj")) {
        key->gotoAndStop(1);
        scope().on(*key, Touch::Tap, [this, key] { onClick(*key); });
    }
    Clip& screen = scene().require("AtmScreen");
    screen.setTouchable(false);
    screen.gotoAndStop(2);
}

void AtmPayments::onClick(Clip& key)
{
    Clip& screen = scene().require("AtmScreen");
    // On screen frame 2 the key wanted is 2 - 1 = 1, "obj_1". The step to frame 3 then asks for
    // "obj_2", and a second tap on "obj_1" is wrong.
    if (numberIn(secondField(key.name())) != screen.currentFrame() - 1) {
        feedback().wrong();
        return;
    }
    key.gotoAndStop(2);
    feedback().right();
    screen.nextFrame();
    if (++m_count == num())
        payOut();
}

void AtmPayments::payOut()
{
    feedback().final();
    playToEnd(scope(), scene(), [this] {
        finish({.praiseAfter = 400ms, .reportAfter = 2400ms, .otherSounds = Ending::OtherSounds::StopForPraise});
    });
}

}
