#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child taps the places in which two pictures differ, in either picture, until the progress bar is full.
//
// The root holds `hintButton` and `mainMc`. In `mainMc`, difference 1 is "obj_1" in one picture (on frame 1) and
// "obj_1_diff" in the other (on frame 2), and is marked once found by the children whose names contain "diff_1". Beside
// them lie the bar `cmpBar`, `hintRing`, and two clips with "star" in their names.
class FindTheDifference final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    struct Difference {
        std::string number;
        Clip* plain;
        Clip* changed;
    };

    void start() override;
    void setHintButton();
    void setAllDifferences();
    void restartHintTimer();
    void calmHintButton();
    void onDiffClicked(const Clip& piece);
    void playStarAnim(Point tapped, Point partner);
    void onHintClicked();

    Clip* m_pictures = nullptr;
    Clip* m_bar = nullptr;
    Clip* m_hintButton = nullptr;
    Clip* m_hintRing = nullptr;
    // In the order of their changed pieces.
    std::vector<Difference> m_unfound;
    Handle m_hintTimer;
};

}
