#pragma once

#include "kit/Backdrops.h"
#include "vocabulary/Vocabulary.h"

namespace content::boards {

/// What may be seen in a picture of one backdrop. No name is in two of the lists.
struct Place {
    Backdrop backdrop;
    /// For the middle, the best first.
    Names heroes;
    /// For the top: they fly, swim or hang.
    Names high;
    /// For either side of the hero.
    Names beside;
    /// For the foreground.
    Names low;

    bool hasGround() const { return backdrop != Backdrop::Sea && backdrop != Backdrop::Space; }
    /// The backdrop, filling a box that is centred on the origin.
    Art scenery(Size) const;
    /// The thing with its feet on the point, and with a shadow if there is a ground to cast it on.
    Art standing(Art const& thing, Point feet) const;
};

/// Neighbours differ at a glance.
std::vector<Place> const& allPlaces();

/// A calm backdrop to lay a picture on. Walking through the numbers, neighbours differ.
Backdrop tableCloth(int number);
/// A colour that stands out against that backdrop.
Color frameColor(int number);

/// The share of the box, from 0 to 1, in which a child sees another colour in the one picture than in the other.
double unlikeness(Art const&, Art const&, Rect const& box);

}
