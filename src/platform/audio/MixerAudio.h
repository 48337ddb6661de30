#pragma once

#include "platform/Files.h"
#include "runtime/Sound.h"

namespace plinkwood {

// Plays through the default audio device, or gives a SilentAudio when there is none. Only one may exist at a time.
std::unique_ptr<AudioDevice> openAudioDevice(const Files&);

}
