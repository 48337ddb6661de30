/*
 * The object's label gives two frame numbers, which onEntered reads and checks before the first
 * tap. From then on advance picks the answer to a tap by the label on which the inner clip rests.
 */
#include "Activities_files/tap/TappingGame.h"

#include "runtime/SceneError.h"

#include <array>

namespace plinkwood {

namespace {

constexpr std::array woodblockGames{"Tapping_Shopping_Game3", "Tapping_football_Game10", "Tapping_chocolate_Game11",
    "Tapping_toy_Game12", "Tapping_Pizza_Game5", "Tapping_Juice_Game6"};

}

void TappingGame::onEntered()
{
    std::string_view label = object().label();
    // "30_60" splits at the underscore into 30 and 60; if either number is missing, the game
    // cannot start.
    auto second = numberIn(label.substr(0, label.find('_')));
    auto third = numberIn(textAfter(label, "_"));
    if (!second || !third)
        throw SceneError("Movie \"" + root().movieName() + "\" lacks a label such as \"30_60\" in \"breakPlayer\"");
    m_secondFrame = *second;
    m_thirdFrame = *third;
    inner().gotoAndStop(1);
}

void TappingGame::advance()
{
    playUnpackingSound();
    if (restsOnStep()) {
        // From frame 1 the tap leads to 30, and from 30, which is no longer below 30, to 60.
        int rest = inner().currentFrame() < m_secondFrame ? m_secondFrame : m_thirdFrame;
        playStep(rest, rest);
    } else if (restsOnBurst()) {
        burst();
    } else {
        // On any other frame the next tap must still be awaited, or the game would stand still.
        awaitTap();
    }
}

void TappingGame::playUnpackingSound()
{
    if (isAmong(movieName(), woodblockGames))
        playSoundAfter(400ms, "CommonSounds/TappingGameSounds/woodblock-slide-down-01.mp3");
    else
        playSound("CommonSounds/TappingGameSounds/Fall Platform.mp3");
}

}
