#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/Stroke.h"

namespace plinkwood {

// The child draws a line from either end of a pair to the other, until n pairs are joined.
//
// The scene's `allObjs` holds the pairs, "obj<digit>" and "target<digit>", and `alphaMc`, whose box is the reach of
// the line's end. Lines start and end at the clips' origins. A target waits on frame 1 and celebrates on the others.
class MatchObjectsUsingLine final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    struct Pair {
        Clip* object;
        Clip* target;
    };

    void start() override;
    void onPress(Pair, Clip& pressed);
    void onMove(Pair, Clip& pressed, Point finger);
    void match(Pair);
    void drawLineFrom(const Clip&, Point end);

    Clip& board() const { return scene().require("allObjs"); }
    Clip& probe() const { return board().require("alphaMc"); }

    Stroke m_stroke{*this};
    Drawing* m_line = nullptr;
    int m_joined = 0;
    // From a hit until its target has gone.
    bool m_isMatching = false;
};

}
