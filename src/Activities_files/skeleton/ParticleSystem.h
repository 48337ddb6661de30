#pragma once

#include "runtime/Container.h"
#include "runtime/Shape.h"

namespace plinkwood {

// A coloured dot that flies in a straight line and fades. Its velocity is in units a frame, its lifetime in frames.
class Particle final : public Shape {
public:
    Particle(Point, Rgb color, Point velocity, double lifetime);

    // One frame of its life, at whose end it hides itself.
    void update();

private:
    Point m_velocity;
    double m_lifetime;
};

// An untouchable layer of particles, which move for as long as the scope lasts.
class ParticleSystem final : public Container {
public:
    explicit ParticleSystem(Scope&);
    ~ParticleSystem() override;

    void emit(Point, Rgb color);

private:
    void update();

    Scope& m_scope;
    Handle m_updating;
};

}
