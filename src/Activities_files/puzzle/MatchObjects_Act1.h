#pragma once

#include "Activities_files/puzzle/MatchObjects_Act.h"

namespace plinkwood {

// The same game of pairs, with the hand starting on "obj1_1" and an end that lets the last pair's sound play out.
class MatchObjects_Act1 final : public MatchObjects_Act {
public:
    using MatchObjects_Act::MatchObjects_Act;

private:
    void start() override;
    void bringForward(Clip&) override {}
    void burstStar(const Clip& piece) override { star().burstAt(piece.stagePosition()); }
    void end() override;
};

}
