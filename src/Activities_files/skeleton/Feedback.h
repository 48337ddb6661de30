#pragma once

#include "engine/contract/Activity.h"
#include "runtime/Sound.h"

namespace plinkwood {

// How a frame label that holds "PS_" names a sound below "CommonSounds/".
enum class LabelSound { Ignored, WithoutExtension, WithExtension };

// The sound that the clip's current frame names; none when it names none.
std::optional<std::string> labelSoundOf(const Clip&, LabelSound = LabelSound::WithoutExtension);

// The three sounds that the catalogue gives a game. Each play takes a channel of its own and stops nothing.
class Feedback {
public:
    Feedback(Scope& scope, GameSounds sounds)
        : m_scope(scope)
        , m_sounds(std::move(sounds))
    {
    }

    Channel right(SoundOptions = {});
    Channel wrong(SoundOptions = {});
    Channel final(SoundOptions = {});

    // If the piece's frame names a sound, that is the right sound from now on.
    void takeLabelSound(const Clip& piece, LabelSound = LabelSound::WithoutExtension);

    const GameSounds& paths() const { return m_sounds; }

private:
    Scope& m_scope;
    GameSounds m_sounds;
};

}
