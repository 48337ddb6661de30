/*
 * Collects ingredients dropped on the carrier and then plays the carrier to its end. start shows
 * the first set and arms the item inside every holder, in hidden sets too; onUp delivers or sends
 * home, and cook takes over after the last find.
 */
#include "Activities_files/puzzle/FindGivenObject_ActDrag_Cooking.h"

namespace plinkwood {

namespace {

constexpr auto itemPrefix = "objItem";

}

FindGivenObject_ActDrag_Cooking::FindGivenObject_ActDrag_Cooking(Stage& stage, std::string voiceCode)
    : DraggedSearch(stage, std::move(voiceCode), PieceDrag::Stacking::Unchanged)
{
}

void FindGivenObject_ActDrag_Cooking::start()
{
    beginDragging();
    for (Clip* set : scene().require("panel").clipsContaining("set")) {
        set->setVisible(textAfter(set->name(), "_") == "1");
        for (Clip* holder : set->clipsContaining("obj")) {
            holder->gotoAndStop(1);
            // Holder "obj5" gives "5", and so the item "objItem5".
            drag().arm(holder->require(itemPrefix + std::string(textAfter(holder->name(), "obj"))));
            ++m_itemCount;
        }
    }
}

void FindGivenObject_ActDrag_Cooking::onUp(Clip& item)
{
    if (!item.overlaps(carrier())) {
        sendHome();
    } else if (isAskedFor(item, itemPrefix)) {
        deliver(item);
        star().burstAt(carrier().stagePosition());
        switchSetsHalfway();
    } else {
        sendHome();
        reject(item.position());
    }

    if (isComplete())
        cook();
}

void FindGivenObject_ActDrag_Cooking::switchSetsHalfway()
{
    Clip& panel = scene().require("panel");
    // Rounds up: with 7 items the sets change after the fourth find, with 8 also after the fourth.
    if (panel.find("set_2") && correct() == (m_itemCount + 1) / 2) {
        hideChild(panel, "set_1");
        showChild(panel, "set_2");
    }
}

void FindGivenObject_ActDrag_Cooking::cook()
{
    endDragging();
    hideButtons();
    // Praise is timed from the start of the cooking, so finish is given just the report time.
    scope().after(400ms, [this] { playPraise(); });
    carrier().nextFrame();
    playToEnd(scope(), carrier(), [this] { finish({.reportAfter = 2400ms}); });
}

}
