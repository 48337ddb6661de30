#pragma once

#include "kit/Clip.h"
#include "kit/Random.h"

// Country to travel through, drawn from its top-left corner. The sky and the plain bands of the ground stand still,
// the skyline creeps past, and hills, landmarks and flowers pass by on strips. Nothing crosses the edge of a strip, so
// strips show no seam however they are joined.

namespace content {

struct Landscape {
    // Where feet touch the track.
    static constexpr double feetLine = 636;
    // A strip of this length covers the widest stage.
    static constexpr double wideStrip = 1800;

    enum class Sky { Day, Dawn, Sunset, Night, Space, Water };
    enum class Distance { Hills, Peaks, Towers, Mesas, Sea };

    // A picture of the vocabulary, or one of "crown-tree", "fir", "palm", "bush", "fence", "cottage" and
    // "upright-rocket".
    struct Landmark {
        std::string name;
        double height;
    };

    Sky sky;
    Distance distance;
    Color ground;
    Color track;
    Color foliage;
    std::vector<Landmark> landmarks;
    // What grows or lies beside the track, from the same choice.
    std::vector<std::string> trimmings;

    // `Low` is for a scene that crops the top: it has a lower skyline, and no sun, moon or clouds.
    enum class View { Whole, Low };

    // As wide as the widest stage, and reaching well below it. The app moves its child `skyline`.
    Clip backdrop(View = View::Whole) const;
    // Exactly `length` x 720, and untouchable but for what is added to it.
    Clip strip(double length, Random&) const;
    // A round glimpse of it, for a tile.
    Art medallion(double radius) const;
};

// Empty, and exactly `length` x 720.
Clip emptyStrip(double length);

// A little house with its doorstep on the origin, 100 high.
Art cottage(Color walls, Color roof, Color windows);

}
