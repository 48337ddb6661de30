#include "games/Registry.h"

#include "games/Packing.h"
#include "games/Plan.h"

namespace content {

void Registry::add(List list, int count, Recipe recipe, Ending ending)
{
    for (auto const& share : m_shares) {
        if (share.list == list.number && share.recipe.name == recipe.name)
            throw std::runtime_error("two recipes of one list are named " + recipe.name);
    }
    m_shares.push_back({plannedList(list.number).number, count, std::move(recipe), ending});
}

std::vector<Job> Registry::jobsOf(int list) const
{
    std::multimap<double, Job> byProgress;
    for (auto const& share : m_shares) {
        for (int index = 0; share.list == list && index < share.count; ++index)
            byProgress.emplace((index + 0.5) / share.count, gameJob(share.recipe, list, index, share.count));
    }
    std::vector<Job> jobs;
    for (auto& [progress, job] : byProgress)
        jobs.push_back(std::move(job));
    return jobs;
}

}
