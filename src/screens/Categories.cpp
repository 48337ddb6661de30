#include "screens/Categories.h"

#include "runtime/SceneError.h"

#include <string>

namespace plinkwood {

const Category& categoryOfFrame(int frame)
{
    static constexpr std::array<Category, categoryCount> categories{{
        {"cooking", 4, "CookingColorful", "btn35"},
        {"puzzles", 14, "CognitiveSkillColorful", "btn9"},
        {"profession", 7, "ProfessionColorful", "btn10"},
        {"motor_skills", 10, "LiteracySkillsColorful", "btn55"},
        {"coloring", 6, "ColoringColorful", "btn58"},
        {"sorting", 5, "SortingColorful", "btn26"},
        {"cleaning", 5, "CleaningColorful", "btn45"},
        {"fun_games", 6, "FunEventsColorful", "btn59"},
    }};
    if (frame < 1 || frame > categoryCount)
        throw SceneError("There is no category " + std::to_string(frame));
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
    return {"coloring", "sorting", "puzzles", "fun_games", "cleaning", "cooking", "profession", "motor_skills"};
}

}
