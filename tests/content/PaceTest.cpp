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

TEST(Pace, ALinePausesAfterItsSentencesAndCommasAndBeforeItsPhrases)
{
    using Phrases = std::vector<std::pair<std::string, Pause>>;
    const struct {
        const char* languageCode;
        const char* text;
        Phrases phrases;
    } cases[]{
        {"en", "Draw a line to the one that is the same.",
            {{"Draw a line", Pause::Phrase}, {"to the one", Pause::Phrase}, {"that is the same.", Pause::Sentence}}},
        {"en", "Look in the bubble, and bring that food.",
            {{"Look in the bubble,", Pause::Comma}, {"and bring that food.", Pause::Sentence}}},
        // Each side of a pause keeps two words: "Tap" stays with "to", and "Sweep up" is not cut before "all".
        {"en", "Tap to pop. Sweep up all the leaves!",
            {{"Tap to pop.", Pause::Sentence}, {"Sweep up all the leaves!", Pause::Sentence}}},
        {"fr", "Bravo ! Pose le peigne sur le nœud.",
            {{"Bravo !", Pause::Sentence}, {"Pose le peigne", Pause::Phrase}, {"sur le nœud.", Pause::Sentence}}},
        {"es", "Frota con el jabón. ¡Haz muchas burbujas!",
            {{"Frota con el jabón.", Pause::Sentence}, {"¡Haz muchas burbujas!", Pause::Sentence}}},
        {"pt", "Tire a lama com a escova!", {{"Tire a lama", Pause::Phrase}, {"com a escova!", Pause::Sentence}}},
        {"en", "Amazing", {{"Amazing", Pause::Sentence}}},
    };
    for (const auto& [languageCode, text, expected] : cases) {
        Phrases phrases;
        for (const auto& phrase : phrasesOf(languageCode, text))
            phrases.emplace_back(phrase.text(), phrase.pause);
        EXPECT_EQ(phrases, expected) << text;
    }
}

TEST(Pace, TheWordsThatCarryALinesMeaningAreStressed)
{
    const struct {
        const char* languageCode;
        const char* text;
        std::vector<std::string> stressed;
    } cases[]{
        {"en", "Draw a line to the one that is the same.", {"Draw", "line", "one", "same."}},
        {"en", "Sweep up all the leaves!", {"Sweep", "up", "all", "leaves!"}},
        {"es", "¡Quita el barro con el cepillo!", {"¡Quita", "barro", "cepillo!"}},
        {"fr", "Mets chaque pièce à sa place !", {"Mets", "pièce", "place"}},
        {"en", "Let\u2019s find it, and tap it.", {"find", "tap"}},
    };
    for (const auto& [languageCode, text, expected] : cases) {
        std::vector<std::string> stressed;
        for (const auto& phrase : phrasesOf(languageCode, text)) {
            for (const auto& word : phrase.words) {
                if (word.stressed)
                    stressed.push_back(word.text);
            }
        }
        EXPECT_EQ(stressed, expected) << text;
    }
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

// How long a line is heard without its pauses: every stretch of a tenth of a second or more that stays 40 dB under
// its loudest is left out.
double secondsWithoutPauses(const Samples& samples)
{
    const size_t step = sampleCount(0.01);
    const double floor = peakOf(samples) * fromDecibels(-40);
    int quietSteps = 0;
    int pausedSteps = 0;
    for (size_t start = 0; start < samples.size(); start += step) {
        const auto end = samples.begin() + static_cast<long>(std::min(start + step, samples.size()));
        const bool quiet = std::all_of(
            samples.begin() + static_cast<long>(start), end, [=](float sample) { return std::abs(sample) < floor; });
        quietSteps = quiet ? quietSteps + 1 : 0;
        constexpr int shortestPause = 10;
        pausedSteps += quietSteps == shortestPause ? shortestPause : quietSteps > shortestPause;
    }
    return secondsOf(samples) - pausedSteps * 0.01;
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
        const Samples instructing = spoken(languageCode, text, Manner::Instructing).render();
        const Samples delighted = spoken(languageCode, text, Manner::Delighted).render();
        EXPECT_GT(wordsPerMinute(words, secondsOf(delighted)), 200) << text;
        const double instructed = wordsPerMinute(words, secondsOf(instructing));
        EXPECT_LE(instructed, 160) << text;
        EXPECT_GE(instructed, slowestLanguagePace) << text;
        // Slowed by pauses between its phrases for at least a third of the time it gains, and for the rest by its
        // stressed words, not by a stretch of the whole line without a pause.
        const double gained = secondsOf(instructing) - secondsOf(delighted);
        EXPECT_GE(secondsOf(instructing) - secondsWithoutPauses(instructing), gained / 3) << text;
    }
    EXPECT_THROW(spoken("jp", "はい", Manner::Instructing), std::runtime_error);
}

}
}
