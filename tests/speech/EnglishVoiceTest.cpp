#include "SideBySide.h"
#include "sound/SoundTable.h"
#include "sound/Sounds.h"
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
#include <mutex>
#include <sstream>

namespace content {
namespace {

// A general speech recogniser of American English, which knows nothing of our sentences.
class Recogniser {
public:
    Recogniser()
        : m_config(
            cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", MODELS "/en-us/en-us", "-lm", MODELS "/en-us/en-us.lm.bin",
                "-dict", MODELS "/en-us/cmudict-en-us.dict", "-cmn", "batch", "-logfn", "/dev/null", nullptr),
            cmd_ln_free_r)
        , m_decoder(m_config ? ps_init(m_config.get()) : nullptr, ps_free)
    {
        if (!m_decoder)
            throw std::runtime_error("cannot start the speech recogniser");
    }

    std::string hear(const Samples& samples)
    {
        constexpr int recogniserRate = 16000;
        Samples slower = resampled(samples, static_cast<double>(recogniserRate) / sampleRate);
        // A child hears a line after a moment of quiet. So does the recogniser, which otherwise misses the first sound
        // of a file that begins with a word ("Good job" is heard as "the job").
        const Samples quiet(recogniserRate * 3 / 10);
        slower.insert(slower.begin(), quiet.begin(), quiet.end());
        slower.insert(slower.end(), quiet.begin(), quiet.end());
        std::vector<int16_t> pcm(slower.size());
        std::ranges::transform(slower, pcm.begin(),
            [](float sample) { return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767); });
        ps_start_utt(m_decoder.get());
        // Each line on its own: by default the recogniser would carry what it learnt of the voice from one line to the
        // next, and what it heard would hang on the order of the lines.
        ps_process_raw(m_decoder.get(), pcm.data(), pcm.size(), FALSE, TRUE);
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

struct Line {
    std::string text;
    const SoundTable::Row* row;
};

// As the files of the app sound, some of which play a tune before the words.
std::vector<Line> englishLines(const SoundTable& table, SoundKind kind)
{
    std::vector<Line> lines;
    for (const auto& [path, text] : table.englishLines()) {
        if (const auto& row = table.rows().at(path); row.kind == kind)
            lines.push_back({text, &row});
    }
    return lines;
}

struct Hearing {
    size_t said = 0;
    size_t heard = 0;
    bool lastWordHeard = false;
    std::string hypothesis;
};

struct Understanding {
    double share;
    // Of the lines of more than one word.
    int lastWordsMissed;
};

// Starting one sets up what the recogniser's library keeps for the whole process, so one starts at a time.
std::unique_ptr<Recogniser> startRecogniser()
{
    static std::mutex starting;
    const std::lock_guard lock(starting);
    return std::make_unique<Recogniser>();
}

// The share of the words of these lines that the recogniser understands, as the app plays them, and how many lines
// it hears end on another word than they do. The lines are heard side by side, each with a recogniser of its own.

Understanding understood(const std::vector<Line>& lines)
{
    std::vector<Hearing> hearings(lines.size());
    sideBySide(lines.size(), [&]() -> std::function<void(size_t)> {
        return [&](size_t index) {
            // A recogniser of its own for each line: one that has heard other lines hears this one a little otherwise,
            // so that what it heard would hang on which lines a worker happened to take.
            const auto recogniser = startRecogniser();
            const auto& [text, row] = lines[index];
            const auto mp3 = produceMp3(row->sound, row->kind, row->playedAtVolume);
            Hearing& hearing = hearings[index];
            hearing.hypothesis = recogniser->hear(decodeMp3(mp3.bytes));
            const auto said = wordsOf(text);
            const auto heard = wordsOf(hearing.hypothesis);
            hearing.said = said.size();
            hearing.heard = wordsHeard(said, heard);
            hearing.lastWordHeard = said.size() < 2 || (!heard.empty() && heard.back() == said.back());
        };
    });

    size_t said = 0;
    size_t heard = 0;
    int lastWordsMissed = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        said += hearings[index].said;
        heard += hearings[index].heard;
        lastWordsMissed += !hearings[index].lastWordHeard;
        std::cout << lines[index].text << " | " << hearings[index].hypothesis << '\n';
    }
    std::cout << "words understood: " << heard << " of " << said << " in " << lines.size() << " lines, "
              << lastWordsMissed << " ending on another word\n";
    return {static_cast<double>(heard) / said, lastWordsMissed};
}

class EnglishVoice : public testing::Test {
protected:
    static void SetUpTestSuite() { table = std::make_unique<SoundTable>(collectSounds()); }
    static void TearDownTestSuite() { table.reset(); }

    static inline std::unique_ptr<SoundTable> table;
};

TEST_F(EnglishVoice, ARecogniserUnderstandsEveryInstruction)
{
    // Of the 992 words of all 129 instructions, Festival's slt slowed by a tenth came to 78.7%, and Flite's rms slowed
    // by a tenth to 84.6%. Of the other voices in Debian, Flite's awb came nearest, to 80%; Flite's slt, Festival's kal
    // and ked, and eSpeak NG stayed below 74%. Flite's rms at its own pace comes to 83.3%, with 23 lines heard ending
    // on another word; stretched evenly to a small child's pace, to 80.6% with 24; slowed by pauses and stressed words
    // instead, to 83.2% with 21. The floor stands 2 points under the voice's own pace, and no more lines may lose their
    // last word than there.
    const auto lines = englishLines(*table, SoundKind::Voice);
    ASSERT_GT(lines.size(), 100);
    const auto [share, lastWordsMissed] = understood(lines);
    EXPECT_GE(share, 0.813);
    EXPECT_LE(lastWordsMissed, 23);
}

TEST_F(EnglishVoice, ARecogniserUnderstandsEveryPraiseWord)
{
    // A word on its own is harder to make out: of these 9 the voice before came to 7, the voice now to all.
    const auto lines = englishLines(*table, SoundKind::Praise);
    ASSERT_GE(lines.size(), 5);
    EXPECT_GE(understood(lines).share, 0.85);
}

}
}
