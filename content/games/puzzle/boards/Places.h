#pragma once

#include "games/cast/Postcard.h"
#include "games/puzzle/boards/Rides.h"
#include "kit/Random.h"
#include "vocabulary/Vocabulary.h"

namespace content::boards {

// What may be seen in a picture of one backdrop. No name is in two of the lists.
struct Place {
    // For the top: they fly, swim or hang.
    Names high;
    // For the foreground.
    Names low;
    // Large things for the background, the larger first. None where nobody can sit.
    Names landmarks;
};

// Throws std::out_of_range for a backdrop of which no pictures are made.
const Place& placeOf(Backdrop);

// What a picture to cut up shows.
struct Subject {
    Backdrop place;
    // Without a ride, a thing of the vocabulary.
    const char* name;
    Ride (*ride)(Color) = nullptr;
    Color paint;

    Art figure(int variant) const;
    // With the figure in the middle, and four other things of the place around it.
    Postcard postcard(Size, const Art& figure, Random&) const;
};

// A calm backdrop to lay a picture on. Walking through the numbers, neighbours differ.
Backdrop tableCloth(int number);
// A colour that stands out against that backdrop.
Color frameColor(int number);
// The raised frame behind a picture of that size.
Art pictureFrame(Size, Color);

// The share of the box, from 0 to 1, in which a child sees another colour in the one picture than in the other.
double unlikeness(const Art&, const Art&, const Rect& box);

}
