/*
 * Plays the intro film with a narration in the app's language, and a button to skip it. `show`
 * loads the movie only for a language in the table, and `build` relies on that. The film's last
 * frame, a tap on the button and a failed load all go through `handOver`, so the app moves on
 * whichever way the intro ends.
 */
#include "popups/IntroVideoHandler.h"

#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/UiSounds.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "services/FirebaseEventHandler.h"

#include <algorithm>

namespace plinkwood {

namespace {

constexpr double skipHeightFraction = 0.08;
// From the right edge, in the button's widths.
constexpr double skipInset = 0.75;
constexpr double skipLabelSize = 30;
constexpr Rgb skipLabelColor = 0xffffff;

struct IntroLanguage {
    std::string_view code;
    const char* skipLabel;
};

constexpr IntroLanguage introLanguages[]{
    {"en-us", "Skip"},
    {"en-gb", "Skip"},
    {"es", "Omitir"},
    {"pt", "Pular"},
    {"fr", "Sauter"},
    {"de", "Überspringen"},
    {"nl", "Overslaan"},
    {"it", "Salta"},
    {"sv", "Hoppa över"},
    {"tr", "Atla"},
    {"ms", "Langkau"},
    {"id", "Lewati"},
    {"th", "ข้าม"},
    {"jp", "スキップ"},
    {"vi", "Bỏ qua"},
    {"fl", "Laktawan"},
};

// Null if the app's language is not in the table. The code must match exactly: "es" is found,
// "es-mx" would not be.
const IntroLanguage* currentIntroLanguage()
{
    auto found = std::ranges::find(introLanguages, theApp().language, &IntroLanguage::code);
    return found == std::end(introLanguages) ? nullptr : found;
}

std::string narrationOf(const IntroLanguage& language)
{
    // For "es" the path is looked up in the settings as "intro_narrations.es".
    return thePlatform().settings.text("intro_narrations." + std::string(language.code));
}

// The next screen's arrival removes the intro, and its narration with it.
void handOver()
{
    theApp().afterIntroVideo();
}

void onSkip()
{
    playTapFeedback(UiSound::click);
    handOver();
    FirebaseEventHandler::fireUserJourneyEvent("IntroVideo_Skipped");
}

}

void IntroVideoHandler::show()
{
    if (currentIntroLanguage())
        load("introvid/New_Introvideo_Notext_Newnarration");
    else
        handOver();
}

void IntroVideoHandler::build(Clip& root)
{
    // Not null, since `show` loads the movie only after finding the language.
    const IntroLanguage& language = *currentIntroLanguage();
    theStage().setFrameRate(FrameRate::usual);
    Global::setCurrentScreen(Screens::INTROVIDEO);
    container().add(root);

    Clip& video = root.require("video");
    Utilities::fillStage(video);
    scope().onceAtLastFrame(video, handOver);

    Clip& skip = Utilities::getDisplayObjectFromSWF(root, "skip", skipHeightFraction);
    // With a button 100 wide on a stage 1000 by 800, x is 1000 - 75 = 925 and y is 64.
    Utilities::placing(skip, Global::_width() - skipInset * skip.width(), skipHeightFraction * Global::_height());
    Utilities::addOverEffect(scope(), skip);
    setCaption(skip.require<TextField>("txtSkip"), language.skipLabel, skipLabelSize, skipLabelColor);
    scope().on(skip, Touch::Tap, onSkip);

    SoundManager::getInstance().playSound(scope(), narrationOf(language));
    FirebaseEventHandler::fireUserJourneyEvent("IntroVideo_Shown");
}

void IntroVideoHandler::onLayoutFailed()
{
    handOver();
}

}
