#include "popups/IntroVideoHandler.h"

#include "core/Global.h"
#include "core/HapticFeedBackManger.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "services/FirebaseEventHandler.h"

#include <algorithm>

namespace plinkwood {

namespace {

constexpr auto skipSound = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Bubble Pop Click 2.mp3";
constexpr double frameRate = 24;
constexpr double skipHeightFraction = 0.08;
constexpr double skipLabelSize = 30;
constexpr Rgb skipLabelColor = 0xffffff;

struct IntroLanguage {
    std::string_view code;
    const char* skipLabel;
    const char* narration;
};

constexpr IntroLanguage introLanguages[]{
    {"en-us", "Skip", "introvid/Main Dandyloo intro audio with music.mp3"},
    {"en-gb", "Skip", "introvid/introbritish.mp3"},
    {"es", "Omitir", "introvid/introspanish.mp3"},
    {"pt", "Pular", "introvid/introportuguese.mp3"},
    {"fr", "Sauter", "introvid/introfrench.mp3"},
    {"de", "Überspringen", "introvid/introgerman.mp3"},
    {"nl", "Overslaan", "introvid/introdutch.mp3"},
    {"it", "Salta", "introvid/introitalian.mp3"},
    {"sv", "Hoppa över", "introvid/introswedish.mp3"},
    {"tr", "Atla", "introvid/introturkish.mp3"},
    {"ms", "Langkau", "introvid/intromalay.mp3"},
    {"id", "Lewati", "introvid/introindonesian.mp3"},
    {"th", "ข้าม", "introvid/introthai.mp3"},
    {"jp", "スキップ", "introvid/introjapanese.mp3"},
    {"vi", "Bỏ qua", "introvid/introvietnamese.mp3"},
    {"fl", "Laktawan", "introvid/introfilipino.mp3"},
};

const IntroLanguage* currentIntroLanguage()
{
    auto found = std::ranges::find(introLanguages, activities_MainDoc::getInstance().language, &IntroLanguage::code);
    return found == std::end(introLanguages) ? nullptr : found;
}

// The next screen's arrival removes the intro, and its narration with it.
void handOver()
{
    activities_MainDoc::getInstance().afterIntroVideo();
}

void onSkip()
{
    playTapFeedback(skipSound);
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
    const IntroLanguage& language = *currentIntroLanguage();
    theStage().setFrameRate(frameRate);
    Global::setCurrentScreen(Screens::INTROVIDEO);
    container().add(root);

    Clip& video = root.require("video");
    Utilities::fillStage(video);
    scope().onceAtLastFrame(video, handOver);

    Clip& skip = Utilities::getDisplayObjectFromSWF(root, "skip", skipHeightFraction);
    Utilities::placing(skip, Global::_width() - 0.75 * skip.width(), skipHeightFraction * Global::_height());
    Utilities::addOverEffect(scope(), skip);
    setCaption(skip.require<TextField>("txtSkip"), language.skipLabel, skipLabelSize, skipLabelColor);
    scope().on(skip, Touch::Tap, onSkip);

    SoundManager::getInstance().playSound(scope(), language.narration);
    FirebaseEventHandler::fireUserJourneyEvent("IntroVideo_Shown");
}

void IntroVideoHandler::onLayoutFailed()
{
    handOver();
}

}
