#pragma once

#include "runtime/Scope.h"

namespace plinkwood {

// Well under the notes of the piano.
inline constexpr double pianoSceneVolume = 0.3;

inline void playPianoSceneSound(Scope& scope, std::string_view name, double volume = pianoSceneVolume)
{
    scope.play("/CommonSounds/PianoGame/" + std::string(name) + ".mp3", {.volume = volume});
}

}
