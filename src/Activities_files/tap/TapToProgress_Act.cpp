/*
 * Every thing carries its own State, which taps and a per-frame watch change in turn. A tap in
 * onTap starts the clip or steps it by a frame, and watch stops it at the next "tap" frame or
 * completes it on its last. When all are Done, complete finishes the game.
 */
#include "Activities_files/tap/TapToProgress_Act.h"

#include <algorithm>

namespace plinkwood {

namespace {

void holdFirstChild(Clip& clip)
{
    Clip* first = clip.childCount() > 0 ? clip.childAt(0).as<Clip>() : nullptr;
    // A child of 10 frames is stopped on frame 9.
    if (first && first->currentFrame() == first->totalFrames() - 1)
        first->stop();
}

}

void TapToProgress_Act::start()
{
    scene().require("_startPt").setTouchable(false);
    for (int number = 1; number <= num(); ++number)
        m_objects.push_back({&scene().require(numbered("obj", number))});
    // The handlers keep references to the elements, so m_objects must be filled by now and not
    // grow later.
    for (Object& object : m_objects) {
        object.clip->gotoAndStop(1);
        input().on(*object.clip, Touch::Tap, [this, &object] { onTap(object); });
    }
    scope().everyFrame([this] {
        for (Object& object : m_objects)
            watch(object);
    });
}

void TapToProgress_Act::onTap(Object& object)
{
    if (object.state == State::Playing || object.state == State::Done)
        return;
    Clip& clip = *object.clip;
    // Such a thing has nothing left to play, so the tap completes it without a sound.
    if (clip.isOnLastFrame()) {
        complete(object);
        return;
    }

    feedback().right();
    hand().hide();
    if (clip.label() == "tap") {
        // If the last thing has 4 labels, the third tap on a "tap" frame, on whichever thing,
        // hides the buttons.
        if (++m_steps == std::ssize(m_objects.back().clip->labels()) - 1)
            hideButtons();
        clip.play();
        object.state = State::Playing;
    } else {
        clip.nextFrame();
        // Once set, this stays set through later steps.
        object.holdsFirstChild |= clip.label() == "stop";
        object.state = State::Stepped;
    }
}

void TapToProgress_Act::watch(Object& object)
{
    Clip& clip = *object.clip;
    if (object.holdsFirstChild)
        holdFirstChild(clip);
    if (object.state != State::Playing && object.state != State::Stepped)
        return;

    if (clip.isOnLastFrame()) {
        clip.stop();
        feedback().final();
        complete(object);
    } else if (clip.label() == "tap") {
        clip.stop();
        object.state = State::Waiting;
    }
}

void TapToProgress_Act::complete(Object& object)
{
    object.state = State::Done;
    // Done things are ignored by both onTap and watch, so this holds once, for the last thing.
    if (std::ranges::all_of(m_objects, [](const Object& each) { return each.state == State::Done; }))
        finish({.praiseAfter = 0ms, .reportAfter = 2200ms, .otherSounds = Ending::OtherSounds::StopForPraise});
}

}
