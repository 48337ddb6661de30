/*
 * Judges an object where it is dropped: off the carrier or unasked for, it goes home; asked for,
 * it is delivered. The last find ends the game at once, or after the carrier's `items` has played.
 */
#include "Activities_files/puzzle/FindGivenObject_ActDrag.h"

namespace plinkwood {

FindGivenObject_ActDrag::FindGivenObject_ActDrag(Stage& stage, std::string voiceCode)
    : DraggedSearch(stage, std::move(voiceCode), PieceDrag::Stacking::Raised)
{
}

void FindGivenObject_ActDrag::start()
{
    beginDragging();
    for (Clip* object : scene().clipsContaining("obj")) {
        if (!object->name().starts_with("objScreen"))
            drag().arm(*object);
    }
}

void FindGivenObject_ActDrag::onUp(Clip& object)
{
    if (!object.overlaps(carrier())) {
        feedback().wrong();
        sendHome();
    } else if (isAskedFor(object)) {
        take(object);
    } else {
        // The position is read after sendHome; the other order would give reject the spot of the
        // drop.
        sendHome();
        reject(object.position());
    }

    if (isComplete() && !m_endWaitsForItems)
        end(500ms, 2700ms);
}

void FindGivenObject_ActDrag::take(Clip& object)
{
    star().burstOn(object);
    deliver(object, [this] {
        if (m_endWaitsForItems)
            end(0ms, 1500ms);
    });
    // Set after deliver, whose collect may complete the search; the callback reads it later, when
    // `items` has played.
    m_endWaitsForItems = isComplete() && carrier().find("items");
}

void FindGivenObject_ActDrag::end(Millis praiseAfter, Millis reportAfter)
{
    endDragging();
    finish({.praiseAfter = praiseAfter, .reportAfter = reportAfter, .otherSounds = Ending::OtherSounds::StopForPraise});
}

}
