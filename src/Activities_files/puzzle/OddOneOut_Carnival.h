#pragma once

#include "Activities_files/puzzle/OddOneOut_Act.h"

namespace plinkwood {

// Each set opens with an intro: its items stand on frame 1 while their `innerMC` plays, and then rest on frame 2.
class OddOneOut_Carnival final : public OddOneOut_Act {
public:
    using OddOneOut_Act::OddOneOut_Act;

private:
    void introduce(Clip& set) override;
    void end() override;
    void stopAnimation(Clip& set);
};

}
