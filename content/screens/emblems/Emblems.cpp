/*
 * Finds a list's emblem among the maps of all categories and draws it to size.
 */
#include "screens/emblems/Emblems.h"

#include <stdexcept>

namespace content {

Art listEmblem(int list, Size box)
{
    for (const auto& emblems : {cookingEmblems(), puzzleEmblems(), professionEmblems(), motorSkillEmblems(),
             coloringEmblems(), sortingEmblems(), cleaningEmblems(), funEmblems()}) {
        // Only the matching function is called. For a number in two maps, the earlier map would
        // win.
        if (auto emblem = emblems.find(list); emblem != emblems.end())
            return emblem->second().fitted(box);
    }
    throw std::runtime_error("list " + std::to_string(list) + " has no emblem");
}

}
