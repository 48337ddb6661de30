#pragma once

#include "games/Game.h"

// The scene that all dress-up games share: somebody to dress, and a wardrobe that offers the clothes set by set.

namespace content {

// Where the one who is dressed has their feet.
inline constexpr Point dressingSpot{-20, 312};

// Pictures and clips have their origin at the feet.
struct Dressing {
    // From the lowest layer up. Clothes have the number under which they are offered, from 1; the rest has none.
    struct Layer {
        Symbol look;
        int number = 0;
        // For a layer that the class looks for.
        std::string name;
    };

    std::vector<Layer> layers;
    // The clothes as the panel shows them, in the order of their numbers.
    std::vector<Art> offered;
    // Fully dressed, and glad of it.
    Clip finale;
    // What they are dreaming of, which comes true at the end.
    Art dream;
    Color panelColor;
    // How far across and down the panel the class puts the middle of each set.
    double setPlace = 0.5;
};

// Puts a dressing room on one frame of the scene.
void addDressingRoom(Scene&, const Dressing&, int frame = 1);

}
