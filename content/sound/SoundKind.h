#pragma once

namespace content {

// Decides how loud a sound is made, and whether its ends are trimmed.
enum class SoundKind {
    Effect,
    // Instructions and everything else that is said, in every language alike.
    Voice,
    // A praise word, and the wordless cheer that stands for it.
    Praise,
    Music,
    // An effect that is played round and round or back to back: quieter, and its length is kept.
    Loop,
    Blank,
};

}
