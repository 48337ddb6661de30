#pragma once

#include "engine/contract/Activity.h"

#include <vector>

namespace plinkwood {

// The activity classes of all families, by the names that the catalogue uses.
class ActivityRegistry {
public:
    ActivityRegistry();
    static ActivityRegistry& getInstance();

    const std::vector<ActivityClass>& classes() const { return m_classes; }
    const ActivityClass* find(std::string_view name) const;
    // Takes the place of a class of the same name, for this run.
    void add(ActivityClass);

private:
    std::vector<ActivityClass> m_classes;
};

}
