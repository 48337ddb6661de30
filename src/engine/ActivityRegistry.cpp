/*
 * Gathers the class tables of the five families into one list and looks classes up in it by exact
 * name. A name occurs at most once, since each insert first erases its namesake.
 */
#include "engine/ActivityRegistry.h"

#include "Activities_files/drag/Registry.h"
#include "Activities_files/paint/Registry.h"
#include "Activities_files/puzzle/Registry.h"
#include "Activities_files/tap/Registry.h"
#include "Activities_files/trace/Registry.h"
#include "core/Singletons.h"

namespace plinkwood {

ActivityRegistry::ActivityRegistry()
{
    // For a name that two families share, the later family's class stays.
    for (auto family : {dragActivities, puzzleActivities, paintActivities, tapActivities, traceActivities}) {
        for (const ActivityClass& entry : family())
            add(entry);
    }
}

ActivityRegistry& ActivityRegistry::getInstance()
{
    return singleton<ActivityRegistry>();
}

const ActivityClass* ActivityRegistry::find(std::string_view name) const
{
    // The result points into the vector, so it must not be kept across an add().
    auto entry = std::ranges::find(m_classes, name, &ActivityClass::name);
    return entry == m_classes.end() ? nullptr : &*entry;
}

void ActivityRegistry::add(ActivityClass added)
{
    std::erase_if(m_classes, [&](const ActivityClass& entry) { return entry.name == added.name; });
    m_classes.push_back(added);
}

}
