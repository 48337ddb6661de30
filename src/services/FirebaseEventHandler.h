#pragma once

#include <string>
#include <string_view>

namespace plinkwood {

// The structured analytics events: where the user has got to, and how long a visit lasted.
class FirebaseEventHandler {
public:
    // Takes a state such as "HomeScreen_Shown".
    static void fireUserJourneyEvent(const std::string& state);

    // A start replaces the one before, and stays after its data has been sent. Without one, nothing is sent.
    static void startCategoryTimer(std::string englishTitle);
    static void fireCategoryData();
    static void startGameTimer(std::string swfName);
    static void fireGameData();

    static std::string_view getTimeBracket(long wholeSeconds);
};

}
