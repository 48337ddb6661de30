#pragma once

#include "Activities_files/drag/DragToTarget.h"

namespace plinkwood {

// The child lines things up by size. The pieces have no held look, and a slot ("o1target") is hidden until its piece
// arrives. Both kinds play their timelines once, as far as the last frame but one.
class Ascending_Descending_Act final : public DragToTarget {
public:
    Ascending_Descending_Act(Stage&, std::string voiceCode);

private:
    void start() override;
    bool isPiece(const std::string& name) const override;
    void place(Clip& piece, Clip& target) override;
    void end() override;

    void playOnce(Clip& clip) { playToFrame(scope(), clip, clip.totalFrames() - 1); }
};

}
