/*
 * Runs a game's life from loading to the report that it is over. `loadGame` stores the setup and
 * builds the feedback, star and hand before it calls `start`, because their accessors dereference
 * them without a check. `finish` ends the input and leaves the praise and the report to `m_scope`,
 * which lives on until `removeAllStuff` clears it. Nodes put on the stage through `addToStage` are
 * remembered, so that leaving the game can take them off again.
 */
#include "Activities_files/skeleton/ActivityBase.h"

#include "Activities_files/skeleton/CommonSounds.h"
#include "core/activities_MainDoc.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr std::array yoWords{"Excellent", "Awesome", "Amazing", "Fantastic", "Good_Job", "Great_work", "Marvelous"};

}

// The praise path is built from `m_voiceCode`, which is declared before it and so is already
// filled. The word is picked once here, so each praise in this game speaks the same one.
ActivityBase::ActivityBase(Stage& stage, std::string voiceCode)
    : m_stage(stage)
    , m_voiceCode(std::move(voiceCode))
    , m_praisePath("CommonSounds/zz_Games/" + m_voiceCode + "/yoWords/" + random().pick(yoWords) + ".mp3")
    , m_scope(theRuntime())
    , m_input(theRuntime())
{
    thePlatform().device->enterImmersiveMode();
}

ActivityBase::~ActivityBase() = default;

void ActivityBase::loadGame(const GameSetup& setup)
{
    m_setup = setup;
    m_feedback.emplace(m_scope, setup.sounds);
    m_star.emplace(m_scope, *setup.starRoot);
    m_hand.emplace(m_stage, *setup.handRoot);
    // `mainAct` and either marker may be absent; the game starts all the same.
    if (Clip* mainAct = root().find("mainAct")) {
        for (Clip* handPoint : {mainAct->find("_startPt"), mainAct->find("_endPt")}) {
            if (handPoint)
                handPoint->setTouchable(false);
        }
    }
    start();
}

void ActivityBase::removeAllStuff()
{
    // `leave` comes first, while the scopes and the added nodes are still there for it to use.
    leave();
    m_input.clear();
    m_scope.clear();
    for (auto& child : m_stageChildren)
        child->removeFromParent();
}

Point ActivityBase::finger() const
{
    return theRuntime().finger();
}

Random& ActivityBase::random() const
{
    return theRuntime().random();
}

Millis ActivityBase::now() const
{
    return theRuntime().now();
}

const std::string& ActivityBase::movieName() const
{
    return theApp().curAct;
}

void ActivityBase::addToStage(Ref<Node> node)
{
    // The stage gets the node before the move, since `node` is empty afterwards.
    m_stage.add(node);
    m_stageChildren.push_back(std::move(node));
}

SoundManager::SoundId ActivityBase::playEffect(std::string path, EffectOptions options)
{
    return SoundManager::getInstance().playSound(m_scope, std::move(path), std::move(options));
}

void ActivityBase::stopEffect(SoundManager::SoundId id)
{
    SoundManager::getInstance().stopSound(id);
}

void ActivityBase::stopAllSounds()
{
    theRuntime().stopAllSounds();
}

void ActivityBase::finish(Ending ending)
{
    // The exchange sets the flag and gives its old value, so a second call returns before it can
    // schedule another praise or report.
    if (std::exchange(m_isFinishing, true))
        return;
    m_input.clear();
    if (ending.buttons == Ending::Buttons::Hidden)
        hideButtons();

    // Zero runs the praise step within this call; a longer time goes through the scope, so leaving
    // the game first cancels it.
    if (ending.praiseAfter == 0ms)
        runPraiseStep(ending);
    else if (ending.praiseAfter)
        m_scope.after(*ending.praiseAfter, [this, ending] { runPraiseStep(ending); });

    // The report is timed here only if it has its own time or there is no praise to wait for. With
    // a praise after 200 ms and no report time, `runPraiseStep` passes the report on instead.
    if (ending.reportAfter || !ending.praiseAfter)
        m_scope.after(ending.reportAfter.value_or(0ms), [this, ending] { report(ending); });
}

void ActivityBase::hideButtons()
{
    for (auto name : {StageChild::back, StageChild::next, StageChild::previous})
        hideChild(m_stage, name);
}

void ActivityBase::playPraise()
{
    playSound(m_praisePath);
}

void ActivityBase::playBarkAndPraise()
{
    playEffect(puppyBark, {.onEnd = [this] { playPraise(); }, .unheard = EffectOptions::Unheard::CountsAsEnded});
}

void ActivityBase::runPraiseStep(const Ending& ending)
{
    // This must come before the praise starts, or it would silence the praise too.
    if (ending.otherSounds == Ending::OtherSounds::StopForPraise)
        stopAllSounds();

    // Stays empty when `finish` has already timed the report, which would otherwise be sent twice.
    // It serves both as `onEnd` and as `onLost`, so that a praise word that cannot be heard out
    // still ends the game.
    Callback afterwards;
    if (!ending.reportAfter)
        afterwards = [this, ending] { report(ending); };
    if (ending.praise == Ending::Praise::AsEffect)
        playEffect(m_praisePath, {.onEnd = afterwards, .onLost = afterwards});
    else
        playSound(m_praisePath, {.onEnd = afterwards, .onLost = afterwards});
}

void ActivityBase::report(const Ending& ending)
{
    stopAllSounds();
    if (ending.beforeReport)
        ending.beforeReport();
    m_stage.dispatch(StageEvent::backFromAct);
}

}
