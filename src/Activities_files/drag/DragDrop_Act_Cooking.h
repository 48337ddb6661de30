#pragma once

#include "Activities_files/drag/DragToTarget.h"

namespace plinkwood {

// The child brings ingredients to their places, until n are filled.
//
// A piece such as "s1" has up to three places, "s1Target", "s1Target_1" and "s1Target_2", empty on frame 1 and filled
// on frame 2. In a scene with proxies ("s1Drag") the piece stays where it is, and each press brings out its proxy to be
// dragged. The frame label "lights" asks for `redLight` and `greenLight`.
class DragDrop_Act_Cooking final : public DragToTarget {
public:
    DragDrop_Act_Cooking(Stage&, std::string voiceCode);

private:
    void start() override;
    bool isPiece(const std::string& name) const override;
    Clip* targetTaking(const Clip& dragged) const override;
    void onMissed(Clip& dragged) override;
    void place(Clip& piece, Clip& target) override;
    void end() override;

    void serve();

    bool m_hasProxies = false;
};

}
