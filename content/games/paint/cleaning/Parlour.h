#pragma once

#include "games/Game.h"
#include "games/cast/Pet.h"

// Where a pet sits to be bathed or groomed. Art and points are the scene's unless they are called the pet's.

namespace content::cleaning {

inline constexpr Point seat{-70, 262};
inline constexpr double petScale = 1.12;

struct Seat {
    Point place = seat;
    double scale = petScale;
};

// From the pet's own units to the scene's.
Point seated(Point);
Clip seated(const Symbol&, const Seat& = {});

// These are in the pet's units.

// Up to fourteen places on a pet that leave its eyes and mouth free.
std::vector<Point> spotsOnPet(int count, Random&);
Path outlineOf(const Pet&);
// Only the middle of the face, to be laid over the pet in another mood.
Clip expression(const Pet&, Mood, const Art& worn = {});
Clip wearing(const Pet&, Mood, const Symbol& worn);
Art bow(double width, Color);
Art bowTie(Color);
// A hat and a bow tie, for a pet that has been made smart.
Art finery(const Pet&, const Level&);
// The pet shines and hops: it lasts two seconds and then goes on by itself.
Clip petCheer(const Pet&, const Symbol& worn, double hop = 30);

Color accentOf(const Level&);
// What it likes best, by its name in the vocabulary.
std::string_view treatFor(std::string_view species);

Art cushion(Color);
// It stands behind the pet.
Art salonMirror(Color);
// The pet sits between these two.
Art tubBack(Color);
Clip tubFront(Color);
// For a tile: round the origin, and without the foam and the duck.
Art tub(Color);

}
