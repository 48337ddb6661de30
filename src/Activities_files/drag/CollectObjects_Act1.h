#pragma once

#include "Activities_files/drag/CollectObjects_Act.h"

namespace plinkwood {

// Sorting in which a container plays its child `obj` each time it steps on. The first container's `obj` is stopped at
// its end; the others must stop by themselves.
class CollectObjects_Act1 final : public CollectObjects_Act {
public:
    using CollectObjects_Act::CollectObjects_Act;

private:
    void start() override;
    void onStepped(Clip& container) override;
    // In every frame.
    void onEnter();
};

}
