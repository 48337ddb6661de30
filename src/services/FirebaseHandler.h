#pragma once

#include <map>
#include <string>

namespace plinkwood {

// The one sink of analytics events. An event is logged at once or lost.
class FirebaseHandler {
public:
    struct Events {
        static constexpr auto USER_JOURNEY = "user_journey";
        static constexpr auto CATEGORY_DATA = "category_data";
        static constexpr auto GAME_DATA = "game_data";
        static constexpr auto ONBOARDING_PAGE_EVENT = "onboardingpage_event";
        static constexpr auto SETTING = "Setting_Btn_Click";
    };

    struct Params {
        static constexpr auto STATE_REACHED = "state_reached";
        static constexpr auto CATEGORY_NAME = "category_name";
        static constexpr auto GAME_NAME = "game_name";
        static constexpr auto PLAY_TIME = "play_time";
        static constexpr auto SOURCE = "source";
        static constexpr auto USER_RESPONSE = "user_response";
        static constexpr auto TOOL_NAME = "tool_name";
        static constexpr auto GENDER = "gender";
        static constexpr auto AGE_GROUP = "age_group";
        static constexpr auto APP_OPEN_DAY = "app_open_day";
        static constexpr auto APP_LAUNCH_COUNT = "app_launch_count";
    };

    static void init();
    // Adds what is known of the child and of the launches.
    static void fireEvent(const std::string& eventName, std::map<std::string, std::string> firebaseParams);
};

}
