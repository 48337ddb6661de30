#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child sorts pieces into n containers, until all are full.
//
// The scene holds "container1" to "container<n>", and for each its pieces, as in "container1t2", resting on frame 1 and
// held on frame 2. A container steps one frame on for each piece that it takes. If the scene holds a child `logo`, it
// shows instead its own child of the piece's name.
class CollectObjects_Act : public ActivityBase {
public:
    CollectObjects_Act(Stage&, std::string voiceCode, PieceDrag::Look = PieceDrag::Look::HeldOnFrame2);

protected:
    void start() override;

    virtual Clip& parentOfPieces() const { return scene(); }
    virtual bool canBeDragged(const Clip&, const Clip& /*container*/) const { return true; }
    virtual void onDown() {}
    // The container is about to take a piece.
    virtual void reward(Clip& container);
    // The container has stepped on to its next frame.
    virtual void onStepped(Clip& /*container*/) {}
    virtual void end();

    bool showsCopies() const { return scene().find("logo"); }
    const std::vector<Clip*>& containers() const { return m_containers; }
    // Placed ones included.
    std::vector<Clip*> pieces() const;

private:
    void prepare(Clip& container);
    void onUp(Clip& piece);
    void fill(Clip& container, const Clip& piece);
    bool areAllFull() const;

    PieceDrag::Look m_look;
    PieceDrag m_drag;
    std::vector<Clip*> m_containers;
    std::map<const Clip*, Clip*> m_containerOf;
    int m_hiddenCopies = 0;
};

}
