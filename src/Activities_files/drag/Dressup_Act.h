#pragma once

#include "Activities_files/drag/CollectedCopies.h"
#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child drags clothes from a side panel onto a character, until n are on.
//
// The panel `back_panel` offers the sets "set_1", "set_2" ... one after another; each holds items such as "obj1". The
// character is `container`, where an item's copy shows once the item has been dropped there. At the end `real` plays in
// its place and `other` goes. The carnival's scene has four looks, one to a frame.
class Dressup_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void showNextCarnivalLook();
    void setGame();
    void startTutorial();
    void onDown();
    void onUp(Clip& item);
    void advanceSets();
    void end();
    // The finale, once the panel has begun to slide away.
    void checkGameOver();

    PieceDrag m_drag{*this, {.onPress = [this](Clip&) { onDown(); }, .onRelease = [this](Clip& item) { onUp(item); }}};
    std::optional<CollectedCopies> m_copies;
    std::vector<Clip*> m_sets;
    std::size_t m_shownSet = 0;
    // The items that are on: of the set on show, and in all.
    int m_setCount = 0;
    int m_totalCount = 0;
    Handle m_hint;
};

}
