/*
 * Runs a game in which rubbing slowly makes a layer of powder opaque. A move over the right area
 * keeps the clip playing and books an addition of powder two frames ahead; a move elsewhere stops
 * the clip. When the layer is full, the game shows its finished frame for a while and then closes
 * with the animal. m_hasSucceeded cuts off moves and additions that come after that.
 */
#include "Activities_files/paint/PowderThrough_Act.h"

namespace plinkwood {

namespace {

constexpr double powderStep = 0.01;
// Slightly under 1, because repeated sums of 0.01 need not reach 1 exactly. About 99 additions
// fill the layer.
constexpr double fullPowder = 0.99;
constexpr int framesAhead = 2;
constexpr int finishedFrame = 51;
constexpr Millis admiringTime = 1500ms;
constexpr std::array sparkles{"_star1", "_star2", "_star3"};
constexpr auto silentGame = "Petcare_game08_powder_game";

}

void PowderThrough_Act::start()
{
    scene().gotoAndStop(1);
    m_powderClip = &scene().require("mc");
    m_powderClip->play();
    for (auto name : sparkles)
        m_powderClip->require(name).hide();
    m_powder = &m_powderClip->require("_target1");
    m_powder->setAlpha(0);
    parkChild(scene(), "_animal");
    prepareTool();
}

void PowderThrough_Act::onToolMoved()
{
    if (m_hasSucceeded)
        return;
    if (movieName() != silentGame)
        playRubbingSound();
    if (!latherMeets(scene().require("hitMC"))) {
        m_powderClip->stop();
        return;
    }
    m_powderClip->play();
    // At frame 10 of 60 the powder is due at frame 12. At frame 59 it would be due at 61, which
    // the clip does not have, so nothing is booked.
    if (int frame = m_powderClip->currentFrame() + framesAhead; frame <= m_powderClip->totalFrames())
        input().atFrame(*m_powderClip, frame, [this] { addPowder(); });
}

void PowderThrough_Act::addPowder()
{
    // An addition booked before the success can still come due, and must not run succeed() a
    // second time.
    if (m_hasSucceeded)
        return;
    m_powder->setAlpha(m_powder->alpha() + powderStep);
    if (m_powder->alpha() >= fullPowder)
        succeed();
}

void PowderThrough_Act::succeed()
{
    m_hasSucceeded = true;
    m_powder->setAlpha(1);
    m_powderClip->gotoAndStop(finishedFrame);
    for (auto name : sparkles)
        showChild(*m_powderClip, name);
    tool().hide();
    scope().after(admiringTime, [this] { end(); });
}

void PowderThrough_Act::end()
{
    Clip& animal = scene().require("_animal");
    animal.show();
    animal.play();
    m_powderClip->hide();
    playStarEffect();
    close();
}

}
