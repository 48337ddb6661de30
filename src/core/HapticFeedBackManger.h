#pragma once

namespace plinkwood {

enum class HapticFeedbackGeneratorType { IMPACT, CLICK, LONG_PRESS, SELECTION, TAP };

// One haptic pulse for each tap.
class HapticFeedBackManger {
public:
    static void onClickHandler(HapticFeedbackGeneratorType = HapticFeedbackGeneratorType::IMPACT);

    // A kind that the device has no generator for leaves the previous one in place.
    static void initializeFeedbackGenerator(HapticFeedbackGeneratorType);
    static void performFeedback();
};

}
