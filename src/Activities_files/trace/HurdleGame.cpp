/*
 * Lays four strips in a row and tells HurdleRun what to check on them in each frame: hurdles and
 * coins on the first three, but only hurdles on the last.
 */
#include "Activities_files/trace/HurdleGame.h"

#include "Activities_files/skeleton/CommonSounds.h"

namespace plinkwood {

HurdleGame::HurdleGame(Stage& stage, std::string voiceCode)
    : HurdleRun(stage, std::move(voiceCode), {.speed = 17, .speedOnIPad = 25, .barFramesPerCoin = 5})
{
}

void HurdleGame::Background_setup()
{
    Clip& first = addStrip("bg_Start");
    Clip& second = addStripAfter(first, "bg_1");
    Clip& third = addStripAfter(second, "bg_2");
    m_course = {&first, &second, &third};
    m_end = &addStripAfter(third, "bg_End");
}

void HurdleGame::checkContacts()
{
    for (Clip* strip : m_course)
        checkForHurdleCollision(*strip);
    // This hit also sets the pause, but gameLoop looks at the end flag first.
    if (checkForHurdleCollision(*m_end))
        endInNextFrame();
    for (Clip* strip : m_course)
        checkForCoinCollection(*strip);
}

void HurdleGame::celebrate()
{
    playEffect(puppyBark);
}

}
