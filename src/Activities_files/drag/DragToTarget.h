#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/DropRules.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// What the games share in which each piece is dragged onto a target of its own, until n are in place.
//
// The scene holds the pieces "o1" to "o<n>", resting on frame 1 and held on frame 2, and for each a target that bears
// its name and an ending. At the end `real` plays and `other` goes. A child `logo` asks for the pieces in the order of
// their numbers.
class DragToTarget : public ActivityBase {
protected:
    enum class HandGoes { AtRightDrop, AtPress };

    struct Variant {
        std::string_view targetEnding = "Target";
        HandGoes handGoes = HandGoes::AtRightDrop;
        PieceDrag::Look look = PieceDrag::Look::HeldOnFrame2;
    };

    DragToTarget(Stage&, std::string voiceCode, Variant);

    virtual bool isPiece(const std::string& name) const;
    virtual void onLifted() {}
    // The target that takes the piece where it now is; none for a miss.
    virtual Clip* targetTaking(const Clip& piece) const;
    virtual void onMissed(Clip&) {}
    // What a right drop looks like. The piece no longer answers presses and is back in its place in the stack.
    virtual void place(Clip& piece, Clip& target) = 0;
    virtual void end() = 0;

    PieceDrag& drag() { return m_drag; }
    std::vector<Clip*> pieces() const;
    std::vector<Clip*> targets() const;
    void armPieces();
    // The piece takes the place of its target, under a burst of stars.
    void replaceTarget(Clip& piece, Clip& target);

    void hidePiecesAndTargets();
    // With the final sound.
    void playFinale();
    // The end that lets the finale play for a while before the praise.
    void finishSlowly();

private:
    void onDown();
    void onUp(Clip& piece);

    Variant m_variant;
    PieceDrag m_drag;
    int m_correct = 0;
};

}
