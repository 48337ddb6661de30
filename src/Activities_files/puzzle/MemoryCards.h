#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// After a look at all the cards, the child turns them over two at a time, until every pair is found.
//
// The root holds six or eight cards: "o1" and "o1Copy", "o2" and "o2Copy", and so on. A card lies face down on frame 1,
// turns up until the frame "open" and then down again. Its child `mc` has the face of pair d on frame d.
class MemoryCards final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void layOut() const;
    void keepClearOfButtons() const;
    // The look at the cards is over, and they turn down.
    void StartGame();
    void enterFrame();
    void onTap(Clip& card);
    // Judges the two cards that lie open.
    void checkStatus(Clip& first, Clip& second);
    void vanish(Clip& card, Callback onEnd = {});
    void onPairGone();

    std::vector<Clip*> m_cards;
    // The cards that the child has turned. While there are two, no card takes a tap.
    std::vector<Clip*> m_turned;
    int m_pairsFound = 0;
};

}
