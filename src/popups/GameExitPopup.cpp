#include "popups/GameExitPopup.h"

#include "core/activities_MainDoc.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace plinkwood {

namespace {

constexpr auto popSound = "CommonSounds/Pop.mp3";
constexpr double questionSize = 32;
constexpr double captionSize = 27;
constexpr Rgb black = 0x000000;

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
    auto& app = activities_MainDoc::getInstance();
    app.styleText(panel.require<TextField>("exitLine"), app.getPopUpText("exitMoreAppshead"), questionSize, black);
    app.styleText(panel.require<TextField>("newgames"), app.getPopUpText("NewGames"), captionSize, black);
}

}
