#pragma once

#include "runtime/Forward.h"

#include <string>
#include <string_view>

namespace plinkwood {

struct GameEntry;

// The folder of the spoken lines for a language code: "en", "es", "pt", "fr" or "blank".
std::string voiceCodeOf(std::string_view language);

// Speaks the game's instruction and, if nothing cuts it, loops a tune afterwards.
void playInstructionAndTune(Scope&, const GameEntry&, const std::string& voiceCode);

}
