/*
 * Puts the native advert into the leave-game question, and after any close requests the next one
 * and sets the banner right again.
 */
#include "popups/NativePopup.h"

#include "core/Global.h"
#include "core/ui/UiSounds.h"
#include "services/AdsHandler.h"

namespace plinkwood {

namespace {

// A fraction of the stage's height.
constexpr double advertCentreY = 0.6;

}

NativePopup::NativePopup()
    : LeaveGameQuestion({
        .identifier = Popups::NATIVE_POPUP,
        .movie = "Popups/PopupsSWFs/nativepopup.movie",
        .panel = "main",
        .yesSound = UiSound::pop,
        .noSound = UiSound::plainButton,
        .waitsUnderOverlay = false,
    })
{
}

void NativePopup::fill(Clip&)
{
    // On a stage 1000 by 800 this is the point 500, 480.
    AdsHandler::showNativeAd(Global::_width() / 2, advertCentreY * Global::_height());
}

void NativePopup::destroy()
{
    AdsHandler::loadNativeAd();
    restoreBanner();
}

}
