#pragma once

#include "Activities_files/drag/GiveObjects.h"

namespace plinkwood {

// The child gives one object to each of n containers; any object suits any container.
//
// The scene holds "container_1" to "container_<n>", free on frame 1 and filled on frame 2. An object with "objwrong" in
// its name is always refused. A pointer `feedArrow` goes at the first touch.
class OneToOne_Act final : public GiveObjects {
public:
    OneToOne_Act(Stage& stage, std::string voiceCode)
        : GiveObjects(stage, std::move(voiceCode), LabelSound::Ignored)
    {
    }

private:
    void start() override;
    void onDown() override;
    bool offer(Clip& object) override;
    Clip* freeContainerUnder(const Clip& object) const;

    std::vector<Clip*> m_containers;
};

}
