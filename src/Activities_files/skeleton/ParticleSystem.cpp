/*
 * Throws off coloured dots that fly and fade. `emit` adds a particle and starts the frame callback
 * if none is running; each frame then moves the particles and removes those that have hidden
 * themselves. When the last one is gone, the callback is cancelled until the next `emit`.
 */
#include "Activities_files/skeleton/ParticleSystem.h"

#include "runtime/Runtime.h"

namespace plinkwood {

namespace {

constexpr double radius = 6;
constexpr double greatestSpeed = 5;
// In frames. A particle fades during its last `fadingLife`.
constexpr double fadingLife = 25;
constexpr double longestLife = 35;
constexpr double spentLife = 0.25;

}

Particle::Particle(Point position, Rgb color, Point velocity, double lifetime)
    : m_velocity(velocity)
    , m_lifetime(lifetime)
{
    setPosition(position);
    graphics().fill(Path::circle({}, radius), {color});
}

void Particle::update()
{
    moveBy(m_velocity);
    // With a lifetime of 30, the quotient stays at 1 or more for five updates, and the sixth gives
    // 24/25.
    setAlpha(--m_lifetime / fadingLife);
    // Being hidden is what tells the `ParticleSystem` to remove the particle.
    setVisible(m_lifetime > spentLife);
}

ParticleSystem::ParticleSystem(Scope& scope)
    : m_scope(scope)
{
    setTouchable(false);
}

ParticleSystem::~ParticleSystem()
{
    // The callback holds `this`, and the scope may outlast the layer.
    m_updating.cancel();
}

void ParticleSystem::emit(Point position, Rgb color)
{
    Random& random = m_scope.runtime().random();
    Point velocity{random.between(-greatestSpeed, greatestSpeed), random.between(-greatestSpeed, greatestSpeed)};
    addNew<Particle>(position, color, velocity, random.between(fadingLife, longestLife));
    // A second callback would move each particle twice a frame.
    if (!m_updating.isActive())
        m_updating = m_scope.everyFrame([this] { update(); });
}

void ParticleSystem::update()
{
    for (Node* particle : children()) {
        particle->as<Particle>()->update();
        if (!particle->isVisible())
            remove(*particle);
    }
    if (childCount() == 0)
        m_updating.cancel();
}

}
