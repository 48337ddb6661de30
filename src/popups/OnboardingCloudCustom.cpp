/*
 * Leads through a welcome page, the questions and an analysing page, which are frames of one
 * movie. `setUpFrame` builds a step; tapping an answer switches Continue on or off, and Continue
 * records what is chosen and goes to the next step. The answers listen in `m_pageScope` and
 * Continue in `m_continueScope`, so that each can be silenced without stopping sounds and tweens,
 * which run in the screen's own scope. The last step saves the child's details and sends the
 * collected answers.
 */
#include "popups/OnboardingCloudCustom.h"

#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Buttons.h"
#include "core/ui/Caption.h"
#include "core/ui/UiSounds.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "services/FirebaseEventHandler.h"
#include "services/FirebaseHandler.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace plinkwood {

namespace {

// Also the probe for whether the texts are there: an empty title counts as no texts.
constexpr auto welcomeTitleKey = "page1Head";

constexpr Millis voiceOverDelay = 200ms;
constexpr Millis endDelay = 100ms;

// Steps are frame numbers of the "main" clip. Five questions take steps 2 to 6, so a change in
// their number moves `analysingStep` too.
constexpr int welcomeStep = 1;
constexpr int firstQuestionStep = 2;
constexpr int analysingStep = 7;

// Of an answer and of Continue.
constexpr int offFrame = 1;
constexpr int onFrame = 2;

// The sizes with a default are the same on tablet and phone; `textSizes` sets the others.
struct TextSizes {
    double title;
    double description;
    double question;
    double interestLabel;
    double genderLabel = 26;
    double ageLabel = 45;
    double continueLabel = 40;
    double percentage = 80;
};

const TextSizes& textSizes(bool isTablet)
{
    static constexpr TextSizes tablet{.title = 38, .description = 30, .question = 30, .interestLabel = 24};
    static constexpr TextSizes phone{.title = 42, .description = 35, .question = 40, .interestLabel = 28};
    return isTablet ? tablet : phone;
}

// Sentences for grown-ups are set in plainer faces than the menus are.
LanguageFont questionnaireFont()
{
    if (theApp().language == "zh")
        return {"Noto Sans SC ExtraBold", "NotoSansSCExtraBold"};
    auto font = fontFor(theApp().language);
    // Only the bold Linotte is exchanged; a language with another font keeps it.
    return font.exportName == "Linotte_Bold" ? LanguageFont{"Linotte-SemiBold", "Linotte_SemiBold"} : font;
}

std::string voicePath(std::string_view name)
{
    return fmt::format("CloudCustomOnBoardingVO/{}.mp3", name);
}

// The translated sentence speaks of six questions, and there are five.
std::string replaceQuestionNumber(std::string description)
{
    // "Answer 6 questions." becomes "Answer 5 questions". Every 6 and every full stop in the text
    // is affected. Going byte by byte is harmless to UTF-8, where ASCII bytes never occur inside
    // other characters.
    std::ranges::replace(description, '6', '5');
    std::erase(description, '.');
    return description;
}

}

bool OnboardingCloudCustom::Option::isChosen() const
{
    // The clip's frame is the only record of the choice, so moving the clip to another frame
    // changes the answer.
    return clip->currentFrame() == onFrame;
}

void OnboardingCloudCustom::Option::choose()
{
    clip->gotoAndStop(onFrame);
    if (Clip* child = clip->find("Anim"))
        child->gotoAndPlay(1);
}

void OnboardingCloudCustom::Option::unchoose()
{
    clip->gotoAndStop(offFrame);
    if (Clip* child = clip->find("Anim"))
        child->gotoAndStop(1);
}

void OnboardingCloudCustom::loadText()
{
    // The file is read at the first showing and then kept. It is read again only if the title
    // comes back empty.
    if (text(welcomeTitleKey).empty())
        m_texts = {"OnBoardingCloudText.json", TextFile::Order::LanguageThenKey};
}

void OnboardingCloudCustom::show()
{
    loadText();
    // Without texts the questionnaire is passed over, and the home screen comes instead.
    if (text(welcomeTitleKey).empty()) {
        onLayoutFailed();
        return;
    }
    m_isTablet = Global::isTabletFun();
    load(m_isTablet ? "Popups/PopupsSWFs/CustomCloud_Onboarding_ipad"
                    : "Popups/PopupsSWFs/CustomCloud_Onboarding_iphone");
}

void OnboardingCloudCustom::build(Clip& root)
{
    theStage().setFrameRate(FrameRate::usual);
    Global::setCurrentScreen(Screens::ONBOARDING);
    // Valid from here until `onLeave`; the methods that work on the page count on it.
    m_main = &container().add(root).require("main");
    m_main->gotoAndStop(welcomeStep);
    Utilities::fillStage(*m_main);
    setUpFrame(welcomeStep);
}

void OnboardingCloudCustom::onLayoutFailed()
{
    theApp().addHomeScreen();
}

void OnboardingCloudCustom::onLeave()
{
    m_pageScope.clear();
    m_continueScope.clear();
    // The options point at clips of the movie, so they must not be kept when the screen goes.
    m_options.clear();
    m_responses.clear();
    m_main = nullptr;
}

void OnboardingCloudCustom::setUpFrame(int step)
{
    m_step = step;
    m_main->gotoAndStop(step);
    if (!m_isTablet)
        setInnerMatterPosition();

    // Returns before Continue is looked up, so this page needs no such button.
    if (step == analysingStep) {
        showAnalysis();
        return;
    }
    setText(continueBtn().require<TextField>("txt"), text("continueBtnText"), textSizes(m_isTablet).continueLabel);
    if (auto* question = currentQuestion())
        showQuestion(*question);
    else
        showWelcome();
}

void OnboardingCloudCustom::gotoNextFrame()
{
    // Must come before the options are cleared and the step moves on, as both the answers and
    // `currentQuestion` depend on them.
    if (auto* question = currentQuestion())
        recordDataForFirebase(*question);
    m_options.clear();
    setUpFrame(m_step + 1);
}

Clip& OnboardingCloudCustom::page() const
{
    // On a tablet only the welcome page has its parts inside "innermatter"; on a phone every page
    // has.
    return m_isTablet && m_step != welcomeStep ? *m_main : m_main->require("innermatter");
}

// On a phone the page is centred in the room that the mascot leaves.
void OnboardingCloudCustom::setInnerMatterPosition()
{
    // Converted to the coordinates of `m_main`, which is fitted to the stage. With the reference
    // point at 300 and the edge at 1100, the page goes to 700.
    double rightEdge = m_main->fromStage({Global::_width(), 0}).x;
    page().setX((m_main->require("referencePoint").x() + rightEdge) / 2);
}

std::string OnboardingCloudCustom::text(std::string_view key) const
{
    return m_texts.text(key, theApp().language);
}

void OnboardingCloudCustom::setText(TextField& field, std::string text, double size) const
{
    setCaption(field, questionnaireFont(), std::move(text), size);
}

void OnboardingCloudCustom::announce(std::string_view journeyState, std::string_view voiceOver, Callback onEnd)
{
    FirebaseEventHandler::fireUserJourneyEvent(std::string(journeyState));
    SoundManager::getInstance().playSound(scope(), voicePath(voiceOver),
        {.addDelay = voiceOverDelay, .onEnd = std::move(onEnd), .unheard = EffectOptions::Unheard::CountsAsEnded});
}

void OnboardingCloudCustom::showWelcome()
{
    auto& sizes = textSizes(m_isTablet);
    setText(page().require<TextField>("titleText"), text(welcomeTitleKey), sizes.title);
    setText(page().require<TextField>("descriptionText"), replaceQuestionNumber(text("page1Description3")),
        sizes.description);
    // The second sentence starts from the end of the first, so that the two do not overlap.
    announce("Onboarding_WelcomePage_Shown", "Welcome to Vornhelm Plinkwood", [this] {
        SoundManager::getInstance().playSound(scope(),
            voicePath("Answer 5 questions to help us create a better experience for your child"),
            {.addDelay = voiceOverDelay});
    });
    // Nothing has to be chosen here, so Continue listens at once.
    setContinueBtn();
}

const Question* OnboardingCloudCustom::currentQuestion() const
{
    // Step 2 gives index 0. The welcome step gives -1 and so no question, as does a step past the
    // last question.
    int index = m_step - firstQuestionStep;
    return index >= 0 && index < std::ssize(allQuestions()) ? &allQuestions()[index] : nullptr;
}

void OnboardingCloudCustom::showQuestion(const Question& question)
{
    // Any value but "boy", even an empty one, picks the girl's text. The voice-over is a format
    // pattern whose placeholder, if it has one, takes the gender; a malformed pattern throws.
    std::string gender = Global::getGender();
    setText(page().require<TextField>("question1"),
        text(gender == "boy" ? question.textKey.boy : question.textKey.girl), textSizes(m_isTablet).question);
    announce(question.journeyState, fmt::format(fmt::runtime(question.voiceOver), gender));
    optionHandler(question);
    updateContinueBtn();
}

void OnboardingCloudCustom::optionHandler(const Question& question)
{
    auto& sizes = textSizes(m_isTablet);
    bool asksGender = question.topic == Question::Topic::Gender;
    // The gender page holds its answers directly, with each label in a field beside them named
    // after the answer. On the other pages the answers are inside "options" and carry their own
    // label.
    Clip& holder = asksGender ? page() : page().require("options");

    for (auto& answer : question.answers) {
        Clip& clip = holder.require(fmt::format("option_{}", answer.word));
        if (asksGender) {
            setText(page().require<TextField>(answer.word), text(answer.labelKey), sizes.genderLabel);
        } else {
            double size = question.topic == Question::Topic::Age ? sizes.ageLabel : sizes.interestLabel;
            setText(clip.require<TextField>("txt"), text(answer.labelKey), size);
        }
        // Captures the index that the option is about to get, not a reference, because the vector
        // may move its elements as it grows.
        m_pageScope.on(clip, Touch::Tap, [this, index = m_options.size()] { onOptionTapped(m_options[index]); });
        m_options.emplace_back(Option{&clip, &answer}).unchoose();
    }
}

void OnboardingCloudCustom::onOptionTapped(Option& option)
{
    playTapFeedback(UiSound::answer);
    // A second tap takes the answer back, so even a question with a single answer can end up with
    // none, and Continue goes off again.
    if (option.isChosen()) {
        option.unchoose();
    } else {
        if (!currentQuestion()->takesSeveralAnswers())
            std::ranges::for_each(m_options, &Option::unchoose);
        option.choose();
        // The recording is named after the clip: "option_boy" plays
        // "CloudCustomOnBoardingVO/option_boy.mp3".
        SoundManager::getInstance().playSound(scope(), voicePath(option.clip->name()));
    }
    updateContinueBtn();
}

void OnboardingCloudCustom::recordDataForFirebase(const Question& question)
{
    for (auto& option : m_options) {
        if (!option.isChosen())
            continue;
        std::string value(option.answer->value);
        // Gender and age group are also kept globally: later questions are worded by the gender,
        // and `showAnalysis` saves both.
        if (question.topic == Question::Topic::Gender)
            Global::setGender(value);
        else if (question.topic == Question::Topic::Age)
            Global::setAgeGroup(value);
        // The question is named in the fallback language, so that its name in the events does not
        // vary with the app's language.
        m_responses.push_back({m_texts.text(question.analyticsKey, TextFile::fallbackLanguage), value});
    }
}

Clip& OnboardingCloudCustom::continueBtn() const
{
    return page().require("continueBtn");
}

void OnboardingCloudCustom::setContinueBtn()
{
    constexpr double pressedScale = 0.85;
    Clip& button = continueBtn();
    button.setChildrenTouchable(false);
    m_continueScope.on(button, Touch::Press, [this, &button] { scope().tween(button, springDown(pressedScale)); });
    m_continueScope.on(button, Touch::ReleaseOutside, [this, &button] { scope().tween(button, springUp(1)); });
    m_continueScope.on(button, Touch::Tap, [this] { onContinueTapped(); });
}

void OnboardingCloudCustom::updateContinueBtn()
{
    bool hasAnswer = std::ranges::any_of(m_options, &Option::isChosen);
    continueBtn().gotoAndStop(hasAnswer ? onFrame : offFrame);
    // Cleared before listening again. Otherwise, choosing three answers would leave three
    // listeners, and one tap would go on three times.
    m_continueScope.clear();
    if (hasAnswer)
        setContinueBtn();
}

void OnboardingCloudCustom::onContinueTapped()
{
    // The answers go deaf too, so that none can be taken back while the button springs up.
    m_continueScope.clear();
    m_pageScope.clear();
    playTapFeedback(UiSound::confirm);
    // Runs in the screen's scope, since the two scopes cleared above would not be theirs to keep
    // it; the step changes only when the spring has ended.
    scope().tween(continueBtn(), springUp(1, [this] { gotoNextFrame(); }));
}

void OnboardingCloudCustom::showAnalysis()
{
    auto& sizes = textSizes(m_isTablet);
    Clip& animation = page().require("analyse_anim");
    setText(page().require<TextField>("question1"), text("analysingText"), sizes.question);
    setText(animation.require<TextField>("txt"), "0%", sizes.percentage);
    announce("Onboarding_AnalyzingScreen_Shown", "Analyzing your Answers");

    // Done as the animation starts, so that leaving before its end loses neither the mark nor the
    // details.
    theApp().markOnboardingDone();
    Global::saveAge_Gender(Global::getGender(), Global::getAgeGroup());
    m_pageScope.everyFrame([this, &animation] { updateProgress(animation); });
    dispatchFirebase();
}

void OnboardingCloudCustom::updateProgress(Clip& animation)
{
    // Frame 30 of 120 shows 25%, and the last frame 100%.
    long percent = std::lround(100.0 * animation.currentFrame() / animation.totalFrames());
    animation.require<TextField>("txt").setText(fmt::format("{}%", percent));
    if (!animation.isOnLastFrame())
        return;
    animation.stop();
    // Ends the call on every frame, so that the next screen is requested only once.
    m_pageScope.clear();
    scope().after(endDelay, [] { theApp().addSelectionScreen(); });
}

void OnboardingCloudCustom::dispatchFirebase() const
{
    // One event for each chosen answer: three interests give three events with the same source.
    for (auto& [question, value] : m_responses) {
        FirebaseHandler::fireEvent(FirebaseHandler::Events::ONBOARDING_PAGE_EVENT,
            {{FirebaseHandler::Params::SOURCE, question}, {FirebaseHandler::Params::USER_RESPONSE, value}});
    }
}

}
