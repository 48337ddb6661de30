#pragma once

#include "Activities_files/puzzle/ObjectSearch.h"

namespace plinkwood {

// The child taps the one of "obj1" to "obj<n>" that is shown. It stays and plays through once, and its frame labels
// name the sounds that it makes.
class FindObjToPlay_Act final : public ObjectSearch {
public:
    using ObjectSearch::ObjectSearch;

private:
    void start() override;
    void checkFound(Clip& object);
    void wake(Clip& object);
    void playLabelSound();

    // The object that was tapped last, and the frame on which it was last seen; 0 before it has been.
    Clip* m_watched = nullptr;
    int m_watchedFrame = 0;
    // The object that is asked for next, for as long as the stars of a find keep it from taking taps.
    const Clip* m_waiting = nullptr;
};

}
