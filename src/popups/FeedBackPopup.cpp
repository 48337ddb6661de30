/*
 * Shows a modal panel with two ways on: its button leads to the parental lock, and its closing
 * button plays a sound and removes the panel. Calling `FeedBackShow` while it is open changes
 * nothing.
 */
#include "popups/FeedBackPopup.h"

#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/UiSounds.h"
#include "popups/PopupAssets.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace plinkwood {

namespace {

constexpr double headingSize = 45;
constexpr double buttonLabelSize = 35;

}

void FeedBackPopup::FeedBackShow()
{
    if (m_popup.isOpen())
        return;
    // Made before the popup opens, so that an exception here leaves no empty popup behind.
    auto panel = EmbeddedAssets::make(PopupAssets::smileyfeedback);
    m_popup.open();
    Utilities::fillStage(m_popup.container().add(panel));

    Clip& innerbox = panel->require("innerbox");
    Clip& button = innerbox.require(buttonName);
    setCaption(
        innerbox.require<TextField>("smileyfeedbacktext"), theApp().getPopUpText("smileyfeedbacktext"), headingSize);
    setCaption(button.require<TextField>("txt"), theApp().getPopUpText("smileyfeedback"), buttonLabelSize);

    // The lock gets the clip itself, whose name is `buttonName`.
    m_popup.scope().on(button, Touch::Tap, [&button] { theApp().setParentalLock(button); });
    m_popup.scope().on(panel->require<Container>("closesmiley"), Touch::Tap, [this] { FeedBackClose(); });
}

void FeedBackPopup::FeedBackClose()
{
    playTapFeedback(UiSound::closeFeedback);
    remove();
}

}
