#include "sound/Speech.h"

#include "sound/engine/AudioFile.h"
#include "sound/engine/Describe.h"
#include "sound/engine/Signal.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// Of the English voices that can be had, a speech recogniser understands this one best, over every instruction and
// praise word of the games. An instruction is slowed a little for small listeners, which also makes it clearer;
// praise keeps its own pace.
Voice englishVoice(const std::string& text, Manner manner)
{
    const std::string stretch = manner == Manner::Delighted ? "1" : "1.1";
    return {.command
        = {"flite", "-voice", "rms", "--setf", "duration_stretch=" + stretch, "-f", "/dev/stdin", "-o", "/dev/stdout"},
        .text = plainText(text)};
}

Voice voiceFor(const std::string& languageCode, const std::string& text, Manner manner)
{
    if (languageCode == "en" || languageCode.starts_with("en-"))
        return englishVoice(text, manner);
    // Of the female variants, f5 is the one that a speech recogniser understands best.
    const bool delighted = manner == Manner::Delighted;
    return {.command = {"espeak-ng", "-v", espeakVoice(languageCode) + "+f5", "-s", "140", "-p",
                delighted ? "62" : "50", "-a", "70", "-w", "/dev/stdout", "--", text}};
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

}

Sound spoken(const std::string& languageCode, const std::string& text, Manner manner)
{
    const auto description = describe("spoken", languageCode, text, static_cast<int>(manner));
    return Sound(description, [voice = voiceFor(languageCode, text, manner)] {
        const ScratchFile recording;
        run(voice.command, voice.text, recording);
        Samples samples = recording.decode();
        polish(samples);
        return samples;
    });
}

}
