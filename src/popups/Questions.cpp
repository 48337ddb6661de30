/*
 * Holds the parent questionnaire as a single table, so wording, voice-over, analytics names and
 * answers of a question stand together. The gender question comes first because the later ones
 * have a wording for a girl and one for a boy.
 */
#include "popups/Questions.h"

namespace plinkwood {

// The table is built on the first call and shared by reference afterwards. Its string views point
// at literals, which last as long as the program.
const std::array<Question, 5>& allQuestions()
{
    using enum Question::Topic;
    // An answer without a third entry records its word: "girl" is recorded as "girl", but "2to4"
    // as "2-4", while its clip is still "option_2to4". The array size must follow the number of
    // entries, since a missing one would compile as an empty question without answers.
    static const std::array<Question, 5> questions{{
        {
            .topic = Gender,
            .textKey = {"question1", "question1"},
            .analyticsKey = "question1",
            .journeyState = "Onboarding_GenderQuestion1_Shown",
            .voiceOver = "With whom are we playing today",
            .answers = {{"girl", "page2GirlwoA"}, {"boy", "page2BoywoA"}},
        },
        {
            .topic = Age,
            .textKey = {"question3GirlQuestion", "question3BoyQuestion"},
            .analyticsKey = "question3nn",
            .journeyState = "Onboarding_AgeQuestion2_Shown",
            .voiceOver = "What is [{}] Age",
            .answers = {{"0to2", "page4Option1", "0-2"}, {"2to4", "page4Option2", "2-4"},
                {"4to6", "page4Option3", "4-6"}, {"6plus", "page4Option4", "6+"}},
        },
        {
            .topic = Interests,
            .textKey = {"question4GirlQuestion2", "question4BoyQuestion2"},
            .analyticsKey = "question4nn",
            .journeyState = "Onboarding_PractiseQuestion3_Shown",
            .voiceOver = "What would you like [{}] to learn",
            .answers = {{"Sorting", "page5Option1"}, {"Matching", "page5Option2"}, {"Tracing", "page5Option3"},
                {"Counting", "page5Option4"}},
        },
        {
            .topic = Interests,
            .textKey = {"question5GirlQuestion2", "question5BoyQuestion2"},
            .analyticsKey = "question5nn",
            .journeyState = "Onboarding_GamesLikeQuestion4_Shown",
            .voiceOver = "Which games will [{}] enjoy playing",
            .answers = {{"Coloring", "page6Option1"}, {"Cooking", "page6Option3"}, {"Puzzles", "page6Option5"},
                {"Cleaning", "page6Option4"}},
        },
        {
            .topic = Interests,
            .textKey = {"question6GirlQuestion", "question6BoyQuestion"},
            .analyticsKey = "question6nn",
            .journeyState = "Onboarding_SkillDevelopQuestion5_Shown",
            .voiceOver = "which skills do you want [{}] to develop further",
            .answers = {{"FineMotorSkills", "page7Option1"}, {"CognitiveSkills", "page7Option6"},
                {"ProblemSolving", "page7Option3"}, {"Creativity", "page7Option4"}},
        },
    }};
    return questions;
}

}
