#include "sound/Speech.h"

#include "sound/engine/AudioFile.h"
#include "sound/engine/Describe.h"
#include "sound/engine/Signal.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Both commands write a WAV file to their standard output.
Command speechCommand(const std::string& languageCode, const std::string& text, Manner manner)
{
    const bool delighted = manner == Manner::Delighted;
    if (languageCode == "en" || languageCode.starts_with("en-")) {
        return {"flite", "-voice", "slt", "--setf", "duration_stretch=1.15", "--setf",
            delighted ? "int_f0_target_mean=215" : "int_f0_target_mean=190", "--setf",
            delighted ? "int_f0_target_stddev=38" : "int_f0_target_stddev=27", "-t", text, "-o", "/dev/stdout"};
    }
    // Of the female variants, f5 is the one that a speech recogniser understands best.
    return {"espeak-ng", "-v", espeakVoice(languageCode) + "+f5", "-s", "140", "-p", delighted ? "62" : "50", "-a",
        "70", "-w", "/dev/stdout", "--", text};
}

void run(Command command, const ScratchFile& output)
{
    std::vector<char*> arguments;
    for (auto& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
    return Sound(description, [command = speechCommand(languageCode, text, manner)] {
        const ScratchFile recording;
        run(command, recording);
        Samples samples = recording.decode();
        polish(samples);
        return samples;
    });
}

}
