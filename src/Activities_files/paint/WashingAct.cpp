/*
 * Leads a vehicle through its washing stages, with the scene's current frame as the state.
 * startStage reads the frame's label and sets up that stage, filling m_toDo with the clips to work
 * on; drags then work through the list, and endStage clears up, steps the scene one frame on and
 * calls startStage again. The handle stages share one drag, whose moves go to whatever rule
 * armHandle stored last. The closing stage takes no drags and calls finish.
 */
#include "Activities_files/paint/WashingAct.h"

#include "Activities_files/skeleton/CommonSounds.h"

#include <algorithm>

namespace plinkwood {

namespace {

constexpr auto targetName = "_target";
constexpr int barFramesPerTarget = 23;
constexpr double foamStep = 0.03;
constexpr int dryerFrame = 2;

constexpr auto pickSound = "CommonSounds/GiftBox/Tap sound.mp3";
constexpr auto foamSound = "CommonSounds/Brushing&Cleaning/Bubble blast.mp3";
constexpr auto dryerSound = "CommonSounds/Brushing&Cleaning/Hair Dryer.mp3";
constexpr auto sweepSound = "CommonSounds/Sfx/SfxSwipeDryLeaves2.mp3";
constexpr auto engineSound = "CommonSounds/Brushing&Cleaning/Aeroplane sound.mp3";

constexpr std::array showerGames{"Aeroplane_Cleaning_Game1", "Aeroplane_Cleaning_Game3", "Aeroplane_Cleaning_Game5",
    "Aeroplane_Cleaning_Game7", "Aeroplane_Cleaning_Game9", "Aeroplane_Cleaning_Game11"};

}

void WashingAct::start()
{
    scene().gotoAndStop(1);
    startStage();
}

void WashingAct::startStage()
{
    std::string_view label = scene().label();
    if (label == "dustbinGame")
        startDustbin();
    else if (label == "bottlesoap")
        startBottle();
    else if (label == "foamapper")
        startFoam();
    else if (label == "foamremove")
        startRinse();
    else if (label == "victory")
        startClosing();
}

void WashingAct::endStage()
{
    // After foaming the list is still full, since addFoam ticks nothing off.
    m_toDo.clear();
    m_toolSound.stop();
    m_pickSound.stop();
    m_rubbishDrag.disarmAll();
    m_handleDrag.disarmAll();
    scene().nextFrame();
    // addFoam ends its stage from within a move, while the child still holds the handle. The label
    // is read after nextFrame, so it is the coming stage that decides whether the handle goes
    // home.
    if (m_handleDrag.held() && scene().label() != "victory")
        m_handleDrag.sendHome();
    m_handleDrag.letGo();
    startStage();
}

// A clip that is not on the list changes nothing, but an empty list still gives true.
bool WashingAct::tickOff(Clip& clip)
{
    std::erase(m_toDo, &clip);
    return m_toDo.empty();
}

void WashingAct::startDustbin()
{
    m_toDo = scene().clipsContaining(targetName);
    for (Clip* piece : m_toDo) {
        piece->gotoAndStop(1);
        m_rubbishDrag.arm(*piece);
    }
    std::ranges::for_each(scene().require("carrier").clipsContaining(targetName), &Clip::hide);
}

void WashingAct::liftRubbish()
{
    hand().hide();
    m_pickSound = playSound(pickSound);
}

void WashingAct::dropRubbish(Clip& piece)
{
    Clip& bin = scene().require("carrier");
    // Tested before restorePosition, while the piece still lies where it was dropped.
    bool isInBin = piece.overlaps(bin.require("Hitarea"));
    m_rubbishDrag.restorePosition();
    if (!isInBin)
        return;
    piece.hide();
    bin.require(piece.name()).show();
    if (tickOff(piece))
        endStage();
}

void WashingAct::armHandle(MoveRule moveRule)
{
    // Set before the drag is armed, because onMove calls through this pointer, which starts out
    // null.
    m_moveRule = moveRule;
    Clip& handle = scene().require("handle");
    handle.gotoAndStop(1);
    m_handleDrag.arm(handle);
}

void WashingAct::liftHandle()
{
    hideChild(scene(), "hand");
    hand().hide();
}

void WashingAct::returnHandle()
{
    m_handleDrag.sendHome();
    m_toolSound.stop();
}

void WashingAct::startBottle()
{
    scene().require("FinalImage").hide();
    m_toDo = scene().clipsContaining(targetName);
    rewind(m_toDo);
    armHandle(&WashingAct::squirt);
}

void WashingAct::squirt(Clip& bottle)
{
    // A hidden bottle means that a target is still playing, so one target is served at a time.
    if (!bottle.isVisible())
        return;
    auto met = std::ranges::find_if(m_toDo, [&](Clip* target) { return bottle.overlaps(target->require("hitarea")); });
    if (met == m_toDo.end())
        return;

    // Refers to the clip itself, not to its place in the list, which tickOff erases later.
    Clip& target = **met;
    advanceBar();
    bottle.hide();
    target.gotoAndStop(1);
    playToEnd(input(), target, [this, &target, &bottle] {
        target.previousFrame();
        bottle.show();
        if (tickOff(target))
            endBottle();
    });
}

void WashingAct::endBottle()
{
    // Growth may still be under way; it is stopped first so that the jump to the last frame holds.
    m_barStop.cancel();
    Clip& bar = scene().require("cmpBar");
    bar.gotoAndStop(bar.totalFrames());
    scene().require("FinalImage").show();
    endStage();
}

void WashingAct::advanceBar()
{
    m_barStop.cancel();
    m_barStop = growBar(input(), scene().require("cmpBar"), barFramesPerTarget);
}

void WashingAct::startFoam()
{
    m_toDo = numberedClips(scene(), targetName, static_cast<int>(scene().clipsContaining(targetName).size()));
    for (Clip* foam : m_toDo)
        foam->setAlpha(0);
    parkChild(scene(), "cmpBar");
    armHandle(&WashingAct::addFoam);
}

void WashingAct::addFoam(Clip& sponge)
{
    m_toolSound.keepPlaying(foamSound);
    auto isFull = [](const Clip* foam) { return foam->alpha() >= 1; };
    // A foam gains 0.03 at each move over it: 33 moves give 0.99, so the 34th fills it.
    for (Clip* foam : m_toDo) {
        if (!isFull(foam) && foam->overlaps(sponge.require("lather")))
            foam->setAlpha(foam->alpha() + foamStep);
    }
    // all_of is true for an empty list, so without the first test a scene with no foams would end
    // the stage at the first move.
    if (!m_toDo.empty() && std::ranges::all_of(m_toDo, isFull))
        endStage();
}

void WashingAct::startRinse()
{
    m_toDo = numberedClips(scene(), targetName, scene().childCount());
    for (Clip* foam : m_toDo) {
        foam->gotoAndStop(1);
        foam->setAlpha(1);
        input().onceAtLastFrame(*foam, [this, foam] {
            foam->hide();
            foam->setAlpha(0);
            if (tickOff(*foam))
                endStage();
        });
    }
    armHandle(&WashingAct::rinse);
}

void WashingAct::rinse(Clip& shower)
{
    m_toolSound.keepPlaying(rinseSound());
    // A foam stays listed until its last frame, so of two under the lather the later one waits for
    // the first to go.
    auto met = std::ranges::find_if(m_toDo, [&](Clip* foam) { return foam->overlaps(shower.require("lather")); });
    if (met != m_toDo.end())
        (*met)->play();
}

const char* WashingAct::rinseSound() const
{
    if (isAmong(movieName(), showerGames))
        return waterShower;
    return scene().currentFrame() == dryerFrame ? dryerSound : sweepSound;
}

void WashingAct::startClosing()
{
    Clip& real = scene().require("real");
    real.gotoAndStop(1);
    playEffect(engineSound);
    playToEnd(input(), real, [this] {
        showChild(scene(), "final");
        finish({.praiseAfter = 400ms, .reportAfter = 1900ms, .otherSounds = Ending::OtherSounds::StopForPraise});
    });
}

}
