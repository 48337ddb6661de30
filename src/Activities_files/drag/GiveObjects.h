#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The base of the games in which any n objects are to be given away, and it does not matter which goes first.
//
// The objects are the scene's children with "obj" in their names, but for the lowest child. They rest on frame 1 and
// are held on frame 2. One that is taken vanishes; one that is refused goes home, and stays on top.
class GiveObjects : public ActivityBase {
protected:
    GiveObjects(Stage&, std::string voiceCode, LabelSound);

    void start() override;
    virtual void onDown();
    // Gives the dropped object to whatever will have it, and says whether anything did.
    virtual bool offer(Clip& object) = 0;

    // Says whether that object was the n-th.
    bool countGiven() { return ++m_given == num(); }
    // The praise word comes at once and cuts all other sounds. Left-over objects can still be dragged.
    void praiseAndReportAfter(Millis);

private:
    void armObjects();
    void onUp(Clip& object);

    PieceDrag m_drag;
    int m_given = 0;
};

}
