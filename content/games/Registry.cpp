/*
 * Collects the recipes' shares and turns those of one list into jobs, merged by how far each game
 * lies through its own share.
 */
#include "games/Registry.h"

#include "games/Packing.h"
#include "games/Plan.h"

namespace content {

void Registry::add(List list, int count, Recipe recipe, Ending ending)
{
    // Job names consist of recipe name, list and index, so a second recipe of the same name would
    // repeat them.
    for (const auto& share : m_shares) {
        if (share.list == list.number && share.recipe.name == recipe.name)
            throw std::runtime_error("two recipes of one list are named " + recipe.name);
    }
    m_shares.push_back({plannedList(list.number).number, count, std::move(recipe), ending});
}

std::vector<Registry::Entry> Registry::entriesOf(int list) const
{
    // Victory shares A of 2 games and B of 4 get 0.25, 0.75 and 0.125, 0.375, 0.625, 0.875, so
    // they play as B A B B A B. Equal keys keep the order of adding.
    std::multimap<double, Entry> byProgress;
    for (const auto& share : m_shares) {
        const double placeInStretch = share.ending == Ending::None ? 1 : 0.5;
        for (int index = 0; share.list == list && index < share.count; ++index)
            byProgress.emplace((index + placeInStretch) / share.count,
                Entry{gameJob(share.recipe, list, index, share.count), share.ending});
    }
    std::vector<Entry> entries;
    for (auto& [progress, entry] : byProgress)
        entries.push_back(std::move(entry));
    return entries;
}

}
