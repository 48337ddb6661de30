/*
 * Sets up the plain leave-game question and has `ExitQuestion` fill its panel; the callback given
 * to it closes the question without leaving the game.
 */
#include "popups/GameExitPopup.h"

#include "core/ui/UiSounds.h"

namespace plinkwood {

GameExitPopup::GameExitPopup()
    : LeaveGameQuestion({
        .identifier = Popups::GAME_EXIT,
        .movie = "Popups/PopupsSWFs/GameExitPopup.movie",
        .panel = "popup",
        .yesSound = UiSound::pop,
        .noSound = UiSound::pop,
        .waitsUnderOverlay = true,
    })
{
}

void GameExitPopup::fill(Clip& panel)
{
    m_question.fillIn(scope(), panel, [this] {
        playTapFeedback(UiSound::pop);
        close();
    });
}

}
