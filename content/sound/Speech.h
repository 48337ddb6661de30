#pragma once

#include "sound/Sound.h"

namespace content {

enum class Manner {
    Calm,
    // At the voice's own pace, higher than it speaks and rising, as one praises a small child.
    Delighted,
    // Calm, and at a small child's pace, whatever the length of the words, by pauses between the phrases and by
    // drawn-out stressed words: what a game says as it opens.
    Instructing,
};

// A line in one of the app's 42 language codes ("en-us", "alb", "jp", ...) or in the voice code "en".
// Some languages must be spelled for the voice that reads them: Japanese in kana, Chinese in pinyin with tone
// numbers ("ni3 hao3"), Filipino as if Indonesian, Zulu as if Swahili, and Thai as if Vietnamese.
Sound spoken(const std::string& languageCode, const std::string& text, Manner = Manner::Calm);

}
