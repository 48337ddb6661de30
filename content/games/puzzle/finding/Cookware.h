#pragma once

#include "kit/Clip.h"
#include "vocabulary/Vocabulary.h"

namespace content::finding {

// What a dish is made in. The origin is where things are dropped; it stands on the worktop about 130 below that.
struct Cookware {
    static constexpr int cookingFrames = 40;

    std::string instruction;
    // The stock sound of an ingredient going in.
    std::string sound;
    Art back;
    Art front;
    // Each ingredient as it lies inside, centred on the origin, and where.
    std::vector<std::pair<Art, Point>> contents;
    // What the contents do while the dish is cooked.
    Motion stirring;
    // Plays meanwhile, above the contents and behind the front.
    Clip cooking;
    // A helping of the dish, centred on the origin and about 200 across.
    Art served;
};

// Up to seven ingredients. `food` is the colour of the finished dish.

Cookware soupPot(const Names& ingredients, Color food, Color ware);
Cookware saladBowl(const Names& ingredients, Color food, Color ware);
Cookware blender(const Names& ingredients, Color food, Color ware);

}
