#pragma once

#include "games/drag/sorting/Hosts.h"
#include "kit/Containers.h"

namespace content {

// Something to put away.
struct Item {
    // For the cast, and for its sound if it has one.
    std::string name;
    // Centred on the origin.
    Art look;
    // Where and how it lies once it is put away, in its group's units.
    Art seated;
};
using Items = std::vector<Item>;

// From the vocabulary, or else from the litter.
Item itemNamed(const std::string& name);
Items itemsNamed(const std::vector<std::string>& names);

// A container with the items that belong in it. They are shown between `back` and `front`.
struct Group {
    // Of its origin, in the scene.
    Point place;
    Art back;
    Art front;
    Items items;
    // What stays on the ground when it hops for joy.
    Art shadow;
    // Where on the front it has a face, if it has one. Without one only its items hop.
    std::optional<Rect> face;
    // Who waits behind it, if anybody.
    Host host;
    // Whether the shadow of each item keeps its seat for it.
    bool showsShadows = false;
    // Of the hearts and stars that burst from it once it is full, for a container that sends up no balloons.
    std::optional<Color> burstColor;

    // Holding all its items.
    Art full() const;
    // With the shadows, and a transparent pad that keeps its box the same as it fills.
    Art paddedBack() const;
    // Blinks out of step with other `variant`s.
    Clip livelyFront(int variant = 0) const;
    // Full, and glad of it for ever.
    Clip rejoicing() const;
};

using MakeVessel = Container (*)(Size, Color);

// The items peep out of the vessel, side by side or in a heap. It is centred on its origin and stands on `foot`.
Group inVessel(const Container&, Point foot, Items, double largestItem = 156);

// A cream sign that fills `box` and shows the pictures in a row.
Art sign(const std::vector<std::string>& names, const Rect& box);
// A smile under eyes that blink now and then, out of step with other `variant`s.
Clip smilingFace(double width, int variant = 0);
// Shows where the art belongs, on light and dark grounds alike.
Art awaiting(const Art&);
// An item in its seat, which hops now and then, out of step with other `variant`s.
Clip gladItem(const Item&, int variant);
// How an item falls into its seat.
Motion settling();

}
