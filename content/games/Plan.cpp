/*
 * Holds the fixed table of lists and looks a list up by its number. The table is built once, on
 * the first call, and shared by reference from then on, so a row that plannedList returns stays
 * valid while the program runs. The order of the rows carries meaning, while the number alone
 * identifies a list.
 */
#include "games/Plan.h"

#include <algorithm>
#include <stdexcept>

namespace content {

const std::vector<ListPlan>& plannedLists()
{
    // To move a tile, move its row and leave its number. Jigsaw has number 9 but stands before
    // number 1, so its tile is the first of the puzzles. A number must occur only once, because
    // the lookup stops at the first match and would hide a second row. A planned count of 0 is
    // valid: the surprise list has no games of its own.
    static const std::vector<ListPlan> lists{
        {35, Category::Cooking, "Little Chef", 27},
        {36, Category::Cooking, "Follow the Recipe", 24},
        {37, Category::Cooking, "Feeding Time", 24},
        {38, Category::Cooking, "Birthday Bakery", 24},
        {9, Category::Puzzles, "Jigsaw", 36},
        {1, Category::Puzzles, "Shadow Match", 36},
        {2, Category::Puzzles, "Memory Cards", 30},
        {3, Category::Puzzles, "Odd One Out", 30},
        {4, Category::Puzzles, "Find the Picture", 30},
        {5, Category::Puzzles, "Wake Them Up", 20},
        {6, Category::Puzzles, "Counting", 24},
        {7, Category::Puzzles, "Pairs", 30},
        {8, Category::Puzzles, "Two Halves", 26},
        {11, Category::Puzzles, "Spot the Difference", 26},
        {12, Category::Puzzles, "Turn the Tiles", 26},
        {13, Category::Puzzles, "Color Grid", 20},
        {19, Category::Puzzles, "First Slides", 12},
        {14, Category::Puzzles, "Sliding Pictures", 26},
        {10, Category::Profession, "Dress for Work", 24},
        {15, Category::Profession, "Tools of the Trade", 24},
        {16, Category::Profession, "Builder", 24},
        {17, Category::Profession, "Shopkeeper", 24},
        {18, Category::Profession, "Farmer", 21},
        {20, Category::Profession, "Pet Care", 18},
        {22, Category::Profession, "Little Scientist", 18},
        {55, Category::MotorSkills, "Pop It", 26},
        {23, Category::MotorSkills, "Dot to Dot", 30},
        {24, Category::MotorSkills, "Join the Dots", 26},
        {25, Category::MotorSkills, "Trace the Shape", 30},
        {27, Category::MotorSkills, "Mazes", 32},
        {28, Category::MotorSkills, "Draw a Line", 26},
        {29, Category::MotorSkills, "Balloons and Bubbles", 20},
        {30, Category::MotorSkills, "Peekaboo", 20},
        {31, Category::MotorSkills, "Catch Me", 24},
        {32, Category::MotorSkills, "Tap and Play", 25},
        {58, Category::Coloring, "Coloring Pages", 40},
        {21, Category::Coloring, "Color by Number", 30},
        {34, Category::Coloring, "Flags", 24},
        {39, Category::Coloring, "Pixel Art", 26},
        {40, Category::Coloring, "Tap to Color", 29},
        {33, Category::Coloring, "Paint Splash", 10},
        {26, Category::SortingSkills, "Sort by Color", 44},
        {41, Category::SortingSkills, "Sort by Kind", 44},
        {42, Category::SortingSkills, "Sort by Shape", 34},
        {43, Category::SortingSkills, "Where Does It Go", 34},
        {44, Category::SortingSkills, "Small to Big", 32},
        {45, Category::Cleaning, "Bath Time", 40},
        {46, Category::Cleaning, "Wash the Vehicles", 24},
        {47, Category::Cleaning, "Grooming", 30},
        {48, Category::Cleaning, "Scrub and Shine", 24},
        {49, Category::Cleaning, "Tidy Up", 24},
        {59, Category::FunGames, "Piano", 0},
        {60, Category::FunGames, "Surprise", 0},
        {50, Category::FunGames, "Carnival", 32},
        {51, Category::FunGames, "Surprise Eggs", 24},
        {52, Category::FunGames, "Gift Boxes", 23},
        {53, Category::FunGames, "Run and Jump", 24},
    };
    return lists;
}

// The medleys have no rows here: 60 finds the surprise list, but 61, the first medley, throws.
const ListPlan& plannedList(int number)
{
    // Searches row by row, since the rows are sorted by tile and not by number.
    const auto found = std::ranges::find(plannedLists(), number, &ListPlan::number);
    if (found == plannedLists().end())
        throw std::runtime_error("there is no list " + std::to_string(number));
    return *found;
}

}
