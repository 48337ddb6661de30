/*
 * Scrolls two background strips to the left, speeding up while a key is held and coasting to a
 * halt after it. setUp() places the strips and starts one frame handler, and scrollStep() updates
 * the speed, the bus and the positions in that order.
 */
#include "Activities_files/trace/PianoStrips.h"

#include "Activities_files/trace/Strips.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr int topSpeed = 101;
constexpr double unitsPerSpeed = 0.1;
// Of a strip's width, between the starts of the two.
constexpr double firstSpacing = 0.97;

}

PianoStrips::PianoStrips(Scope& scope, double stageWidth, std::function<bool()> isKeyHeld)
    : m_scope(scope)
    , m_leftEdge(-stageWidth / 2)
    , m_isKeyHeld(std::move(isKeyHeld))
{
}

void PianoStrips::setUp(Clip& scene)
{
    m_first = &scene.require("background1");
    m_second = &scene.require("background2");
    m_first->setX(m_leftEdge);
    // A strip 1000 wide puts the second one 970 further on, so the two overlap by 30.
    m_second->setX(m_leftEdge + firstSpacing * m_first->width());
    // setBus() marks the bus as standing, so if the speed is still above 0 its parts start playing
    // here.
    keepBusInStep();
    if (!m_scrollStep.isActive())
        m_scrollStep = m_scope.everyFrame([this] { scrollStep(); });
}

void PianoStrips::setBus(std::vector<Clip*> parts)
{
    m_bus = std::move(parts);
    m_isBusDriving = false;
}

void PianoStrips::scrollStep()
{
    // The speed changes by 1 a frame, so it takes 101 frames to reach the top, which is 10.1 units
    // a frame, and as many to stop.
    m_speed = std::clamp(m_speed + (m_isKeyHeld() ? 1 : -1), 0, topSpeed);
    keepBusInStep();
    if (m_speed == 0)
        return;
    for (Clip* strip : {m_first, m_second})
        strip->moveBy({-m_speed * unitsPerSpeed, 0});
    wrapStrip(*m_first, *m_second, m_leftEdge);
    wrapStrip(*m_second, *m_first, m_leftEdge);
}

void PianoStrips::keepBusInStep()
{
    bool isMoving = m_speed > 0;
    // Only a change acts on the parts; calling gotoAndPlay(1) on every frame would keep throwing
    // them back to their start.
    if (std::exchange(m_isBusDriving, isMoving) == isMoving)
        return;
    for (Clip* part : m_bus)
        isMoving ? part->gotoAndPlay(1) : part->gotoAndStop(1);
}

}
