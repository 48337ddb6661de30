#pragma once

#include "games/drag/sorting/Group.h"

namespace content {

// Where the items of a game wait to be dragged.
struct Waiting {
    enum class On { Ground, Bubble, Card, Wagon };

    On on = On::Ground;
    std::vector<Point> places;
    // Of an item with what holds it.
    double side = 0;
    // Containers with their feet on this line, and no more than `headroom` high when full, are clear of the items.
    double footLine = 0;
    double headroom = 0;

    // The item as it waits, in a square around the origin.
    Art look(const Item&) const;
    // The same on a pad that fills the square.
    Art paddedLook(const Item&) const;
    // Frame 1 is the item as it waits, and frame 2 its held look.
    Clip draggable(const Item&, int variant) const;
};

inline constexpr int mostOnGround = 7;

// Strewn in front of the containers.
Waiting onGround(int count);
// In a row below the containers, with room under them for the wagons of a train.
Waiting onWagons(int count);
// Floating above the containers.
Waiting inBubbles(int count);

// The frame label that gives the item its own voice when it is put away, without an extension; empty if it has none.
std::string voiceLabel(const Item&);
// For the items without a voice beside one with a voice, which would otherwise go on being heard.
inline constexpr const char* plainLabel = "PS_Stock/sparkle";

}
