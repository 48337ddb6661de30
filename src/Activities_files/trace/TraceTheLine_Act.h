#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/Stroke.h"

namespace plinkwood {

// The child traces a closed outline in one stroke, from anywhere on it and in either direction. Leaving the band or
// lifting the finger early wipes the trace.
//
// The scene holds the band `path` and above it the checkpoints "_chk1" to "_chk<n>", the marker `startPoint`, which
// jumps to where the stroke begins and to which it must return, and the guide `outline`. At the end the picture `real`
// takes their place.
class TraceTheLine_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void onPress(Point finger);
    void onMove(const TouchEvent&);
    void onRelease(const TouchEvent&);
    bool closesTheOutline(const TouchEvent&) const;
    void setMarkersVisible(bool);
    void wipe();
    void win();
    void showPicture();

    Clip* m_band = nullptr;
    Clip* m_startMarker = nullptr;
    Clip* m_outline = nullptr;
    Clip* m_picture = nullptr;
    std::vector<Clip*> m_checkpoints;

    Stroke m_stroke{*this};
    Drawing* m_trace = nullptr;
    Channel m_traceSound;
    int m_passed = 0;
};

}
