/*
 * Keeps the chosen pulse kind in a per-run singleton, which one step sets and the next one plays.
 */
#include "core/HapticFeedBackManger.h"

#include "core/PlatformAccess.h"
#include "runtime/Log.h"

namespace plinkwood {

namespace {

struct Generator {
    std::optional<Haptics::Kind> kind;
};

}

void HapticFeedBackManger::onClickHandler(HapticFeedbackGeneratorType type)
{
    initializeFeedbackGenerator(type);
    performFeedback();
}

void HapticFeedBackManger::initializeFeedbackGenerator(HapticFeedbackGeneratorType type)
{
    // Returning here leaves the kind as it was; while none has been chosen, performFeedback finds
    // an empty optional and does nothing.
    if (!thePlatform().haptics->isSupported()) {
        Log::debug("Haptic Feedback Not Supported");
        return;
    }

    auto& kind = singleton<Generator>().kind;
    switch (type) {
    case HapticFeedbackGeneratorType::IMPACT:
        kind = Haptics::Kind::Impact;
        break;
    case HapticFeedbackGeneratorType::CLICK:
        kind = Haptics::Kind::Click;
        break;
    case HapticFeedbackGeneratorType::SELECTION:
        kind = Haptics::Kind::Selection;
        break;
    case HapticFeedbackGeneratorType::TAP:
        kind = Haptics::Kind::Tap;
        break;
    // Keeps the earlier kind: a click with IMPACT and then one with LONG_PRESS give two Impact
    // pulses, and LONG_PRESS alone gives none.
    case HapticFeedbackGeneratorType::LONG_PRESS:
        Log::debug("Unknown feedback type: LONG_PRESS");
        break;
    }
}

void HapticFeedBackManger::performFeedback()
{
    if (auto kind = singleton<Generator>().kind)
        thePlatform().haptics->pulse(*kind);
}

}
