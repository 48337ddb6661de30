#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// What the games share in which `objScreen` asks for one object after another, on frame k for object k, and `carrier`
// steps on with every find. A scene may also hold:
// - the markers: `focusObj_stop` is laid on the chosen object, on frame 1 for a find and on frame 2 for a mistake,
//   and meanwhile the pointer `focusObj_play` is hidden;
// - `popup`, which plays in place of `objScreen` before each request.
class ObjectSearch : public ActivityBase {
protected:
    using ActivityBase::ActivityBase;

    enum class Verdict { Find = 1, Mistake = 2 };

    Clip& indicator() const { return scene().require("objScreen"); }
    Clip& carrier() const { return scene().require("carrier"); }
    // The finds so far.
    int correct() const { return m_correct; }
    bool isComplete() const { return m_correct == num(); }
    bool isAskedFor(const Node& object, std::string_view prefix = "obj") const;

    void beginSearch();
    // Steps the carrier and starts the popup. The indicator waits for `stepIndicator`.
    void countFind();
    // Once for each find, however often it is called.
    void stepIndicator();
    void hideRequest();

    bool hasMarkers() const { return m_marker != nullptr; }
    // These do nothing in a scene without markers.
    void showMarker(Verdict, Point inScene);
    void showPointer();
    void replayPointer();

    // For the games whose objects vanish into the carrier.
    void collect(Clip& object);
    void reject(Point inScene);
    // Plays the carrier's child `obj` once for each find.
    void watchCarriedObject();
    void closeSearch();

private:
    void markBriefly(Verdict, Point inScene);
    void playPopup();

    Clip* m_marker = nullptr;
    Clip* m_pointer = nullptr;
    int m_correct = 0;
    bool m_isStepPending = false;
    bool m_isClosed = false;
};

}
