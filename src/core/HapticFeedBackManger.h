#pragma once

#include <string_view>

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

// What a button does when it is tapped: its sound, as an effect that outlasts the screen, and an impact.
void playTapFeedback(std::string_view soundPath);

}
