#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child drags each piece onto its own target, until n are in place.
//
// The scene holds the pieces "o1" to "o<n>", resting on frame 1 and held on frame 2, and for each its target, as in
// "o1Target". At the end `real` plays in their place and `other` goes. A child `logo` asks for the pieces in the order
// of their numbers, and the frame label "lights" for `redLight` and `greenLight`.
class DragDrop_Act : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void onUp(Clip& piece);
    bool isInTurn(const Clip& piece) const;
    void place(Clip& piece, Clip& target);
    void end();
    void switchLights(std::string_view on, std::string_view off);

    PieceDrag m_drag{*this, {.onRelease = [this](Clip& piece) { onUp(piece); }}};
    int m_correct = 0;
};

}
