/*
 * Ties the frame numbers of categories to their labels, and looks those labels up in the
 * catalogue. The catalogue is consulted anew on each call, so counts and default tiles follow its
 * present state. The orders for age groups are fixed lists of the same eight labels.
 */
#include "screens/Categories.h"

#include "core/CatalogueShape.h"
#include "engine/GameManager.h"
#include "runtime/SceneError.h"

namespace plinkwood {

int Category::gameCount() const
{
    const CatalogueCategory* category = CatalogueShape::getInstance().find(label);
    // A label that the catalogue lacks counts as having no games.
    return category ? static_cast<int>(std::ranges::count_if(category->lists, GameManager::hasGames)) : 0;
}

std::string Category::defaultTile() const
{
    const CatalogueCategory* category = CatalogueShape::getInstance().find(label);
    // The first list names the tile: 12 gives "btn12". An unknown label or a category without
    // lists gives an empty name.
    return category && !category->lists.empty() ? "btn" + std::to_string(category->lists.front()) : "";
}

const Category& categoryOfFrame(int frame)
{
    static constexpr std::array<Category, categoryCount> categories{{
        {"cooking", "CookingColorful"},
        {"puzzles", "CognitiveSkillColorful"},
        {"profession", "ProfessionColorful"},
        {"motor_skills", "LiteracySkillsColorful"},
        {"coloring", "ColoringColorful"},
        {"sorting", "SortingColorful"},
        {"cleaning", "CleaningColorful"},
        {"fun_games", "FunEventsColorful"},
    }};
    if (frame < 1 || frame > categoryCount)
        throw SceneError("There is no category " + std::to_string(frame));
    // Frames count from 1, so frame 1 is cooking and frame 8 is fun_games.
    return categories[frame - 1];
}

CategoryOrder categoryOrderFor(std::string_view ageGroup)
{
    if (ageGroup == "0-2")
        return {"sorting", "motor_skills", "coloring", "puzzles", "fun_games", "cleaning", "cooking", "profession"};
    if (ageGroup == "2-4")
        return {"coloring", "sorting", "motor_skills", "puzzles", "cleaning", "cooking", "profession", "fun_games"};
    if (ageGroup == "4-6")
        return {"coloring", "motor_skills", "puzzles", "cleaning", "profession", "sorting", "fun_games", "cooking"};
    // Any other age group, an empty one included, gets this order.
    return {"coloring", "sorting", "puzzles", "fun_games", "cleaning", "cooking", "profession", "motor_skills"};
}

}
