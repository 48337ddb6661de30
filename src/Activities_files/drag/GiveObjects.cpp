/*
 * Arms the objects, lets the subclass's offer() judge each drop, and hides what was taken or sends
 * back what was refused.
 */
#include "Activities_files/drag/GiveObjects.h"

namespace plinkwood {

GiveObjects::GiveObjects(Stage& stage, std::string voiceCode, LabelSound labelSound)
    : ActivityBase(stage, std::move(voiceCode))
    , m_drag(*this,
          {
              .labelSound = labelSound,
              .onPress = [this](Clip&) { onDown(); },
              .onRelease = [this](Clip& object) { onUp(object); },
          })
{
}

void GiveObjects::start()
{
    armObjects();
}

void GiveObjects::armObjects()
{
    for (Clip* object : upperClipsContaining(scene(), "obj")) {
        object->gotoAndStop(1);
        m_drag.arm(*object);
    }
}

void GiveObjects::onDown()
{
    hand().hide();
}

void GiveObjects::onUp(Clip& object)
{
    // Only a refusal sounds here; the answer to a taken object is left to offer().
    if (offer(object)) {
        object.hide();
        return;
    }
    feedback().wrong();
    object.gotoAndStop(1);
    m_drag.restorePosition();
}

void GiveObjects::praiseAndReportAfter(Millis delay)
{
    finish({.praiseAfter = 0ms, .reportAfter = delay, .otherSounds = Ending::OtherSounds::StopForPraise});
    // Runs after finish(), so that left-over objects are armed for the time until the report.
    armObjects();
}

}
