/*
 * Shows the exit question as a popup whose buttons quit the app or close the popup. The popup and
 * its ExitQuestion live together in one singleton, so the question remembers the apps it has shown
 * from one opening to the next. While the movie is being set up, build wires the buttons and lets
 * the question fill in the rest of the page.
 */
#include "promotion/ExitPopupWithMoreApps.h"

#include "core/FrameRates.h"
#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"
#include "core/ui/UiSounds.h"
#include "platform/Platform.h"
#include "promotion/ExitQuestion.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace plinkwood {

namespace {

constexpr auto moviePath = "Popups/PopupsSWFs/ExitPopup.movie";

struct ExitPopup {
    ModalPopup popup{Popups::APP_EXIT};
    ExitQuestion question;
};

void onYes()
{
    playTapFeedback(UiSound::pop);
    thePlatform().device->quit();
}

void onNo()
{
    playTapFeedback(UiSound::pop);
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
    // onNo doubles as the callback for an opened app, so following the promoted link closes the
    // popup with the same tap feedback.
    question.fillIn(popup.scope(), page, onNo);
}

}

void ExitPopupWithMoreApps::show()
{
    singleton<ExitPopup>().popup.open(moviePath, build, [] { theStage().setFrameRate(FrameRate::home); });
}

MovieParts ExitPopupWithMoreApps::movieParts()
{
    // These names must match those that build and ExitQuestion look up in the page.
    MovieParts parts{moviePath, {"popup", "yes", "no"}};
    for (std::string_view name : ExitQuestion::pageParts)
        parts.children.emplace_back(name);
    return parts;
}

void ExitPopupWithMoreApps::destroyOnDeviceBack()
{
    singleton<ExitPopup>().popup.close();
}

}
