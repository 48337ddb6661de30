#pragma once

#include "Activities_files/puzzle/ObjectSearch.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// A search in which the object that is shown is dragged to the carrier. Until the first find the hand shows the way
// from `_startPt`. The carrier may hold `items`, which plays at each find; when it is through, the indicator steps on,
// and so does a second one, `objScreen2`.
class DraggedSearch : public ObjectSearch {
protected:
    DraggedSearch(Stage&, std::string voiceCode, PieceDrag::Stacking);

    PieceDrag& drag() { return m_drag; }

    void beginDragging();
    // Takes the object into the carrier. `afterItems` runs when `items` has played, if there is such a child.
    void deliver(Clip& object, Callback afterItems = {});
    void sendHome();
    // Also takes an object out of the child's hand.
    void endDragging();

private:
    virtual void onUp(Clip& object) = 0;

    // Leads the hand from `_startPt` to the carrier, again and again.
    void StartHandTut();
    void hideHand();

    PieceDrag m_drag;
    Handle m_handMove;
    Handle m_itemsRun;
};

}
