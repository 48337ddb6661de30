/*
 * Taps mark movers as caught, and a per-frame watcher does the rest: it keeps the hand on the
 * first mover, notices when a caught clip has played out, releases the gatherer and ends the game.
 * The count rises at the tap, while the end waits for the last caught clip to reach its last
 * frame.
 */
#include "Activities_files/tap/TapMovingObjects_Act.h"

#include <utility>

namespace plinkwood {

void TapMovingObjects_Act::start()
{
    for (int number = 1; number <= num(); ++number) {
        Clip& path = scene().require(numbered("obj", number, "_INNER"));
        m_movers.push_back({.path = &path, .tapClip = &path.require(numbered("obj", number, "_TAP"))});
    }
    // The handlers and `m_lastCaught` point into the vector, so it must not grow from here on.
    for (Mover& mover : m_movers) {
        mover.path->play();
        mover.tapClip->gotoAndStop(1);
        mover.tap = input().on(*mover.path, Touch::Tap, [this, &mover] { onTap(mover); });
    }
    for (Clip* decoy : scene().clipsContaining("objwrong"))
        scope().on(*decoy, Touch::Tap, [this, decoy] { onDecoyTap(*decoy); });

    m_gatherer.emplace(scene());
    parkChild(scene(), "final");
    // The watcher reads the first mover, so it is not started for an empty list.
    if (m_movers.empty())
        hand().hide();
    else
        input().everyFrame([this] { onFrame(); });
}

namespace {

// Of the stage's height: how far inside the stage the hand's fingertip must be for the hand to be seen whole.
constexpr double handMargin = 0.03;

}

void TapMovingObjects_Act::onTap(Mover& mover)
{
    // While a source is away fetching, taps are ignored and the mover stays catchable.
    if (m_gatherer->isBusy())
        return;
    hand().hide();
    mover.tap.cancel();
    mover.path->stop();
    mover.tapClip->play();
    feedback().right();
    m_lastCaught = &mover;
    m_gatherer->beginFetching();
    if (++m_caught == num())
        hideButtons();
}

void TapMovingObjects_Act::onDecoyTap(Clip& decoy)
{
    if (m_gatherer->isBusy())
        return;
    hand().hide();
    decoy.stop();
    if (Clip* tapClip = decoy.find("_TAP"))
        tapClip->play();
    feedback().wrong();
}

void TapMovingObjects_Act::onFrame()
{
    // It follows the first mover only while all of it can be seen with it.
    Point target = m_movers.front().tapClip->stagePosition();
    hand().pointAt(target);
    // On a stage of 1000 by 600 the margin is 18, so the hand shows while the target lies within
    // 18 to 982 across and 18 to 582 down.
    hand().root().setVisible(Rect{0, 0, width(), height()}.inflated(-handMargin * height()).contains(target));
    // With at least one mover, the full count implies a catch, so `m_lastCaught` is set when it is
    // read.
    if (m_caught == num() && m_lastCaught->tapClip->isOnLastFrame())
        end();

    for (Mover& mover : m_movers) {
        if (!mover.tapClip->isOnLastFrame())
            continue;
        mover.tapClip->stop();
        // The clip stays on its last frame, so this is reached again in later frames; the flag
        // lets each mover end its fetching once. With three things and a source, the source
        // returns after the first and second, and stays away after the third.
        if (!std::exchange(mover.hasPlayedOut, true))
            m_gatherer->endFetching(m_caught < num() ? Gatherer::Source::Returns : Gatherer::Source::StaysAway);
    }
    m_gatherer->watchTarget();
}

void TapMovingObjects_Act::end()
{
    revealChild(scene(), "final");
    finish({.praiseAfter = 0ms, .reportAfter = 1500ms, .otherSounds = Ending::OtherSounds::StopForPraise});
}

}
