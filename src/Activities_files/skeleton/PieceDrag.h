#pragma once

#include "Activities_files/skeleton/Feedback.h"
#include "Activities_files/skeleton/Stroke.h"
#include "runtime/Touch.h"

#include <map>

namespace plinkwood {

class ActivityBase;

// Drag and return: a press lifts a piece, which follows the finger until a release anywhere. The game then judges the
// drop, and either places the piece or sends it home. The end of the game disarms every piece.
class PieceDrag {
public:
    enum class Look { HeldOnFrame2, Unchanged };
    enum class Stacking { Raised, Unchanged };
    using PieceFunction = std::function<void(Clip& piece)>;

    struct Rules {
        Look look = Look::HeldOnFrame2;
        Stacking stacking = Stacking::Raised;
        LabelSound labelSound = LabelSound::Ignored;
        DragOptions drag;
        // After the piece has been lifted, at each move, and after it has been let go.
        PieceFunction onPress;
        PieceFunction onMove;
        PieceFunction onRelease;
    };

    PieceDrag(ActivityBase& activity, Rules rules)
        : m_activity(activity)
        , m_rules(std::move(rules))
    {
    }

    // Arming a piece twice changes nothing.
    void arm(Clip& piece);
    void disarm(Clip& piece);
    void disarmAll();

    // What a press on an armed piece does. Ignored while another piece is held.
    void lift(Clip& piece);
    // Ends the drag without `onRelease`; the piece stays where it is.
    void letGo();
    // None while no piece follows the finger.
    Clip* held() const { return m_drag.isActive() ? m_piece : nullptr; }

    // These four speak of the piece that was lifted last.
    // Where it was lifted, in its parent's units.
    Point home() const { return m_home; }
    void restorePosition();
    void restoreStacking();
    // Its position, the frame it rested on and its place among its siblings: what every refused drop does, so that
    // the piece no longer looks chosen.
    void sendHome();

private:
    void notify(const PieceFunction& rule);

    ActivityBase& m_activity;
    Rules m_rules;
    std::map<const Clip*, Handle> m_armed;

    Clip* m_piece = nullptr;
    Point m_home;
    int m_homeIndex = 0;
    int m_restingFrame = 1;
    Handle m_drag;
    Stroke m_stroke{m_activity};
};

}
