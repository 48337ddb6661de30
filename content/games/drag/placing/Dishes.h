#pragma once

#include "kit/Art.h"

#include <string>

// What the little chef makes.

namespace content::placing {

struct Ingredient {
    std::string name;
    // Centred on the origin.
    Art art;
    // Up to three, far enough apart that a drop on one does not touch another.
    std::vector<Point> places;
    // How it looks while it waits and in the hand, if that is not how it looks on the dish.
    Art portion = Art();
};

// It lies around the origin, within 720 x 440.
struct Dish {
    enum class Way {
        FromBowls, // Each ingredient is taken from its bowl again and again.
        AnyOrder,
        InOrder,
    };

    enum class Seen { FromAbove, FromTheSide };

    Way way;
    Seen seen;
    std::string instruction;
    Art under;
    // Lowest first.
    std::vector<Ingredient> ingredients;
    // What the ingredients lie behind, such as the front of a bowl.
    Art over;
    // Whether it hops for joy when it is done.
    bool hops = false;

    // All the ingredients in their places.
    Art food() const;
    [[nodiscard]] Dish scaled(double x, double y) const;
};

// `round` counts from 0; later rounds have other ingredients and more of them.
inline constexpr int lastRound = 4;

Dish pizza(int round);
Dish cupcakes(int round);
Dish iceCreamBowls(int round);
Dish skewer(int round);
Dish pancakeFace(int round);
Dish burger(int round);
Dish doughnuts(int round);
Dish gingerbread(int round);
Dish fruitTart(int round);

}
