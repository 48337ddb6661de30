/*
 * Maps a language to a voice folder, plays a game's spoken instruction from it and then loops a
 * randomly picked tune. The tune hangs on the end or the loss of the instruction, so the two
 * follow each other instead of overlapping.
 */
#include "engine/GameAudio.h"

#include "core/Languages.h"
#include "core/Utilities.h"
#include "engine/GameDataManager.h"
#include "runtime/Runtime.h"

namespace plinkwood {

namespace {

const std::string tuneFolder = "CommonSounds/y_activities/";
constexpr auto noVoice = "blank";
constexpr int activityTunes = 10;
constexpr int nailArtTunes = 2;

// The instruction has been spoken.
void onInstrComp(Scope& scope, const GameEntry& entry)
{
    // The piano gets no tune, and whatever else still sounds is stopped.
    if (entry.nameContains("Pianogame")) {
        scope.runtime().stopAllSounds();
        return;
    }
    std::string tune = entry.nameContains("NailArt")
        ? "NailArt_bg" + std::to_string(Utilities::randomRange(1, nailArtTunes))
        : "Activities Tune " + std::to_string(Utilities::randomRange(1, activityTunes));
    scope.play(tuneFolder + tune + ".mp3", {.times = SoundOptions::forever});
}

}

std::string voiceCodeOf(std::string_view language)
{
    if (isEnglish(language))
        return "en";
    if (language == "es" || language == "pt" || language == "fr")
        return std::string(language);
    return noVoice;
}

void playInstructionAndTune(Scope& scope, const GameEntry& entry, const std::string& voiceCode)
{
    // Without an instruction or a voice, the blank file plays instead, so that the tune still
    // starts through the same callbacks.
    bool isSpoken = !entry.instruction.empty() && voiceCode != noVoice;
    std::string path
        = isSpoken ? "CommonSounds/zz_Games/" + voiceCode + "/" + entry.instruction + ".mp3" : tuneFolder + "blank.mp3";
    // The tune follows the instruction also when the instruction cannot be heard.
    Callback startTune = [&scope, entry] { onInstrComp(scope, entry); };
    // The callback holds a copy of the entry but only a reference to the scope.
    scope.play(path, {.onEnd = startTune, .onLost = startTune});
}

}
