#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child taps n things through their timelines, until each is on its last frame.
//
// The things are "obj1" to "obj<n>". From a frame labelled "tap" a tap plays a thing on to the next such frame; from
// any other it moves it by one frame. Once it has been moved onto a frame labelled "stop", its lowest child never plays
// past its last frame but one. Back and Next go when the taps on "tap" frames are one fewer than the labels of the last
// thing.
class TapToProgress_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    enum class State { Waiting, Stepped, Playing, Done };

    struct Object {
        Clip* clip;
        State state = State::Waiting;
        bool holdsFirstChild = false;
    };

    void start() override;
    void onTap(Object&);
    void watch(Object&);
    void complete(Object&);

    std::vector<Object> m_objects;
    int m_steps = 0;
};

}
