/*
 * Puts the settings button on the stage and leads a tap on a parents' button through the parental
 * gate to what lies behind it. setParentalLock stores the button's name in btn_parent and opens
 * the gate; once the gate calls back, ftnok goes by that name to choose between rating, mail and
 * settings. The name is the only link between the two halves, so it must not change while the gate
 * is open.
 */
#include "app/AppDocument.h"
#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/Utilities.h"
#include "core/ui/Buttons.h"
#include "core/ui/UiSounds.h"
#include "popups/FeedBackPopup.h"
#include "popups/ParentalGateHandler.h"
#include "popups/RateUsPopup.h"
#include "popups/SettingPopup.h"
#include "promotion/PromoFilm.h"
#include "runtime/Stage.h"
#include "screens/Homescreen.h"
#include "services/Email_popup.h"
#include "services/FirebaseEventHandler.h"
#include "services/FirebaseHandler.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto gearName = "setting";

constexpr double gearHeightFraction = 0.1;
// From the right edge, in widths of the promotion column.
constexpr double gearInset = 1.1;

// Makes a panel only to measure it and never adds it to the stage, so the gear's place does not
// depend on the column being on show.
double promotionColumnWidth()
{
    auto panel = EmbeddedAssets::make(EmbeddedAssets::MoreAppsPanelBG);
    Utilities::scalingHeight(*panel, 1);
    return panel->width();
}

}

void AppDocument::addSettingButtonNew()
{
    // A second call would otherwise leave the old gear behind on the stage. The tap listener goes
    // with it and is not put back here: addSettingBtnListner has to follow.
    removeSettingBtn();
    SettingBtn = share(addGraphic(theStage(), EmbeddedAssets::SettingBtn, gearHeightFraction));
    SettingBtn->setName(gearName);
    // On a stage 1000 units wide with a column of 200, x is 1000 - 1.1 * 200 = 780.
    SettingBtn->setPosition({Global::_width() - gearInset * promotionColumnWidth(), 0});
}

void AppDocument::addSettingBtnListner()
{
    removeSettingBtnListner();
    if (SettingBtn)
        m_settingBtnListener = appScope().on(*SettingBtn, Touch::Tap, [this] { setParentalLock(*SettingBtn); });
}

void AppDocument::removeSettingBtnListner()
{
    m_settingBtnListener.cancel();
}

void AppDocument::removeSettingBtn()
{
    // The listener goes first, because its callback dereferences SettingBtn, which is null after
    // the next step.
    removeSettingBtnListner();
    if (SettingBtn)
        std::exchange(SettingBtn, nullptr)->removeFromParent();
}

void AppDocument::setParentalLock(const Node& button)
{
    auto& gate = ParentalGateHandler::GetInstance();
    // A further tap must not replace btn_parent while the gate is open, or ftnok would act for the
    // wrong button.
    if (gate.isOpen())
        return;
    playTapFeedback(UiSound::forParents);
    theStage().setFrameRate(FrameRate::usual);
    btn_parent = button.name();
    gate.AddParentalGate([this] { ftnok(); });
    if (btn_parent == gearName)
        FirebaseEventHandler::fireUserJourneyEvent("HomeScreen_SettingBtn_Clicked");
}

void AppDocument::ftnok()
{
    playAlertsounds("number");
    playAlertsounds("success");

    // Only the start of the name has to match here, so a rating button may carry a suffix; the
    // other two names must match in full. A name that matches none of them gets the sounds and
    // nothing else.
    if (btn_parent.starts_with(EmbeddedAssets::RateUsBtn.exportName)) {
        ratingApp();
    } else if (btn_parent == FeedBackPopup::buttonName) {
        FeedBackPopup::getInstance().remove();
        Email_popup::prepareMail();
    } else if (btn_parent == gearName) {
        FirebaseHandler::fireEvent(
            FirebaseHandler::Events::SETTING, {{FirebaseHandler::Params::TOOL_NAME, "Setting_Button"}});
        SettingPopup::getInstance().show([] { Homescreen::getInstance().refreshUISetting(); });
    }
}

void AppDocument::ratingApp()
{
    RateUsPopup::getInstance().show();
}

void AppDocument::onClickMoreApps(std::string_view tileName)
{
    PromoFilm::getInstance().onClickMoreApps(tileName);
}

}
