#pragma once

#include "Activities_files/drag/CollectedCopies.h"
#include "Activities_files/drag/GiveObjects.h"

namespace plinkwood {

// The child drags n objects into one container, where their copies show.
//
// The scene holds `container`, and `_endPt`, where the stars burst. An object with "wrong" in its name is always
// refused. At the end `real` plays in the container's place and `other` goes.
class CollectAllObjectsInOne_Act final : public GiveObjects {
public:
    CollectAllObjectsInOne_Act(Stage& stage, std::string voiceCode)
        : GiveObjects(stage, std::move(voiceCode), LabelSound::WithoutExtension)
    {
    }

private:
    void start() override;
    bool offer(Clip& object) override;
    void playRightSound();
    void end();
    Clip& container() const { return scene().require("container"); }

    std::optional<CollectedCopies> m_copies;
};

}
