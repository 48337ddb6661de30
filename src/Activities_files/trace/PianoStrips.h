#pragma once

#include "runtime/Clip.h"
#include "runtime/Scope.h"

namespace plinkwood {

// The two strips of landscape behind the piano, `background1` and `background2`, which gather speed while a key is held
// and roll to a stop afterwards. The speed carries over from scene to scene. A bus drives for as long as they move.
class PianoStrips {
public:
    PianoStrips(Scope&, double stageWidth, std::function<bool()> isKeyHeld);

    void setUp(Clip& scene);
    // The bus and its wheels, all standing; none in a scene without a bus.
    void setBus(std::vector<Clip*> parts);

private:
    void scrollStep();
    void keepBusInStep();

    Scope& m_scope;
    double m_leftEdge;
    std::function<bool()> m_isKeyHeld;
    // In tenths of the scene's units a frame.
    int m_speed = 0;
    Clip* m_first = nullptr;
    Clip* m_second = nullptr;
    std::vector<Clip*> m_bus;
    bool m_isBusDriving = false;
    Handle m_scrollStep;
};

}
