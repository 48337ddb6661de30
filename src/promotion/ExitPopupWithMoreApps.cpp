#include "promotion/ExitPopupWithMoreApps.h"

#include "core/HapticFeedBackManger.h"
#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"
#include "platform/Platform.h"
#include "promotion/ExitQuestion.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace plinkwood {

namespace {

constexpr auto moviePath = "Popups/PopupsSWFs/ExitPopup.movie";
constexpr auto tapSound = "CommonSounds/Pop.mp3";
constexpr double homeFrameRate = 60;

struct ExitPopup {
    ModalPopup popup{Popups::APP_EXIT};
    ExitQuestion question;
};

void onYes()
{
    playTapFeedback(tapSound);
    thePlatform().device->quit();
}

void onNo()
{
    playTapFeedback(tapSound);
    singleton<ExitPopup>().popup.close();
}

void build(Clip& root)
{
    auto& [popup, question] = singleton<ExitPopup>();
    popup.stayOnTop();
    Clip& page = popup.addPanel(root, "popup");
    page.gotoAndStop(1);
    popup.scope().on(page.require<Container>("yes"), Touch::Tap, onYes);
    popup.scope().on(page.require<Container>("no"), Touch::Tap, onNo);
    question.fillIn(popup.scope(), page, onNo);
}

}

void ExitPopupWithMoreApps::show()
{
    singleton<ExitPopup>().popup.open(moviePath, build, [] { theStage().setFrameRate(homeFrameRate); });
}

void ExitPopupWithMoreApps::destroyOnDeviceBack()
{
    singleton<ExitPopup>().popup.close();
}

}
