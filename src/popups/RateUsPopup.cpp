/*
 * Shows a panel of five stars that slides in from above, and sends the parent on according to the
 * number chosen. Once the movie has loaded, the panel is placed, captioned and given its
 * listeners. A tap on a star stores the count in m_starCount and relights the row, and the submit
 * button acts on that count. Closing takes two steps: the panel slides out, and only then is the
 * pop-up closed.
 */
#include "popups/RateUsPopup.h"

#include "core/Global.h"
#include "core/HapticFeedBackManger.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/UiSounds.h"
#include "popups/FeedBackPopup.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "services/Email_popup.h"
#include "services/RateBox.h"

namespace plinkwood {

namespace {

constexpr auto moviePath = "Popups/PopupsSWFs/Merrytwine_RateUs.movie";
constexpr int mostStars = 5;
constexpr int fewestStarsForReview = 4;
constexpr int unlitFrame = 1;
constexpr int litFrame = 2;
constexpr Millis slideTime = 300ms;
constexpr Rgb white = 0xffffff;
constexpr Rgb black = 0x000000;

struct LineSizes {
    double first;
    double second;
};

constexpr LineSizes englishSizes{30, 24};
constexpr LineSizes otherSizes{22, 15};
constexpr double buttonLabelSize = 30;

// Start of the entrance and end of the exit. On a stage 600 high this is -300, and the panel comes
// to rest at 300.
double aboveTheStage()
{
    return -Global::_height() / 2;
}

}

MovieParts RateUsPopup::movieParts()
{
    MovieParts parts{moviePath, {"RateMC", "submitButton", "closeButton", "RateText1", "RateText2", "btnText"}};
    for (int number = 1; number <= mostStars; ++number)
        parts.children.push_back("star_" + std::to_string(number));
    return parts;
}

void RateUsPopup::show()
{
    playUiSound(UiSound::rateUsOpens);
    m_popup.open(moviePath, [this](Clip& root) { onSwfLoaded(root); });
}

void RateUsPopup::onSwfLoaded(Clip& root)
{
    m_rateMC = &Utilities::getDisplayObjectFromSWF(root, "RateMC", 1, &m_popup.container());
    Utilities::placing(*m_rateMC, Global::_width() / 2, aboveTheStage());
    setTexts();
    // Puts out every star and forgets the count of an earlier showing, since the same object
    // serves each one.
    Click_onStar(0);

    Scope& scope = m_popup.scope();
    for (int number = 1; number <= mostStars; ++number)
        scope.on(star(number), Touch::Tap, [this, number] { Click_onStar(number); });
    scope.on(m_rateMC->require("submitButton"), Touch::Tap, [this] { onSubmit(); });
    scope.on(m_rateMC->require<Container>("closeButton"), Touch::Tap, [this] {
        playUiSound(UiSound::close);
        RateUsDestroy();
    });
    scope.tween(*m_rateMC, {.y = Global::_height() / 2, .duration = slideTime});
}

void RateUsPopup::setTexts()
{
    const LineSizes& sizes = isEnglish(theApp().language) ? englishSizes : otherSizes;
    setCaption(m_rateMC->require<TextField>("RateText1"), theApp().getPopUpText("rateTxt1"), sizes.first, white);
    setCaption(m_rateMC->require<TextField>("RateText2"), theApp().getPopUpText("rateTxt2"), sizes.second, white);
    setCaption(m_rateMC->require("submitButton").require<TextField>("btnText"), theApp().getPopUpText("rateusTxt"),
        buttonLabelSize, black);
}

Clip& RateUsPopup::star(int number) const
{
    return m_rateMC->require("star_" + std::to_string(number));
}

// Sets each star either way, so a lower choice puts out the higher ones: 4 and then 2 leaves stars
// 1 and 2 lit.
void RateUsPopup::Click_onStar(int number)
{
    m_starCount = number;
    for (int other = 1; other <= mostStars; ++other)
        star(other).gotoAndStop(other <= number ? litFrame : unlitFrame);
}

// Without a star the tap is ignored and the panel stays. 4 or 5 stars ask for the review; 1 to 3
// close the panel and may open the feedback pop-up, which does not wait for the slide to end.
void RateUsPopup::onSubmit()
{
    if (m_starCount == 0)
        return;
    if (m_starCount >= fewestStarsForReview) {
        playTapFeedback(UiSound::confirm);
        RateBox::requestReview();
        RateUsDestroy();
    } else {
        RateUsDestroy();
        // The feedback pop-up offers nothing but the mail, which needs an address to go to.
        if (Email_popup::hasSupportAddress())
            FeedBackPopup::getInstance().FeedBackShow();
    }
}

// Does nothing unless the panel is shown, as m_rateMC is set only once the movie has loaded.
void RateUsPopup::RateUsDestroy()
{
    if (!m_popup.isShown())
        return;
    HapticFeedBackManger::onClickHandler();
    m_popup.beginClosing();
    // The pop-up is closed from the end of the tween, because the panel has to exist while it
    // slides.
    m_popup.scope().tween(
        *m_rateMC, {.y = aboveTheStage(), .duration = slideTime, .onEnd = [this] { m_popup.close(); }});
}

}
