#pragma once

#include "runtime/Forward.h"
#include "runtime/Subscription.h"

#include <string_view>

namespace plinkwood {

// The copies of things that show in a container once the things have been dropped on it. The container's first child is
// its own art. If it holds the counter `CollectPlay`, each copy plays as it shows, and the counter steps on for each.
class CollectedCopies {
public:
    // Hides the copies, which have "Copy" in their names.
    CollectedCopies(Scope&, Clip& container);

    // Shows every child whose name holds the thing's.
    void reveal(std::string_view thingName);

private:
    void count();

    Scope& m_scope;
    Clip& m_container;
    Clip* m_counter;
    Handle m_counting;
    bool m_isDropPending = false;
};

}
