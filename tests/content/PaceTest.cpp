#include "sound/Pace.h"
#include "sound/Speech.h"
#include "sound/engine/Signal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace content {
namespace {

TEST(Pace, WordsAreTheRunsBetweenSpacesThatHoldALetter)
{
    const struct {
        const char* languageCode;
        const char* text;
        int words;
    } cases[]{
        {"en", "Let's build! Put each part in its place.", 8},
        {"fr", "On construit ! Mets chaque pièce à sa place.", 8},
        {"fr", "Touche-les pour l'attraper.", 3},
        {"es", "¡Toca, toca y toca!", 4},
        {"pt", "Achou! Toque em quem aparecer.", 5},
        {"en", "Tap 2 of them.", 4},
    };
    for (const auto& [languageCode, text, words] : cases)
        EXPECT_EQ(wordCount(languageCode, text), words) << text;
    for (const char* unspaced : {"jp", "zh", "th", "vi"})
        EXPECT_THROW(wordCount(unspaced, "a b"), std::runtime_error) << unspaced;
}

// Eight words in 4 seconds are 120 a minute, in 2.4 seconds 200.
SpokenLine line(const std::string& name, const std::string& languageCode, double seconds)
{
    return {name, languageCode, "One two three four five six seven eight.", seconds};
}

std::vector<std::string> namesOf(const std::vector<PaceFault>& faults)
{
    std::vector<std::string> names;
    std::ranges::transform(faults, std::back_inserter(names), &PaceFault::name);
    return names;
}

TEST(Pace, TheBuildNamesEachLineAndLanguageTooFastOrTooSlow)
{
    using Names = std::vector<std::string>;
    // 120 and 160 a minute come to 137 together; at 200 a line is too fast even where its language is not.
    EXPECT_EQ(namesOf(paceFaults({line("a", "en", 4), line("b", "en", 3)})), Names{});
    EXPECT_EQ(namesOf(paceFaults({line("a", "en", 4), line("b", "en", 2.4), line("c", "en", 4.8)})), Names{"b"});
    // Each under 170, but 155 a minute over both.
    EXPECT_EQ(namesOf(paceFaults({line("a", "fr", 3), line("b", "fr", 3.2), line("c", "es", 4)})),
        Names{"the instructions in \"fr\""});
    // 96 a minute: too slow over the language, though no line is too fast.
    EXPECT_EQ(namesOf(paceFaults({line("a", "pt", 5)})), Names{"the instructions in \"pt\""});
    const auto faults = paceFaults({line("a", "pt", 2.4)});
    ASSERT_EQ(faults.size(), 2);
    EXPECT_EQ(faults[0].rule,
        "\"One two three four five six seven eight.\" is spoken at 200 words a minute, faster than the 170 that a "
        "small child follows");
    EXPECT_EQ(faults[1].rule, "their 1 lines come to 200 words a minute, outside 110 to 150");
}

TEST(Pace, AnInstructionIsSpokenAtAChildsPaceAndPraiseKeepsItsOwn)
{
    // Lines of short words, which each voice would say at well over 200 words a minute.
    const struct {
        const char* languageCode;
        const char* text;
    } lines[]{
        {"en", "Draw a line to the one that is the same."},
        {"fr", "Pose le peigne sur le nœud dans le rond."},
    };
    for (const auto& [languageCode, text] : lines) {
        const int words = wordCount(languageCode, text);
        const double instructed
            = wordsPerMinute(words, secondsOf(spoken(languageCode, text, Manner::Instructing).render()));
        const double delighted
            = wordsPerMinute(words, secondsOf(spoken(languageCode, text, Manner::Delighted).render()));
        EXPECT_GT(delighted, 200) << text;
        EXPECT_LE(instructed, 160) << text;
        EXPECT_GE(instructed, slowestLanguagePace) << text;
    }
    EXPECT_THROW(spoken("jp", "はい", Manner::Instructing), std::runtime_error);
}

}
}
