/*
 * Follows a newly installed app through its questionnaire and its intro film, and checks that it
 * still gets on when their files are lost or spoilt. The tests build a Visitor, whose options
 * choose the device, the language and any damaged assets, because the first screen is already up
 * when the constructor returns. They then tap, answer and wait, and compare what the session has
 * recorded: screens shown, sounds, errors and events. Answers are read through reportedAnswers,
 * which turns the onboarding events into lines that can be compared as text.
 */
#include "app/Preparations.h"
#include "app/Visitor.h"
#include "core/Global.h"
#include "playtest/FragileAssets.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <map>

namespace plinkwood {

namespace {

using namespace testing;
using Kind = Journal::Kind;

constexpr double phoneDpi = 400;
constexpr auto introMovie = "introvid/New_Introvideo_Notext_Newnarration.movie";
constexpr auto tabletMovie = "Popups/PopupsSWFs/CustomCloud_Onboarding_ipad.movie";

// Each as "question: answer (gender, age group)".
std::vector<std::string> reportedAnswers(const Session& session)
{
    std::vector<std::string> answers;
    for (const auto& event : session.events()) {
        // Copied into a map for lookup by key. A parameter the event lacks reads as an empty text,
        // so it shows up as a difference in the comparison instead of stopping the test.
        std::map<std::string, std::string> params(event.params.begin(), event.params.end());
        if (event.name == "onboardingpage_event") {
            answers.push_back(fmt::format(
                "{}: {} ({}, {})", params["source"], params["user_response"], params["gender"], params["age_group"]));
        }
    }
    return answers;
}

TEST(Questionnaire, LeadsAFirstRunToTheCategoriesAndIsNotAskedAgain)
{
    // The default options leave dpi unset and stand for the tablet; the phone differs in its size
    // and dpi. Apart from the referencePoint check, both must give the same results.
    for (SessionOptions device : {SessionOptions{}, {.size = {960, 720}, .dpi = phoneDpi}}) {
        SCOPED_TRACE(device.dpi ? "phone" : "tablet");
        Visitor parent(Visitor::FirstRun{}, device);
        ASSERT_EQ(parent.screen(), "Onboarding");
        EXPECT_EQ(parent.clip("main").find("referencePoint") != nullptr, device.dpi.has_value());
        parent.wait(4s);
        parent.answer({});
        parent.answer({"boy"});
        // The wording depends on the answer before it: "boy" on the first page makes this "he".
        EXPECT_EQ(parent.clip("options").parent()->require<TextField>("question1").text(), "How old is he?");
        // A page with a single choice keeps the last tap, so 6plus gives way to 0to2 and the age
        // is reported as 0-2.
        parent.answer({"6plus", "0to2"});
        parent.answer({"Counting", "Sorting"});
        // Back does not return to the question before. The next answers still belong to the games
        // page, and the journey below shows that no page came up twice.
        parent.back();
        // A second tap takes a choice back, so Cooking drops out and Puzzles alone is reported.
        parent.answer({"Cooking", "Puzzles", "Cooking"});
        // Nothing is reported before the last page is answered. That is why even the first
        // question's event can carry the age group, which is asked one page later.
        EXPECT_THAT(reportedAnswers(parent), IsEmpty());
        parent.answer({"Creativity"});
        parent.awaitScreen("SelectionScreen");

        // Sorting comes before Counting although it was tapped after it, so the events do not
        // follow the order of the taps.
        EXPECT_THAT(reportedAnswers(parent),
            ElementsAre("With whom are we playing today?: boy (boy, 0-2)", "How old is your child?: 0-2 (boy, 0-2)",
                "What would you like your child to practice?: Sorting (boy, 0-2)",
                "What would you like your child to practice?: Counting (boy, 0-2)",
                "Which games will your child enjoy?: Puzzles (boy, 0-2)",
                "Which skills should your child develop?: Creativity (boy, 0-2)"));
        EXPECT_THAT(parent.namesOf(Kind::Sound),
            AllOf(Contains(HasSubstr("Answer 5 questions")), Contains(EndsWith("What is [boy] Age.mp3")),
                Contains(EndsWith("option_0to2.mp3"))));
        EXPECT_THAT(parent.errors(), IsEmpty());
        EXPECT_THAT(parent.takeJourney(),
            ElementsAre("Onboarding_WelcomePage_Shown", "Onboarding_GenderQuestion1_Shown",
                "Onboarding_AgeQuestion2_Shown", "Onboarding_PractiseQuestion3_Shown",
                "Onboarding_GamesLikeQuestion4_Shown", "Onboarding_SkillDevelopQuestion5_Shown",
                "Onboarding_AnalyzingScreen_Shown", "CategoryScreen_Shown"));

        // A finished questionnaire outlives the restart: the app opens on the home screen and
        // knows the age group again.
        parent.restart();
        parent.awaitScreen("Homescreen");
        EXPECT_EQ(Global::getAgeGroup(), "0-2");
    }
}

TEST(Questionnaire, APageIsLeftOnceAndOnlyWithAnAnswer)
{
    Visitor parent(Visitor::FirstRun{});
    auto step = [&] { return parent.clip("main").currentFrame(); };
    parent.tapOn(parent.clip("continueBtn"));
    // Pressing on twice in a row must move on by one page, from 1 to 2, and not by two.
    parent.answer({});
    parent.wait(5s);
    EXPECT_EQ(step(), 2);
    // The second welcome line would have been due within these five seconds; leaving the page
    // early has to cancel it.
    EXPECT_THAT(parent.namesOf(Kind::Sound), Not(Contains(HasSubstr("Answer 5 questions"))));

    parent.answer({});
    // Tapping girl twice selects and deselects her, which leaves the page as unanswered as the
    // empty answer before.
    parent.answer({"girl", "girl"});
    EXPECT_EQ(step(), 2);

    // Taken back too late: the button is already springing up.
    parent.tapOn(parent.clip("option_boy"));
    parent.tapOn(parent.clip("continueBtn"));
    parent.tapOn(parent.clip("option_boy"));
    parent.wait(1s);
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(Global::getGender(), "boy");

    // An unfinished questionnaire leaves nothing behind: it starts again at page 1 and the gender
    // is empty.
    parent.restart();
    parent.awaitScreen("Onboarding");
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(Global::getGender(), "");
}

TEST(Questionnaire, TheSecondWelcomeLineFollowsAlsoWhenTheFirstCannotBeHeard)
{
    FragileAssets assets;
    // The first line is lost before the app starts. The second must not wait for the end of a
    // sound that never began.
    assets.lose("CloudCustomOnBoardingVO/Welcome to Vornhelm Plinkwood.mp3");
    Visitor parent(Visitor::FirstRun{}, assets.options());
    parent.wait(4s);
    EXPECT_THAT(parent.namesOf(Kind::Sound), Contains(HasSubstr("Answer 5 questions")));
}

TEST(Intro, PlaysToItsEndInTheLanguagesThatHaveANarration)
{
    Visitor spanish(Visitor::FirstRun{}, withIntro({.language = "es"}));
    ASSERT_EQ(spanish.screen(), "IntroScreen");
    EXPECT_EQ(spanish.clip("skip").require<TextField>("txtSkip").text(), "Omitir");
    // Back does not cut the film short: it is still running after 10 seconds and has given way to
    // the questionnaire by 15.
    spanish.back();
    spanish.wait(10s);
    EXPECT_EQ(spanish.screen(), "IntroScreen");
    spanish.wait(5s);
    EXPECT_EQ(spanish.screen(), "Onboarding");
    EXPECT_THAT(spanish.namesOf(Kind::Sound), Contains("introvid/introspanish.mp3"));
    EXPECT_THAT(spanish.takeJourney(), ElementsAre("IntroVideo_Shown", "Onboarding_WelcomePage_Shown"));
}

TEST(Intro, IsSkippedOnceAndLeftOutInOtherLanguages)
{
    {
        Visitor parent(Visitor::FirstRun{}, withIntro());
        // Taken as a point beforehand, so that the second tap can land on the same spot whether or
        // not the button is still there.
        const Point skip = parent.clip("skip").stageBounds().centre();
        parent.tap(skip);
        parent.tap(skip);
        // Longer than the film, so a skipped film that still ran to its end would add a second
        // welcome page to the journey.
        parent.wait(20s);
        EXPECT_THAT(parent.takeJourney(),
            ElementsAre("IntroVideo_Shown", "IntroVideo_Skipped", "Onboarding_WelcomePage_Shown"));
        EXPECT_EQ(parent.stage().childCount(), 1);
    }
    Visitor korean(Visitor::FirstRun{}, withIntro({.language = "ko"}));
    EXPECT_THAT(korean.takeJourney(), ElementsAre("Onboarding_WelcomePage_Shown"));
}

TEST(FirstRun, PassesOverWhatCannotBeLoaded)
{
    // A spoilt film leads on to the questionnaire, and a spoilt questionnaire to the home screen.
    const std::pair<const char*, const char*> cases[]{{introMovie, "Onboarding"}, {tabletMovie, "Homescreen"}};
    for (auto [file, screen] : cases) {
        FragileAssets assets;
        assets.replace(file, "spoilt");
        Visitor parent(Visitor::FirstRun{}, withIntro(assets.options()));
        EXPECT_NO_THROW(parent.awaitScreen(screen)) << file;
    }
}

}

}
