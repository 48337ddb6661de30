#pragma once

#include "runtime/Clip.h"
#include "runtime/Scope.h"

#include <map>

namespace plinkwood {

// The bubbles of the piano's first scene: "b3" waits behind "key3", rises when that is played, and pops under a finger.
// Frame 2 of a bubble holds `bub`, its burst.
class PianoBubbles {
public:
    // A bubble turns back once it is `ceiling` above the scene's origin.
    PianoBubbles(Scope& scope, double ceiling)
        : m_scope(scope)
        , m_ceiling(ceiling)
    {
    }

    void setUp(Clip& scene);
    void sendUp(const Clip& key);

private:
    struct Bubble {
        Clip* clip;
        Point home;
    };

    struct Flight {
        Bubble bubble;
        Handle listener;
        bool isReturning = false;
    };

    void flightStep();
    // False once the bubble is home again.
    bool fly(Flight&) const;
    void pop(Bubble);

    Scope& m_scope;
    double m_ceiling;
    // By key.
    std::map<const Clip*, Bubble> m_bubbles;
    std::vector<Flight> m_flights;
    Handle m_flightStep;
};

}
