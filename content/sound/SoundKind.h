#pragma once

namespace content {

// Decides how loud a sound is made, and whether its ends are trimmed.
enum class SoundKind {
    Effect,
    Voice,
    Music,
    // An effect that is played round and round or back to back: quieter, and its length is kept.
    Loop,
    // For sounds that a game plays at a third of the volume or less, made louder to allow for that.
    TurnedDownEffect,
    TurnedDownMusic,
    Blank,
};

}
