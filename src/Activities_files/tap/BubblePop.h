#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// Soap bubbles drift and bounce about the stage, burst under the finger and come back. The game has no end.
//
// The bubbles are the scene's children with "bubble" in their names, whole on frame 1 and bursting on the rest. They
// are taken out of the scene into a field that lies on the stage.
class BubblePop final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    struct Bubble {
        Clip* clip;
        // In stage units a frame.
        Point velocity;
        bool isWhole = true;
    };

    void start() override;
    void appear(Bubble&);
    void burst(Bubble&);
    void drift(Bubble&);
    static void pushApart(Bubble&, Bubble&);

    Container* m_field = nullptr;
    std::vector<Bubble> m_bubbles;
};

}
