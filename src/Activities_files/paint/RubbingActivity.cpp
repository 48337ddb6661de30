/*
 * Handles the tool for the rubbing games, from the first press to the closing praise. The drag
 * callbacks lead to liftTool() and returnTool(), which show and hide the lather and then call the
 * hooks of the derived game. That game must call prepareTool() before it uses the tool or the
 * lather, as both are null until then.
 */
#include "Activities_files/paint/RubbingActivity.h"

namespace plinkwood {

namespace {

constexpr auto shimmer = "CommonSounds/Brushing&Cleaning/Sparkling Fairy Shimmer.mp3";
constexpr Millis praiseDelay = 400ms;
constexpr Millis reportDelay = 2400ms;

}

void RubbingActivity::prepareTool()
{
    m_tool = &scene().require("_source");
    m_tool->gotoAndStop(1);
    m_lather = &m_tool->require("lather");
    m_lather->hide();
    m_lather->setTouchable(false);
    rewindChild(scene(), "real");

    m_drag.arm(*m_tool);
    // Leaving the scene with the tool in hand returns it at once, without waiting for the release.
    input().on(scene(), Touch::RollOut, [this] {
        if (m_drag.held())
            returnTool();
    });
}

void RubbingActivity::liftTool()
{
    hand().hide();
    m_lather->show();
    onToolLifted();
}

void RubbingActivity::returnTool()
{
    // After a roll-out the drag is still on, so it has to be ended before the tool is put back.
    m_drag.letGo();
    m_drag.restorePosition();
    m_rubbingSound.stop();
    m_lather->hide();
    m_tool->stop();
    onToolReturned();
}

void RubbingActivity::playStarEffect()
{
    Clip* stars = scene().find("starClip");
    if (!stars)
        return;
    playEffect(shimmer);
    stars->show();
    playToEnd(scope(), *stars);
}

void RubbingActivity::close(Praise praise)
{
    // A repeated call must not schedule the praise twice.
    if (isFinishing())
        return;
    if (Clip* real = scene().find("real"))
        real->play();
    showChild(scene(), "final");
    m_tool->hide();

    scope().after(praiseDelay, [this, praise] {
        stopAllSounds();
        if (praise == Praise::AfterBark)
            playBarkAndPraise();
        else
            playPraise();
    });
    // The report comes 2400 ms after closing and the praise starts at 400 ms, which leaves the
    // praise two seconds.
    finish({.reportAfter = reportDelay});
}

}
