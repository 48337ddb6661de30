#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// A panel at the edge of the screen offers pieces one set at a time, and the child drags each onto its target.
//
// `panel` holds "set1", "set2" and so on, whose pieces begin with "o". A piece's target ("o1target") lies in the scene
// and steps on by a frame for each piece of that name, as does `CountStar` for every piece. A target that reaches a
// label such as "visible_cover" hides the scene's child `cover`.
class DragDrop_Sets final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    // A piece as it waits in its set.
    struct Waiting {
        double scaleX;
        double scaleY;
        Handle zoom;
    };

    void start() override;
    void placePanel();
    void startHint();
    void showNextSet();
    void offer(Clip& piece);
    Clip& targetOf(const Clip& piece) const;
    void onDown(Clip& piece);
    void onUp(Clip& piece);
    void place(Clip& piece, Clip& target);
    void putBack(Clip& piece);

    PieceDrag m_drag{*this,
        {
            .drag = {.grip = DragOptions::Grip::AtOrigin},
            .onPress = [this](Clip& piece) { onDown(piece); },
            .onRelease = [this](Clip& piece) { onUp(piece); },
        }};
    Clip* m_panel = nullptr;
    Clip* m_set = nullptr;
    int m_totalSets = 0;
    int m_currentSetNo = 0;
    std::map<const Clip*, Waiting> m_unplaced;
    Handle m_hint;
};

}
