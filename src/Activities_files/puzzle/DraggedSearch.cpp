/*
 * Adds dragging to the object search. beginDragging opens the search and starts the guiding hand,
 * a press hides that hand, and a release goes to the derived class's onUp, which answers with
 * deliver or sendHome. endDragging closes everything down once the derived class finds the search
 * complete.
 */
#include "Activities_files/puzzle/DraggedSearch.h"

namespace plinkwood {

namespace {

constexpr Millis handMoveDuration = 1500ms;

}

DraggedSearch::DraggedSearch(Stage& stage, std::string voiceCode, PieceDrag::Stacking stacking)
    : ObjectSearch(stage, std::move(voiceCode))
    , m_drag(*this,
          {.look = PieceDrag::Look::Unchanged,
              .stacking = stacking,
              .onPress = [this](Clip&) { hideHand(); },
              .onRelease = [this](Clip& object) { onUp(object); }})
{
}

void DraggedSearch::beginDragging()
{
    beginSearch();
    watchCarriedObject();
    indicator().setTouchable(false);
    rewindChild(scene(), "objScreen2");
    StartHandTut();
}

void DraggedSearch::StartHandTut()
{
    Point from = scene().require("_startPt").stagePosition();
    Point to = carrier().stagePosition();
    Clip& pointer = hand().pointer();
    pointer.show();
    pointer.setRotation(from.angleTo(to));
    m_handMove = showTheWay(scope(), pointer, from, to, handMoveDuration);
}

void DraggedSearch::hideHand()
{
    m_handMove.cancel();
    hand().pointer().hide();
}

void DraggedSearch::deliver(Clip& object, Callback afterItems)
{
    collect(object);
    Clip* items = carrier().find("items");
    // Without `items` afterItems is dropped, so a caller must not rely on it to end the game.
    if (!items) {
        if (!hasMarkers())
            stepIndicator();
        return;
    }

    // Stops a run left from the last find, so that its callback does not fire for the new one.
    m_itemsRun.cancel();
    items->gotoAndStop(1);
    m_itemsRun = playToEnd(scope(), *items, [this, afterItems = std::move(afterItems)] {
        stepIndicator();
        stepChild(scene(), "objScreen2");
        if (afterItems)
            afterItems();
    });
}

void DraggedSearch::sendHome()
{
    m_drag.sendHome();
    if (correct() == 0)
        StartHandTut();
}

void DraggedSearch::endDragging()
{
    // The end may come from `items` while the child already holds another object.
    if (m_drag.held())
        m_drag.sendHome();
    input().clear();
    hideHand();
    closeSearch();
}

}
