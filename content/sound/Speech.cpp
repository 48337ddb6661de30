#include "sound/Speech.h"

#include "sound/Pace.h"
#include "sound/engine/AudioFile.h"
#include "sound/engine/Describe.h"
#include "sound/engine/Pitch.h"
#include "sound/engine/Signal.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace content {

namespace {

using Command = std::vector<std::string>;

std::string espeakVoice(const std::string& languageCode)
{
    static const std::set<std::string> sameName{"af", "az", "ca", "da", "de", "el", "es", "et", "fi", "fr", "hr", "hu",
        "id", "it", "ko", "lt", "lv", "ms", "nb", "nl", "pl", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "vi"};
    static const std::map<std::string, std::string> otherName{{"alb", "sq"}, {"bl", "bg"}, {"cz", "cs"}, {"fl", "id"},
        {"jp", "ja"}, {"kz", "kk"}, {"pt", "pt-br"}, {"swh", "sw"}, {"th", "vi"}, {"zh", "cmn-latn-pinyin"},
        {"zu", "sw"}};
    if (sameName.contains(languageCode))
        return languageCode;
    if (const auto found = otherName.find(languageCode); found != otherName.end())
        return found->second;
    throw std::runtime_error("no voice speaks the language \"" + languageCode + '"');
}

// What makes a line.
struct Voice {
    // Writes a WAV file to its standard output.
    Command command;
    // Given on its standard input, when it is not on the command line.
    std::string text;
};

// The English voice reads bytes as Latin letters, so typographic marks are given to it plain.
std::string plainText(const std::string& text)
{
    static const std::pair<std::string_view, std::string_view> marks[]{{"\u2018", "'"}, {"\u2019", "'"},
        {"\u201c", "\""}, {"\u201d", "\""}, {"\u2013", ", "}, {"\u2014", ", "}, {"\u2026", "..."}};
    std::string plain = text;
    for (const auto& [mark, replacement] : marks) {
        for (size_t found = plain.find(mark); found != std::string::npos; found = plain.find(mark, found))
            plain.replace(found, mark.size(), replacement);
    }
    if (std::ranges::any_of(plain, [](char letter) { return static_cast<unsigned char>(letter) >= 0x80; }))
        throw std::runtime_error("the English voice cannot read \"" + text + '"');
    return plain;
}

// How much longer than its own pace a voice is asked to take over a line, or over a word.
using Slowing = double;

bool isEnglish(const std::string& languageCode)
{
    return languageCode == "en" || languageCode.starts_with("en-");
}

// Of the English voices that can be had, a speech recogniser understands this one best, over every instruction and
// praise word of the games. With `marked`, it reads the text's markup.
Command englishCommand(Slowing slowing, bool marked = false)
{
    Command command{"flite", "-voice", "rms", "--setf", fmt::format("duration_stretch={:.3f}", slowing)};
    if (marked)
        command.emplace_back("-ssml");
    command.insert(command.end(), {"-f", "/dev/stdin", "-o", "/dev/stdout"});
    return command;
}

// Of the female variants, f5 is the one that a speech recogniser understands best.
Command otherCommand(const std::string& languageCode, const std::string& text, Slowing slowing, bool marked = false)
{
    constexpr double ownPace = 140;
    Command command{"espeak-ng", "-v", espeakVoice(languageCode) + "+f5", "-s",
        std::to_string(std::lround(ownPace / slowing)), "-p", "50", "-a", "70", "-w", "/dev/stdout"};
    if (marked)
        command.emplace_back("-m");
    command.insert(command.end(), {"--", text});
    return command;
}

Voice voiceFor(const std::string& languageCode, const std::string& text, Slowing slowing)
{
    if (isEnglish(languageCode))
        return {.command = englishCommand(slowing), .text = plainText(text)};
    return {.command = otherCommand(languageCode, text, slowing)};
}

// A phrase of an instruction, with its stressed words said `slowing` times as long as the voice would say them.
Voice phraseVoice(const std::string& languageCode, const Phrase& phrase, Slowing slowing)
{
    const bool english = isEnglish(languageCode);
    std::string markup = "<speak>";
    for (const auto& word : phrase.words) {
        const std::string text = english ? plainText(word.text) : word.text;
        // The English voice reads no entities, so these can be given to neither.
        if (text.find_first_of("<>&") != std::string::npos)
            throw std::runtime_error("the voices cannot read \"" + phrase.text() + '"');
        if (markup.size() > std::string_view("<speak>").size())
            markup += ' ';
        if (!word.stressed || slowing <= 1)
            markup += text;
        else if (english)
            markup += fmt::format("<prosody rate=\"{:.3f}\">{}</prosody>", 1 / slowing, text);
        else
            markup += fmt::format("<prosody rate=\"{}%\">{}</prosody>", std::lround(100 / slowing), text);
    }
    markup += "</speak>";
    if (english)
        return {.command = englishCommand(1, true), .text = markup};
    return {.command = otherCommand(languageCode, markup, 1, true)};
}

void run(Command command, const std::string& input, const ScratchFile& output)
{
    std::vector<char*> arguments;
    for (auto& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const ScratchFile inputFile(input);
    lseek(inputFile.descriptor(), 0, SEEK_SET);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputFile.descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + command[0] + "; is it installed?");

    int status = 0;
    if (waitpid(process, &status, 0) != process || status != 0)
        throw std::runtime_error(command[0] + " failed");
}

Samples recorded(const Voice& voice)
{
    const ScratchFile recording;
    run(voice.command, voice.text, recording);
    Samples samples = recording.decode();
    trim(samples);
    return samples;
}

// Takes off the rumble and the buzz of a synthetic voice, and lifts the consonants for a small loudspeaker.
Samples polished(Samples samples)
{
    highPass(samples, 110);
    emphasise(samples, 3000, 3);
    lowPass(samples, 7000);
    trim(samples);
    fadeIn(samples, 0.004);
    fadeOut(samples, 0.02);
    scaleToFullPeak(samples);
    return samples;
}

// Pleased, as one praises a small child: higher than the instructions throughout, and rising to the stressed syllable
// and staying up, where the voices by themselves fall away from the start of a word. The voice's own rise or fall
// across the word is taken out, and its small movements from syllable to syllable are kept.
Samples delighted(const Samples& samples)
{
    const auto pitches = pitchTrack(samples);
    std::vector<std::pair<double, double>> voiced;
    for (size_t frame = 0; frame < pitches.size(); ++frame) {
        if (pitches[frame] > 0)
            voiced.emplace_back(frame, 12 * std::log2(pitches[frame]));
    }
    if (voiced.size() < 2)
        return samples;
    // The straight line through the voice's pitch in semitones, by least squares, over the share of its voiced time.
    const double firstFrame = voiced.front().first;
    const double frames = voiced.back().first - firstFrame;
    double meanShare = 0;
    double meanSemitones = 0;
    for (const auto& [frame, semitones] : voiced) {
        meanShare += (frame - firstFrame) / frames;
        meanSemitones += semitones;
    }
    meanShare /= voiced.size();
    meanSemitones /= voiced.size();
    double covariance = 0;
    double variance = 0;
    for (const auto& [frame, semitones] : voiced) {
        const double share = (frame - firstFrame) / frames - meanShare;
        covariance += share * (semitones - meanSemitones);
        variance += share * share;
    }
    const double slope = covariance / variance;

    constexpr double raised = 3;
    constexpr double risen = 4;
    constexpr double peakAt = 0.5;
    return repitched(samples,
        [=](double share) { return raised + risen * std::min(share / peakAt, 1.0) - slope * (share - meanShare); });
}

double pauseSeconds(Pause pause)
{
    switch (pause) {
    case Pause::Sentence:
        return 0.6;
    case Pause::Comma:
        return 0.45;
    case Pause::Phrase:
        return 0.35;
    }
    return 0;
}

// The phrases of a line, said each on its own and joined by the pauses between them, which are scaled by
// `pauseShare`.
Samples joined(const std::vector<Phrase>& phrases, const std::vector<Samples>& said, double pauseShare)
{
    Samples line;
    for (size_t index = 0; index < said.size(); ++index) {
        if (index > 0)
            line.resize(line.size() + sampleCount(pauseSeconds(phrases[index - 1].pause) * pauseShare));
        line.insert(line.end(), said[index].begin(), said[index].end());
    }
    return line;
}

}

Sound spoken(const std::string& languageCode, const std::string& text, Manner manner)
{
    const auto description = describe("spoken", languageCode, text, static_cast<int>(manner));
    switch (manner) {
    case Manner::Delighted:
        return Sound(
            description, [voice = voiceFor(languageCode, text, 1)] { return polished(delighted(recorded(voice))); });
    case Manner::Calm:
        // Slowed a little for small listeners, which also makes English clearer; the other voices are slow already.
        return Sound(description, [voice = voiceFor(languageCode, text, isEnglish(languageCode) ? 1.1 : 1)] {
            return polished(recorded(voice));
        });
    case Manner::Instructing:
        break;
    }
    // A line is slowed for a small child as people slow it: by pausing between its phrases, each of which the voice
    // ends on a drawn-out word, and then by drawing out its stressed words, while the small words between them keep
    // their pace.
    const int words = wordCount(languageCode, text);
    const auto phrases = phrasesOf(languageCode, text);
    const auto sayAll = [=](Slowing slowing) {
        std::vector<Samples> said;
        for (const auto& phrase : phrases)
            said.push_back(recorded(phraseVoice(languageCode, phrase, slowing)));
        return said;
    };
    const auto speakingSeconds = [](const std::vector<Samples>& said) {
        double seconds = 0;
        for (const auto& phrase : said)
            seconds += secondsOf(phrase);
        return seconds;
    };
    // Made at once, so that a line that no voice can read is refused where it is written.
    for (const auto& phrase : phrases)
        phraseVoice(languageCode, phrase, 1);
    return Sound(description, [=] {
        std::vector<Samples> said = sayAll(1);
        const double unhurried = speakingSeconds(said);
        const double pauses = secondsOf(joined(phrases, said, 1)) - unhurried;
        const double aimed = words * 60 / childsPace(wordsPerMinute(words, unhurried));
        if (const double wanted = aimed - pauses - unhurried; wanted > 0) {
            // Words drawn out further than this sound sung or sleepy.
            constexpr double longestSlowing = 1.6;
            // Guessed first as if the stressed words took this share of the line, then mended by what the guess gave.
            constexpr double stressedShare = 0.6;
            Slowing slowing = std::min(1 + wanted / (stressedShare * unhurried), longestSlowing);
            said = sayAll(slowing);
            if (const double added = speakingSeconds(said) - unhurried; added > 0 && slowing < longestSlowing) {
                slowing = std::min(1 + (slowing - 1) * wanted / added, longestSlowing);
                said = sayAll(slowing);
            }
        }
        // Half of each pause is kept even where the words alone come slow enough, to keep the phrases apart; and a
        // pause grows by up to a half where the stressed words cannot be drawn out far enough.
        const double pauseShare = pauses > 0 ? std::clamp((aimed - speakingSeconds(said)) / pauses, 0.5, 1.5) : 1;
        return polished(joined(phrases, said, pauseShare));
    });
}

}
