#include "Activities_files/tap/TapMovingObjects_Act.h"

#include <utility>

namespace plinkwood {

void TapMovingObjects_Act::start()
{
    for (int number = 1; number <= num(); ++number) {
        Clip& path = scene().require(numbered("obj", number, "_INNER"));
        m_movers.push_back({.path = &path, .tapClip = &path.require(numbered("obj", number, "_TAP"))});
    }
    for (Mover& mover : m_movers) {
        mover.path->play();
        mover.tapClip->gotoAndStop(1);
        mover.tap = input().on(*mover.path, Touch::Tap, [this, &mover] { onTap(mover); });
    }
    for (Clip* decoy : scene().clipsContaining("objwrong"))
        scope().on(*decoy, Touch::Tap, [this, decoy] { onDecoyTap(*decoy); });

    if (Clip* target = scene().find("_target"))
        target->gotoAndStop(1);
    parkChild(scene(), "final");
    if (!m_movers.empty())
        input().everyFrame([this] { onFrame(); });
}

void TapMovingObjects_Act::onTap(Mover& mover)
{
    if (!m_isGateOpen)
        return;
    hand().hide();
    mover.tap.cancel();
    mover.path->stop();
    mover.tapClip->play();
    feedback().right();
    m_lastCaught = &mover;
    if (Clip* source = scene().find("src")) {
        source->hide();
        m_isGateOpen = false;
    }
    if (++m_caught == num())
        hideButtons();
}

void TapMovingObjects_Act::onDecoyTap(Clip& decoy)
{
    if (!m_isGateOpen)
        return;
    hand().hide();
    decoy.stop();
    if (Clip* tapClip = decoy.find("_TAP"))
        tapClip->play();
    feedback().wrong();
}

void TapMovingObjects_Act::onFrame()
{
    hand().pointAt(m_movers.front().tapClip->stagePosition());
    if (m_caught == num() && m_lastCaught->tapClip->isOnLastFrame())
        end();

    for (Mover& mover : m_movers) {
        if (!mover.tapClip->isOnLastFrame())
            continue;
        mover.tapClip->stop();
        if (!std::exchange(mover.hasPlayedOut, true))
            onCatchPlayedOut();
    }
    if (Clip* target = scene().find("_target"); target && target->isOnLastFrame())
        target->gotoAndStop(1);
}

void TapMovingObjects_Act::onCatchPlayedOut()
{
    m_isGateOpen = true;
    if (Clip* source = scene().find("src"); source && m_caught < num()) {
        source->play();
        source->show();
    }
    if (Clip* target = scene().find("_target"))
        target->play();
}

void TapMovingObjects_Act::end()
{
    revealChild(scene(), "final");
    finish({.praiseAfter = 0ms, .reportAfter = 1500ms, .otherSounds = Ending::OtherSounds::StopForPraise});
}

}
