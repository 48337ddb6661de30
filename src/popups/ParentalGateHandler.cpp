/*
 * Asks for a year of birth on a number pad and runs the caller's callback if the age it gives is
 * in the accepted range. An accepted key goes through setEntry, which keeps the typed digits, the
 * four fields and the erase button in step. The fourth digit starts a short pause, then check
 * leads either to the success animation, the callback and the closing, or to a shake of the panel
 * and an empty entry. The pause and the tweens run in the pop-up's scope, and m_isChecking holds
 * off the number keys meanwhile.
 */
#include "popups/ParentalGateHandler.h"

#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/UiSounds.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "services/LocalDate.h"

#include <algorithm>

namespace plinkwood {

namespace {

constexpr auto moviePath = "Popups/PopupsSWFs/ParentalGate.movie";
constexpr auto wrongSound = "AlertSounds/Boing Error.mp3";

// Both limits are themselves accepted ages.
constexpr int youngestParent = 18;
constexpr int oldestParent = 100;
constexpr std::size_t digitsInAYear = 4;
constexpr Millis checkDelay = 400ms;

constexpr int entryFrame = 1;
constexpr int successFrame = 2;
// In stage heights.
constexpr double backdropHeight = 1.5;
constexpr double headingSize = 35;
constexpr double wordyInstructionSize = 25;
constexpr double digitSize = 50;

double instructionSize()
{
    constexpr std::string_view wordyLanguages[]{"fr", "de", "id", "ms", "swh", "fl", "ca", "zu"};
    return std::ranges::count(wordyLanguages, theApp().language) > 0 ? wordyInstructionSize : headingSize;
}

void playVoice()
{
    const std::string& language = theApp().language;
    // There is no recording in Indonesian.
    if (language != "id")
        SoundManager::getInstance().playSound("ParentalGate_VO/VO_" + (isEnglish(language) ? "en" : language) + ".mp3");
}

// Subtracts the years alone, so the birthday within the year plays no part. If the current year is
// 2030, 2012 gives 18 and 1930 gives 100, which pass, while 2013 gives 17 and 1929 gives 101,
// which fail. A year still to come gives a negative age and fails too.
bool isParentsBirthYear(int year)
{
    std::chrono::year_month_day date(today());
    int age = static_cast<int>(date.year()) - year;
    return age >= youngestParent && age <= oldestParent;
}

Tween swing(double degrees, Millis delay, int repeats, Callback onEnd = {})
{
    return {
        .rotation = degrees,
        .duration = 200ms,
        .delay = delay,
        .ease = Ease::ExpoInOut,
        .repeats = repeats,
        .onEnd = std::move(onEnd),
    };
}

// Undoes the rate that build sets, but only on the home screen. If the passed callback has made
// another screen current, the rate is left alone.
void restoreFrameRate()
{
    if (Global::currentScreen() == Screens::HOMESCREEN)
        theStage().setFrameRate(FrameRate::home);
}

}

MovieParts ParentalGateHandler::movieParts()
{
    MovieParts parts{moviePath,
        {"mc", "cancelBtn1", "forParentTxt", "EnterTxt", "AnsTxt", "cancelBtn", "eraseBtn", "Numbers", "correctMC"}};
    // The braces build a two-character name, "n0" to "n9". With parentheses, 'n' would be taken as
    // a repeat count.
    for (char digit = '0'; digit <= '9'; ++digit)
        parts.children.push_back(std::string{'n', digit});
    for (std::size_t place = 1; place <= digitsInAYear; ++place)
        parts.children.push_back("ans" + std::to_string(place));
    return parts;
}

void ParentalGateHandler::AddParentalGate(Callback onPassed)
{
    if (isOpen())
        return;
    m_onPassed = std::move(onPassed);
    // A gate cancelled during the pause or the shake may leave this set, and the same object
    // serves the next gate, whose number keys would then be deaf.
    m_isChecking = false;
    m_popup.open(
        moviePath, [this](Clip& root) { build(root); }, restoreFrameRate);
    m_popup.stayOnTop();
}

void ParentalGateHandler::RemoveParentalGate()
{
    m_popup.close();
}

void ParentalGateHandler::build(Clip& root)
{
    theStage().setFrameRate(FrameRate::usual);
    playVoice();

    m_panel = &m_popup.addPanel(root, "mc");
    m_panel->gotoAndStop(entryFrame);
    Utilities::scalingHeight(m_panel->require("cancelBtn1"), backdropHeight);
    setCaption(m_panel->require<TextField>("forParentTxt"), theApp().getPopUpText("parentalHeadingTxt"), headingSize);
    setCaption(
        m_panel->require<TextField>("EnterTxt"), theApp().getPopUpText("parentalEnterAgeTxt"), instructionSize());
    // Centred once, on a digit, for all that are typed.
    for (Node* field : m_panel->require("AnsTxt").children())
        setCaption(*field->as<TextField>(), "0", digitSize);
    // Clears the sample digits and whatever an earlier showing left in m_entry, and hides the
    // erase button. It needs m_panel to be set.
    setEntry({});

    Scope& scope = m_popup.scope();
    scope.on(m_panel->require<Container>("cancelBtn"), Touch::Tap, [this] { CloseAndRemoveParentalGate(); });
    scope.on(m_panel->require<Container>("eraseBtn"), Touch::Tap, [this] { onErase(); });
    for (char digit = '0'; digit <= '9'; ++digit) {
        auto& key = m_panel->require("Numbers").require<Container>(std::string{'n', digit});
        scope.on(key, Touch::Tap, [this, digit] { onNumberKey(digit); });
    }
}

void ParentalGateHandler::CloseAndRemoveParentalGate()
{
    playTapFeedback(UiSound::click);
    RemoveParentalGate();
}

// The flag set at the fourth digit also keeps the entry from growing past four, even if a digit is
// erased during the pause.
void ParentalGateHandler::onNumberKey(char digit)
{
    if (m_isChecking)
        return;
    playTapFeedback(UiSound::gateKey);
    setEntry(m_entry + digit);
    if (m_entry.size() == digitsInAYear) {
        m_isChecking = true;
        m_popup.scope().after(checkDelay, [this] { check(); });
    }
}

// Stays active during the pause, so check may find fewer than four digits. On an empty entry the
// size wraps round to the largest value, and substr still gives an empty string.
void ParentalGateHandler::onErase()
{
    playTapFeedback(UiSound::gateKey);
    setEntry(m_entry.substr(0, m_entry.size() - 1));
}

// Rewrites all four fields each time: the entry "19" fills ans1 and ans2 and blanks ans3 and ans4.
void ParentalGateHandler::setEntry(std::string digits)
{
    m_entry = std::move(digits);
    Clip& fields = m_panel->require("AnsTxt");
    for (std::size_t place = 0; place < digitsInAYear; ++place) {
        auto& field = fields.require<TextField>("ans" + std::to_string(place + 1));
        field.setText(place < m_entry.size() ? m_entry.substr(place, 1) : "");
    }
    m_panel->require<Container>("eraseBtn").setVisible(!m_entry.empty());
}

// The length is tested first, so std::stoi sees four digits and not an empty string, on which it
// would throw. A shortened entry counts as a wrong answer.
void ParentalGateHandler::check()
{
    // Digits may have been erased during the pause.
    if (m_entry.size() == digitsInAYear && isParentsBirthYear(std::stoi(m_entry)))
        onCorrectAnswer();
    else
        onWrongAnswer();
}

// Leaves m_isChecking set, so the number keys stay deaf while the animation plays.
void ParentalGateHandler::onCorrectAnswer()
{
    playTapFeedback(UiSound::gatePassed);
    m_panel->gotoAndStop(successFrame);
    Clip& correctMC = m_panel->require("correctMC");
    correctMC.gotoAndPlay(1);
    m_popup.scope().onceAtLastFrame(correctMC, [this] {
        m_onPassed();
        RemoveParentalGate();
    });
}

void ParentalGateHandler::onWrongAnswer()
{
    m_failChannel.stop();
    // Played in the app's scope rather than the pop-up's, so the sound is not tied to the gate.
    // The channel is kept so that the next wrong answer can stop it first.
    m_failChannel = appScope().play(wrongSound);

    auto startAfresh = [this] {
        setEntry({});
        m_isChecking = false;
    };
    m_popup.scope().tween(*m_panel, swing(5, 100ms, 1));
    m_popup.scope().tween(*m_panel, swing(-5, 200ms, 1));
    // Only this last leg carries the callback. It starts after 600 ms and takes 200 ms, so the
    // keys answer again about 800 ms after the verdict.
    m_popup.scope().tween(*m_panel, swing(0, 600ms, 0, startAfresh));
}

}
