#include "sound/Speech.h"

#include "sound/Pace.h"
#include "sound/engine/AudioFile.h"
#include "sound/engine/Describe.h"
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

// How much longer than its own pace a voice is asked to take over a line.
using Slowing = double;

// Of the English voices that can be had, a speech recogniser understands this one best, over every instruction and
// praise word of the games.
Voice englishVoice(const std::string& text, Slowing slowing)
{
    return {.command = {"flite", "-voice", "rms", "--setf", fmt::format("duration_stretch={:.3f}", slowing), "-f",
                "/dev/stdin", "-o", "/dev/stdout"},
        .text = plainText(text)};
}

bool isEnglish(const std::string& languageCode)
{
    return languageCode == "en" || languageCode.starts_with("en-");
}

Voice voiceFor(const std::string& languageCode, const std::string& text, Manner manner, Slowing slowing)
{
    if (isEnglish(languageCode))
        return englishVoice(text, slowing);
    // Of the female variants, f5 is the one that a speech recogniser understands best.
    constexpr double ownPace = 140;
    const bool delighted = manner == Manner::Delighted;
    return {.command
        = {"espeak-ng", "-v", espeakVoice(languageCode) + "+f5", "-s", std::to_string(std::lround(ownPace / slowing)),
            "-p", delighted ? "62" : "50", "-a", "70", "-w", "/dev/stdout", "--", text}};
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

// Takes off the rumble and the buzz of a synthetic voice, and lifts the consonants for a small loudspeaker.
void polish(Samples& samples)
{
    highPass(samples, 110);
    emphasise(samples, 3000, 3);
    lowPass(samples, 7000);
    trim(samples);
    fadeIn(samples, 0.004);
    fadeOut(samples, 0.02);
    scaleToFullPeak(samples);
}

Samples said(const Voice& voice)
{
    const ScratchFile recording;
    run(voice.command, voice.text, recording);
    Samples samples = recording.decode();
    polish(samples);
    return samples;
}

}

Sound spoken(const std::string& languageCode, const std::string& text, Manner manner)
{
    const auto description = describe("spoken", languageCode, text, static_cast<int>(manner));
    const auto voiceAt = [=](Slowing slowing) { return voiceFor(languageCode, text, manner, slowing); };
    // Made at once, so that a line that no voice can read is refused where it is written.
    const Voice unhurried = voiceAt(1);
    switch (manner) {
    case Manner::Delighted:
        return Sound(description, [unhurried] { return said(unhurried); });
    case Manner::Calm:
        // Slowed a little for small listeners, which also makes English clearer; the other voices are slow already.
        return Sound(description, [voice = voiceAt(isEnglish(languageCode) ? 1.1 : 1)] { return said(voice); });
    case Manner::Instructing:
        break;
    }
    // Each line is timed by its own words: heard at the voice's own pace, then said again slower by as much as that is
    // faster than a child's.
    const int words = wordCount(languageCode, text);
    return Sound(description, [=] {
        const double ownPace = wordsPerMinute(words, secondsOf(said(unhurried)));
        return said(voiceAt(ownPace / childsPace(ownPace)));
    });
}

}
