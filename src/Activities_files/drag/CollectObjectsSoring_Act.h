#pragma once

#include "Activities_files/drag/CollectObjects_Act.h"

namespace plinkwood {

// Sorting ("Soring") with one piece for each container: only "container<i>t1" can be dragged. The stars burst on a
// container's origin, and the hand goes at the first touch.
class CollectObjectsSoring_Act : public CollectObjects_Act {
public:
    using CollectObjects_Act::CollectObjects_Act;

protected:
    void start() override;
    void onDown() override;

private:
    bool canBeDragged(const Clip& piece, const Clip& container) const override;
    void reward(Clip& container) override;
    void end() override;
};

}
