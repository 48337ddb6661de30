#include "sound/Speech.h"
#include "sound/engine/AudioFile.h"
#include "sound/engine/Mastering.h"
#include "sound/engine/Signal.h"

#include <gtest/gtest.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

namespace content {
namespace {

// Instructions of many shapes: commands, questions, two sentences in one, and the words that small children meet.
const char* const instructions[]{
    "Put each one on its shadow.",
    "Draw a line from each animal to its food.",
    "Tap the balloons. Pop them all!",
    "Find the right size for each, from big to small.",
    "Turn the cards over. Find two that are the same!",
    "Pick a color, and paint the picture!",
    "Look at both pictures. Tap what is different!",
    "Brush the teeth until they shine!",
    "Sweep up all the leaves!",
    "Let's build a tower! Start at the bottom.",
    "Put one egg in each nest.",
    "Touch the bubbles, and make them pop!",
    "Who is hiding? Color them all to find out!",
    "Follow the path with your finger, all the way around.",
    "Count the dots. Tap the card with just as many!",
    "Wash the bubbles off with the shower!",
    "Play the piano!",
    "Where does it go? Take each one home.",
    "Put the trash in the right bin.",
    "They are hungry! Give one to each.",
};

// A general speech recogniser of American English, which knows nothing of our sentences.
class Recogniser {
public:
    Recogniser()
        : m_config(
            cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", MODELS "/en-us/en-us", "-lm", MODELS "/en-us/en-us.lm.bin",
                "-dict", MODELS "/en-us/cmudict-en-us.dict", "-logfn", "/dev/null", nullptr),
            cmd_ln_free_r)
        , m_decoder(m_config ? ps_init(m_config.get()) : nullptr, ps_free)
    {
        if (!m_decoder)
            throw std::runtime_error("cannot start the speech recogniser");
    }

    std::string hear(const Samples& samples)
    {
        constexpr int recogniserRate = 16000;
        const Samples slower = resampled(samples, static_cast<double>(recogniserRate) / sampleRate);
        std::vector<int16_t> pcm(slower.size());
        std::ranges::transform(slower, pcm.begin(),
            [](float sample) { return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767); });
        ps_start_utt(m_decoder.get());
        ps_process_raw(m_decoder.get(), pcm.data(), pcm.size(), FALSE, FALSE);
        ps_end_utt(m_decoder.get());
        int32 score = 0;
        const char* hypothesis = ps_get_hyp(m_decoder.get(), &score);
        return hypothesis ? hypothesis : "";
    }

private:
    std::unique_ptr<cmd_ln_t, decltype(&cmd_ln_free_r)> m_config;
    std::unique_ptr<ps_decoder_t, decltype(&ps_free)> m_decoder;
};

std::vector<std::string> wordsOf(const std::string& text)
{
    std::string letters;
    for (const char character : text)
        letters
            += std::isalpha(static_cast<unsigned char>(character)) || character == '\'' ? std::tolower(character) : ' ';
    std::istringstream stream(letters);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// How many of the words said were heard, in their order.
size_t wordsHeard(const std::vector<std::string>& said, const std::vector<std::string>& heard)
{
    std::vector<std::vector<size_t>> common(said.size() + 1, std::vector<size_t>(heard.size() + 1));
    for (size_t saidIndex = 0; saidIndex < said.size(); ++saidIndex) {
        for (size_t heardIndex = 0; heardIndex < heard.size(); ++heardIndex) {
            common[saidIndex + 1][heardIndex + 1] = said[saidIndex] == heard[heardIndex]
                ? common[saidIndex][heardIndex] + 1
                : std::max(common[saidIndex][heardIndex + 1], common[saidIndex + 1][heardIndex]);
        }
    }
    return common[said.size()][heard.size()];
}

// The share of the words of these lines that the recogniser understands, as the app plays them.
double shareUnderstood(const std::vector<std::string>& lines, SoundKind kind, Manner manner)
{
    Recogniser recogniser;
    size_t said = 0;
    size_t heard = 0;
    for (const auto& line : lines) {
        const auto mp3 = produceMp3(spoken("en", line, manner), kind);
        const std::string hypothesis = recogniser.hear(decodeMp3(mp3.bytes));
        said += wordsOf(line).size();
        heard += wordsHeard(wordsOf(line), wordsOf(hypothesis));
        std::cout << line << " | " << hypothesis << '\n';
    }
    std::cout << "words understood: " << heard << " of " << said << '\n';
    return static_cast<double>(heard) / said;
}

TEST(EnglishVoice, ARecogniserUnderstandsOurInstructions)
{
    // Through the whole making of a sound, the voice that was used before came to 69% of these words (103 of 149), and
    // the one in use now to 86%.
    EXPECT_GE(
        shareUnderstood({std::begin(instructions), std::end(instructions)}, SoundKind::Voice, Manner::Calm), 0.82);
}

TEST(EnglishVoice, ARecogniserUnderstandsOurPraise)
{
    // A word on its own is harder to make out: the voice in use now comes to 7 of these 9 words, the one before to 8,
    // and the one now raised in pitch afterwards to 4.
    const std::vector<std::string> praise{
        "Amazing!", "Awesome!", "Excellent!", "Fantastic!", "Good job!", "Great work!", "Marvelous!"};
    EXPECT_GE(shareUnderstood(praise, SoundKind::Praise, Manner::Delighted), 0.75);
}

}
}
