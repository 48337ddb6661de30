#pragma once

#include "runtime/Clock.h"
#include "runtime/Forward.h"

#include <optional>

namespace plinkwood {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    StrongIn, // the strong curves are of the fifth power
    StrongOut,
    StrongInOut,
    SineInOut,
    ExpoInOut,
    BackOut,
    BounceOut,
    ElasticOut,
};

// How far along a move is at `progress`, which runs from 0 to 1.
double eased(Ease, double progress);

// Where a node is to go, from wherever it is once the delay is over. A tween that starts takes its properties away
// from older tweens of the node; one that is left with none ends without its onEnd.
struct Tween {
    static constexpr int forever = -1;

    std::optional<double> x;
    std::optional<double> y;
    // Both axes.
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;

    Millis duration{0};
    // Takes the place of the duration: the tween then steps once in each timeline frame.
    int frames = 0;
    Millis delay{0};
    Ease ease = Ease::QuadOut;
    // Further passes after the first.
    int repeats = 0;
    // Every second pass runs backwards.
    bool reverses = false;

    Callback onUpdate;
    Callback onEnd;
};

}
