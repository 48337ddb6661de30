#pragma once

#include "games/Game.h"
#include "games/cast/Pet.h"

// Where a pet sits to be bathed or groomed. Art and points are the scene's unless they are called the pet's.

namespace content::cleaning {

inline constexpr Point seat{-70, 262};
inline constexpr double petScale = 1.12;

/// From the pet's own units to the scene's.
Point seated(Point);
Art seated(Art const&);
Clip seated(Symbol const&);

/// Up to fourteen places on a pet that leave its eyes and mouth free, in the pet's units.
std::vector<Point> spotsOnPet(int count, Random&);
/// A pet's cheer, with stars: it lasts two seconds and then goes on by itself.
Clip petCheer(Pet const&, Art const& worn = {});

Color accentOf(Level const&);
Art rug(Color);
/// What it likes best, by its name in the vocabulary.
std::string_view treatFor(std::string_view species);
/// The pet sits between these two.
Art tubBack(Color);
Art tubFront(Color, Random&);

}
