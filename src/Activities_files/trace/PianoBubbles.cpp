/*
 * Sends a bubble up when its piano key is played, brings it back unseen to its place, and bursts
 * it if a finger passes over it on the way. setUp() pairs keys with bubbles, sendUp() adds a
 * flight, and one shared frame handler moves all flights and is cancelled when none are left. An
 * active listener marks a flight as still under way.
 */
#include "Activities_files/trace/PianoBubbles.h"

#include "Activities_files/skeleton/Names.h"
#include "Activities_files/trace/PianoSceneSound.h"

#include <cmath>

namespace plinkwood {

namespace {

constexpr int bubbleCount = 10;
constexpr double risePerFrame = 5;
constexpr double returnShare = 0.2;
constexpr double snapDistance = 2;

}

void PianoBubbles::setUp(Clip& scene)
{
    for (int number = 1; number <= bubbleCount; ++number) {
        Clip* bubble = scene.find(numbered("b", number));
        Clip* key = scene.require("piano").find(numbered("key", number));
        // A key or bubble missing from the scene is skipped, and sendUp() later ignores a key that
        // has no entry.
        if (!bubble || !key)
            continue;
        bubble->setStagePosition(key->stagePosition());
        // The home is read back after the bubble has been placed, so it is in the coordinates that
        // fly() moves in.
        m_bubbles[key] = {bubble, bubble->position()};
    }
}

void PianoBubbles::sendUp(const Clip& key)
{
    auto entry = m_bubbles.find(&key);
    if (entry == m_bubbles.end())
        return;
    Bubble bubble = entry->second;
    // A bubble has at most one flight, so playing its key again while it is in the air does
    // nothing.
    if (std::ranges::any_of(m_flights, [&](const Flight& flight) { return flight.bubble.clip == bubble.clip; }))
        return;
    m_flights.push_back({bubble, m_scope.on(*bubble.clip, Touch::Over, [this, bubble] { pop(bubble); })});
    if (!m_flightStep.isActive())
        m_flightStep = m_scope.everyFrame([this] { flightStep(); });
}

void PianoBubbles::flightStep()
{
    for (Flight& flight : m_flights) {
        if (!fly(flight))
            flight.listener.cancel();
    }
    // Flights are erased after the loop, as erasing inside it would upset the iteration.
    std::erase_if(m_flights, [](const Flight& flight) { return !flight.listener.isActive(); });
    if (m_flights.empty())
        m_flightStep.cancel();
}

bool PianoBubbles::fly(Flight& flight) const
{
    auto [clip, home] = flight.bubble;
    if (!flight.isReturning) {
        clip->moveBy({0, -risePerFrame});
        flight.isReturning = clip->y() <= -m_ceiling;
        return true;
    }
    clip->hide();
    // Each frame covers a fifth of the remaining way: 100 units shrink to 80, then 64, and after
    // 18 frames are below 2. The shrinking steps alone would never quite arrive, hence the snap.
    clip->moveBy((home - clip->position()) * returnShare);
    Point left = home - clip->position();
    if (std::abs(left.x) >= snapDistance || std::abs(left.y) >= snapDistance)
        return true;
    clip->setPosition(home);
    clip->show();
    return false;
}

void PianoBubbles::pop(Bubble bubble)
{
    playPianoSceneSound(m_scope, "frame1sounds/BubbleBurst1");
    // The result is used unchecked: the listener that calls this lives only as long as the flight,
    // so the flight is in the list.
    auto flight = std::ranges::find(m_flights, bubble.clip, [](const Flight& flight) { return flight.bubble.clip; });
    flight->listener.cancel();
    m_flights.erase(flight);

    // Frame 2 has to be on show before `bub` is looked up, since the burst exists there.
    bubble.clip->gotoAndStop(2);
    Clip& burst = bubble.clip->require("bub");
    burst.gotoAndPlay(1);
    m_scope.onceAtLastFrame(burst, [bubble] {
        bubble.clip->setPosition(bubble.home);
        bubble.clip->gotoAndStop(1);
    });
}

}
