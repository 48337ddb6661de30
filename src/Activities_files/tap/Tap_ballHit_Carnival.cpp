/*
 * The game is a chain of throws, each step of which starts the next. SetFruit draws a fruit,
 * armTargets listens for a tap, onTap plays the hit, shrink removes the target, and endThrow
 * either starts over or finishes. The handles in m_taps exist only between arming and a tap, so
 * one throw runs at a time.
 */
#include "Activities_files/tap/Tap_ballHit_Carnival.h"

#include "Activities_files/skeleton/CarnivalBooth.h"
#include "Activities_files/skeleton/CommonSounds.h"
#include "core/Utilities.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr int fruitCount = 8;
constexpr int throwCount = 6;

}

void Tap_ballHit_Carnival::start()
{
    carnivalBooth::open(*this);
    SetFruit();
    armTargets();
}

void Tap_ballHit_Carnival::SetFruit()
{
    m_fruit = random().range(1, fruitCount);
    Clip& fruit = scene().require("FruitMC");
    fruit.gotoAndStop(m_fruit);
    fruit.show();
}

void Tap_ballHit_Carnival::armTargets()
{
    for (Clip* target : scene().clipsContaining("obj_")) {
        target->gotoAndStop(1);
        m_taps.push_back(input().on(*target, Touch::Tap, [this, target] { onTap(*target); }));
    }
}

void Tap_ballHit_Carnival::onTap(Clip& target)
{
    // Every target is disarmed, not just the tapped one. The exchange leaves m_taps empty for
    // armTargets to fill again.
    for (const Handle& tap : std::exchange(m_taps, {}))
        tap.cancel();
    carnivalBooth::answerTouch(*this);
    hideChild(scene(), "FruitMC");

    // The flying fruit is part of its target, and must pass in front of the others.
    target.raise();
    target.gotoAndStop(2);
    Clip& hit = target.require("InnerMC");
    // The flying fruit takes the same frame as the one that was waiting, so m_fruit must not be
    // redrawn before this.
    hit.require("FoodMC").gotoAndStop(m_fruit);
    playToEnd(scope(), hit, [this, &target] { shrink(target); });
}

void Tap_ballHit_Carnival::shrink(Clip& target)
{
    target.gotoAndStop(1);
    playEffect(Utilities::getFileFromString(bubblesBoiling));
    // Nothing here scales the target up again, so a throw uses it up.
    scope().tween(target, {.scale = 0, .duration = 500ms, .onEnd = [this] { endThrow(); }});
}

void Tap_ballHit_Carnival::endThrow()
{
    if (++m_counter == throwCount) {
        finish(carnivalBooth::ending());
        return;
    }
    SetFruit();
    armTargets();
}

}
