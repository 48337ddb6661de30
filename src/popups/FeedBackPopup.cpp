#include "popups/FeedBackPopup.h"

#include "core/HapticFeedBackManger.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "popups/PopupAssets.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace plinkwood {

namespace {

constexpr auto closeSound = "CommonSounds/Plinkwood_UI_Sound/train page play button.mp3";
constexpr double headingSize = 45;
constexpr double buttonLabelSize = 35;

}

void FeedBackPopup::FeedBackShow()
{
    if (m_popup.isOpen())
        return;
    auto panel = EmbeddedAssets::make(PopupAssets::smileyfeedback);
    m_popup.open();
    Utilities::fillStage(m_popup.container().add(panel));

    auto& app = activities_MainDoc::getInstance();
    Clip& innerbox = panel->require("innerbox");
    Clip& button = innerbox.require(buttonName);
    setCaption(innerbox.require<TextField>("smileyfeedbacktext"), app.getPopUpText("smileyfeedbacktext"), headingSize);
    setCaption(button.require<TextField>("txt"), app.getPopUpText("smileyfeedback"), buttonLabelSize);

    m_popup.scope().on(button, Touch::Tap, [&app, &button] { app.setParentalLock(button); });
    m_popup.scope().on(panel->require<Container>("closesmiley"), Touch::Tap, [this] { FeedBackClose(); });
}

void FeedBackPopup::FeedBackClose()
{
    playTapFeedback(closeSound);
    remove();
}

}
