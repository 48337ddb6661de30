#include "Activities_files/trace/HurdleGame_New.h"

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
    m_course = &layStrip("bg_Start");
    m_firstScenery = &layStrip("bg_1");
    m_secondScenery = &layStripAfter(*m_firstScenery, "bg_2");
}

void HurdleGame_New::checkContacts()
{
    resetBackgroundPosition();
    if (checkForHurdleCollision(*m_course) && score() >= coinsToWin)
        endInNextFrame();
    checkForObstacleCollision();
    checkForCoinCollection(*m_course);
}

void HurdleGame_New::resetBackgroundPosition()
{
    Clip& first = *m_firstScenery;
    Clip& second = *m_secondScenery;
    if (first.x() <= -first.width())
        first.setX(second.x() + second.width() - wrapOverlap);
    if (second.x() <= -second.width())
        second.setX(first.x() + first.width());
}

void HurdleGame_New::checkForObstacleCollision()
{
    if (newlyTouched(*m_course, "ob").empty())
        return;
    scope().tween(
        player(), {.alpha = 0.4, .duration = 1s, .ease = Ease::Linear, .repeats = 3, .reverses = true, .onEnd = [this] {
                       restoreAlpha();
                   }});
}

// A blink that began during another one ends where it began, half faded.
void HurdleGame_New::restoreAlpha()
{
    player().setAlpha(1);
}

}
