#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace content {

// Each has the number of its frame on the category screen.
enum class Category { Cooking = 1, Puzzles, Profession, MotorSkills, Coloring, SortingSkills, Cleaning, FunGames };

struct ListPlan {
    int number = 0;
    Category category = Category::Cooking;
    std::string_view title;
    // How many games it is to hold, besides any that have no end.
    int games = 0;
};

// In the order of their tiles within each category.
const std::vector<ListPlan>& plannedLists();
// Throws when there is no such list.
const ListPlan& plannedList(int number);

// The surprise list has no games of its own: it leads to one of several medleys of other lists' games.
inline constexpr int surpriseList = 60;
inline constexpr int firstMedley = 61;
inline constexpr int medleyCount = 9;
inline constexpr int medleyLength = 10;
inline constexpr std::array medleySources{50, 51, 52, 53};

}
