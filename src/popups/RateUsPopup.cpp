#include "popups/RateUsPopup.h"

#include "core/Global.h"
#include "core/HapticFeedBackManger.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "popups/FeedBackPopup.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "services/RateBox.h"

namespace plinkwood {

namespace {

constexpr auto openSound = "CommonSounds/Plinkwood_UI_Sound/corner selection.mp3";
constexpr auto reviewSound = "CommonSounds/Plinkwood_UI_Sound/sub selection button.mp3";
constexpr auto closeSound = "CommonSounds/Plinkwood_UI_Sound/back button.mp3";

constexpr int mostStars = 5;
constexpr int fewestStarsForReview = 4;
constexpr int unlitFrame = 1;
constexpr int litFrame = 2;
constexpr Millis slideTime = 300ms;
constexpr Rgb white = 0xffffff;
constexpr Rgb black = 0x000000;

void play(std::string_view path)
{
    SoundManager::getInstance().playSound(Utilities::getFileFromString(path));
}

double aboveTheStage()
{
    return -Global::_height() / 2;
}

}

void RateUsPopup::show()
{
    play(openSound);
    m_popup.open("Popups/PopupsSWFs/Merrytwine_RateUs.movie", [this](Clip& root) { onSwfLoaded(root); });
}

void RateUsPopup::onSwfLoaded(Clip& root)
{
    m_rateMC = &Utilities::getDisplayObjectFromSWF(root, "RateMC", 1, &m_popup.container());
    Utilities::placing(*m_rateMC, Global::_width() / 2, aboveTheStage());
    setTexts();
    Click_onStar(0);

    Scope& scope = m_popup.scope();
    for (int number = 1; number <= mostStars; ++number)
        scope.on(star(number), Touch::Tap, [this, number] { Click_onStar(number); });
    scope.on(m_rateMC->require("submitButton"), Touch::Tap, [this] { onSubmit(); });
    scope.on(m_rateMC->require<Container>("closeButton"), Touch::Tap, [this] {
        play(closeSound);
        RateUsDestroy();
    });
    scope.tween(*m_rateMC, {.y = Global::_height() / 2, .duration = slideTime});
}

void RateUsPopup::setTexts()
{
    auto& app = activities_MainDoc::getInstance();
    bool isEnglish = app.language.starts_with("en-");
    setCaption(m_rateMC->require<TextField>("RateText1"), app.getPopUpText("rateTxt1"), isEnglish ? 30 : 22, white);
    setCaption(m_rateMC->require<TextField>("RateText2"), app.getPopUpText("rateTxt2"), isEnglish ? 24 : 15, white);
    setCaption(
        m_rateMC->require("submitButton").require<TextField>("btnText"), app.getPopUpText("rateusTxt"), 30, black);
}

Clip& RateUsPopup::star(int number) const
{
    return m_rateMC->require("star_" + std::to_string(number));
}

void RateUsPopup::Click_onStar(int number)
{
    m_starCount = number;
    for (int other = 1; other <= mostStars; ++other)
        star(other).gotoAndStop(other <= number ? litFrame : unlitFrame);
}

void RateUsPopup::onSubmit()
{
    if (m_starCount == 0)
        return;
    if (m_starCount >= fewestStarsForReview) {
        playTapFeedback(reviewSound);
        RateBox::requestReview();
        RateUsDestroy();
    } else {
        RateUsDestroy();
        FeedBackPopup::getInstance().FeedBackShow();
    }
}

void RateUsPopup::RateUsDestroy()
{
    if (!m_popup.isShown())
        return;
    HapticFeedBackManger::onClickHandler();
    m_popup.beginClosing();
    m_popup.scope().tween(
        *m_rateMC, {.y = aboveTheStage(), .duration = slideTime, .onEnd = [this] { m_popup.close(); }});
}

}
