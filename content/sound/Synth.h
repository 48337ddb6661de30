#pragma once

#include "sound/Sound.h"

namespace content {

// Values spread evenly over the length of a sound and joined by straight lines; a single value is constant.
using Curve = std::vector<double>;

struct Wobble {
    double hertz = 0;
    double depth = 0; // a share of the pitch or of the level
};

struct Tone {
    double seconds;
    Curve pitch; // hertz
    Curve level = {1};
    double decay = 0; // seconds in which it dies to a third, like something struck; 0 holds it
    std::vector<double> harmonics = {1};
    Wobble vibrato;
    Wobble flutter;
};

// Whistles, pops, boings and horns.
Sound tone(Tone);

struct Noise {
    double seconds;
    Curve centre;         // hertz
    double sharpness = 1; // 0.5 is a broad hiss, 20 nearly a whistle
    Curve level = {1};
    double decay = 0;
    Wobble flutter;
};

// Wind, water, rubbing and cracks.
Sound noise(Noise);

struct Call {
    double seconds;
    Curve pitch;        // hertz
    std::string vowels; // the shapes that the mouth glides through: a, e, i, o, u, and m for closed
    double throat = 1;  // scales the resonances: 0.7 is a cow, 1 a man, 1.4 a child or a cat
    Curve level = {0.2, 1, 1, 0.8, 0};
    Wobble vibrato;
    Wobble flutter;
    double roughness = 0; // 0 is sung, 1 a growl
    double breath = 0.05;
};

// A throat and a mouth: animal calls, giggles and cheers.
Sound call(Call);

}
