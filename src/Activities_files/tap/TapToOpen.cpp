/*
 * The shared course of the opening games: the entry plays, a tap is awaited, and advance() of the
 * subclass decides what it does. That method has to lead on to awaitTap(), directly or through
 * playStep(), or to burst(), or the game stands still. After the burst has played out,
 * showConfety() finishes the game, and a subclass may replace it.
 */
#include "Activities_files/tap/TapToOpen.h"

namespace plinkwood {

namespace {

constexpr auto entrySound = "/CommonSounds/SurpriseEgg/Dough Drop.mp3";
constexpr double effectHeight = 0.1;

}

void TapToOpen::start()
{
    m_sound = scene().label() == "Sound";
    hand().hide();
    if (rules().tapEffect == TapEffect::Shown) {
        m_effect = &root().require("effect");
        // It appears under the finger, where it would otherwise catch the next tap.
        m_effect->setTouchable(false);
        scalingheight(*m_effect, effectHeight);
        parkEffect();
    }

    entry().gotoAndStop(1);
    if (m_sound)
        playSound(entrySound);
    playToEnd(scope(), entry(), [this] { endEntry(); });
}

void TapToOpen::endEntry()
{
    onEntered();
    object().gotoAndPlay(1);
    hand().show();
    hand().placeLoader(object().position());
    awaitTap();
}

void TapToOpen::awaitTap()
{
    m_tap = input().on(tapTarget(), Touch::Tap, [this](TouchEvent& event) { onClickPlayer(event.point); });
}

void TapToOpen::onClickPlayer(Point finger)
{
    // The handler serves a single tap, so tapping during a step does nothing until awaitTap() sets
    // a new one.
    m_tap.cancel();
    hand().hide();
    if (m_effect)
        showEffectAt(finger);
    feedback().right();
    advance();
}

void TapToOpen::playStep(int lastShown, int rest)
{
    playToFrame(scope(), inner(), lastShown, [this, rest] {
        // The frames between `lastShown` and `rest` are skipped, and the next tap is accepted once
        // the clip rests.
        inner().gotoAndStop(rest);
        awaitTap();
    });
}

void TapToOpen::burst()
{
    Clip& tapped = tapTarget();
    tapped.gotoAndStop(tapped.totalFrames());
    if (m_sound) {
        // These games have no wrong move; the catalogue keeps the sound of the burst in that place.
        feedback().wrong();
        SoundManager::getInstance().stopBG();
    }
    hideChild(tapped, "shadow");
    playSoundAfter(rules().finalSoundAfter, feedback().paths().final);

    playToEnd(scope(), inner(), [this] { showConfety(); });
}

void TapToOpen::showConfety()
{
    finish({.praiseAfter = rules().praiseAfter, .reportAfter = rules().reportAfter});
}

void TapToOpen::playSoundAfter(Millis delay, std::string path)
{
    // Zero plays the sound at once, without going through a timer.
    if (delay == 0ms)
        playSound(path);
    else
        scope().after(delay, [this, path = std::move(path)] { playSound(path); });
}

void TapToOpen::showEffectAt(Point finger)
{
    // Parking first cancels the end watch of an effect still playing, which could otherwise hide
    // the new one early.
    parkEffect();
    m_effect->setPosition(finger);
    m_effect->show();
    m_effect->play();
    m_effectEnd = scope().onceAtLastFrame(*m_effect, [this] { parkEffect(); });
}

void TapToOpen::parkEffect()
{
    m_effectEnd.cancel();
    park(*m_effect);
    // Twice the stage's width lies well off its right edge: x 2000 for a stage 1000 wide.
    m_effect->setPosition({2 * width(), height() / 2});
}

}
