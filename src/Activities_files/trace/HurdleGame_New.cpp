/*
 * The course strip carries what the runner meets, while two scenery strips take turns behind one
 * another. In each frame checkContacts wraps the scenery, then looks for hurdles, obstacles and
 * coins.
 */
#include "Activities_files/trace/HurdleGame_New.h"

#include "Activities_files/trace/Strips.h"

namespace plinkwood {

namespace {

constexpr int coinsToWin = 10;
constexpr double wrapOverlap = 5;

}

HurdleGame_New::HurdleGame_New(Stage& stage, std::string voiceCode)
    : HurdleRun(stage, std::move(voiceCode), {.speed = 25, .speedOnIPad = 30, .barFramesPerCoin = 7})
{
}

void HurdleGame_New::Background_setup()
{
    m_course = &addStrip("bg_Start");
    m_firstScenery = &addStrip("bg_1");
    m_secondScenery = &addStripAfter(*m_firstScenery, "bg_2");
}

void HurdleGame_New::checkContacts()
{
    resetBackgroundPosition();
    // The collision test comes first because it also stops the runner, whatever the score. With 9
    // coins the hurdle only pauses the run. Coins are collected further down, so a tenth one
    // touched in this same frame counts from the next hurdle on.
    if (checkForHurdleCollision(*m_course) && score() >= coinsToWin)
        endInNextFrame();
    checkForObstacleCollision();
    checkForCoinCollection(*m_course);
}

void HurdleGame_New::resetBackgroundPosition()
{
    wrapStrip(*m_firstScenery, *m_secondScenery, 0, wrapOverlap);
    wrapStrip(*m_secondScenery, *m_firstScenery);
}

void HurdleGame_New::checkForObstacleCollision()
{
    // Several obstacles touched in one frame start a single blink.
    if (newlyTouched(*m_course, "ob").empty())
        return;
    Tween blink{.alpha = 0.4, .duration = 1s, .ease = Ease::Linear, .repeats = 3, .reverses = true};
    blink.onEnd = [this] { restoreAlpha(); };
    scope().tween(player(), blink);
}

// A blink that began during another one ends where it began, half faded.
void HurdleGame_New::restoreAlpha()
{
    player().setAlpha(1);
}

}
