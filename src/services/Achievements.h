#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plinkwood {

struct Achievement {
    // In the games service, and in the progress record.
    std::string id() const;
    // In the current language.
    std::string title() const;

    std::string_view name;
};

inline constexpr Achievement ACH_FIRST_GAME{"welcome_little_learner"};
inline constexpr Achievement ACH_100_GAMES{"learning_champion"};
inline constexpr Achievement ACH_07_GAMES_ROW{"keep_going"};
inline constexpr Achievement ACH_TWO_CATEGORIES{"little_explorer"};
inline constexpr Achievement ACH_02DAYS_STREAK{"learning_streak"};
inline constexpr Achievement ACH_07DAYS_STREAK{"streak_master"};
inline constexpr Achievement ACH_02_CATEGORIES_COMPLETED{"double_discovery"};
inline constexpr Achievement ACH_03_CATEGORIES_COMPLETED{"triple_discovery"};
inline constexpr Achievement ACH_ALL_CATEGORIES_COMPLETED{"superstar_learner"};
inline constexpr Achievement ACH_15_MINUTES{"curious_mind"};
inline constexpr Achievement ACH_60_MINUTES{"dedicated_learner"};

inline constexpr std::array allAchievements{ACH_FIRST_GAME, ACH_100_GAMES, ACH_07_GAMES_ROW, ACH_TWO_CATEGORIES,
    ACH_02DAYS_STREAK, ACH_07DAYS_STREAK, ACH_02_CATEGORIES_COMPLETED, ACH_03_CATEGORIES_COMPLETED,
    ACH_ALL_CATEGORIES_COMPLETED, ACH_15_MINUTES, ACH_60_MINUTES};

bool isHeld(Achievement);
// Writes it into the progress record. The games service is told once, and never again if it was not listening.
void unlock(Achievement);

}
