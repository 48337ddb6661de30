#pragma once

#include "core/Singletons.h"

#include <string>

namespace plinkwood {

struct EffectOptions {
    // What a sound that cannot be heard (its file is missing, no channel is free, all sounds were stopped) calls. The
    // next effect's cut is always a loss: it takes over.
    enum class Unheard { IsLost, CountsAsEnded };

    // Passes, back to back.
    int times = 1;
    Millis addDelay{0};
    // After the last pass has played out.
    Callback onEnd;
    // In place of onEnd, in a later turn: the next effect cut this one, all sounds were stopped, the file is missing
    // or no channel is free. Neither runs after stopSound, or once the owner's scope is cleared.
    Callback onLost;
    Unheard unheard = Unheard::IsLost;
};

// Plays one effect at a time, each cutting the one before, and beside them one looping track. Both start in the turn
// after they are asked for, so a click survives the stop of all sounds that its own tap brings about.
class SoundManager {
public:
    // Counts from 1; 0 is no sound's.
    using SoundId = int;

    static SoundManager& getInstance() { return singleton<SoundManager>(); }

    // For a sound that may outlast its caller, such as the click of a button that leaves the screen.
    SoundId playSound(std::string soundPath, int times = 1);
    // The sound and its callbacks end when the owner is cleared.
    SoundId playSound(Scope& owner, std::string soundPath, EffectOptions = {});
    // Does nothing for a sound that is over.
    void stopSound(SoundId);

    // Replaces the background track.
    void playBG(Scope& owner, std::string soundPath);
    void stopBG();

private:
    // A sound from the moment it is asked for until it has ended.
    struct SoundRqst {
        bool isActive() const { return start.isActive() || channel.isActive(); }
        void cleanUp();

        // Alive while the request is active.
        Scope* owner = nullptr;
        Handle start;
        Channel channel;
        Callback onLost;
    };

    void cutEffect();

    SoundId m_soundID = 0;
    SoundRqst m_effect;
    SoundRqst m_bgData;
};

}
