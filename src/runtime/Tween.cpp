/*
 * Turns progress into the share of a move that is done. The base curves ease in; out() and inOut()
 * derive the other forms from them, and bounceOut() stands by itself.
 */
#include "runtime/Tween.h"

#include <cmath>
#include <numbers>

namespace plinkwood {

namespace {

using Curve = double (*)(double);

double square(double t)
{
    return t * t;
}

double fifthPower(double t)
{
    return std::pow(t, 5);
}

double sine(double t)
{
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double exponential(double t)
{
    return std::exp2(10 * (t - 1));
}

// Dips by a tenth before it rises.
double back(double t)
{
    constexpr double overshoot = 1.70158;
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elastic(double t)
{
    constexpr double period = 0.3;
    return exponential(t) * std::cos((t - 1) * 2 * std::numbers::pi / period);
}

// A fall and three hops, each half as long as the one before.
double bounceOut(double t)
{
    // The fall takes 1 and the hops 1, 0.5 and 0.25, together 2.75. For t = 0.8 the time is 2.2,
    // in the hop from 2 to 2.5, which gives 1 - 0.2 * 0.3 = 0.94.
    double time = t * 2.75;
    if (time < 1)
        return square(time);
    double hopStart = 1;
    double hopLength = 1;
    while (time > hopStart + hopLength && hopLength > 0.25) {
        hopStart += hopLength;
        hopLength /= 2;
    }
    return 1 - (time - hopStart) * (hopStart + hopLength - time);
}

double out(Curve in, double t)
{
    // Turns the curve half round: square at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

double inOut(Curve in, double t)
{
    // Two half-size copies meet at 0.5: square gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}

double eased(Ease ease, double progress)
{
    // Keeps the ends exact. exponential(0) is about 0.001, not 0.
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::QuadIn:
        return square(progress);
    case Ease::QuadOut:
        return out(square, progress);
    case Ease::QuadInOut:
        return inOut(square, progress);
    case Ease::StrongIn:
        return fifthPower(progress);
    case Ease::StrongOut:
        return out(fifthPower, progress);
    case Ease::StrongInOut:
        return inOut(fifthPower, progress);
    case Ease::SineInOut:
        return inOut(sine, progress);
    case Ease::ExpoInOut:
        return inOut(exponential, progress);
    case Ease::BackOut:
        return out(back, progress);
    case Ease::BounceOut:
        return bounceOut(progress);
    case Ease::ElasticOut:
        return out(elastic, progress);
    }
    return progress;
}

}
