#include "popups/GameExitPopup.h"

#include "core/HapticFeedBackManger.h"

namespace plinkwood {

namespace {

constexpr auto popSound = "CommonSounds/Pop.mp3";

}

GameExitPopup::GameExitPopup()
    : LeaveGameQuestion({
        .identifier = Popups::GAME_EXIT,
        .movie = "Popups/PopupsSWFs/GameExitPopup.movie",
        .panel = "popup",
        .yesSound = popSound,
        .noSound = popSound,
        .waitsUnderOverlay = true,
    })
{
}

void GameExitPopup::fill(Clip& panel)
{
    m_question.fillIn(scope(), panel, [this] {
        playTapFeedback(popSound);
        close();
    });
}

}
