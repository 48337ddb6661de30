#pragma once

#include "games/drag/sorting/Group.h"

namespace content {

/// Where the items of a game wait to be dragged.
struct Waiting {
    /// What they lie on, in the scene's units.
    Art furniture;
    std::vector<Point> places;
    double side = 0;
    /// Containers with their feet on this line are clear of the items.
    double footLine = 0;
};

/// A tray under the containers, or above them when the items are too many for the room between the buttons.
Waiting onTray(int count);
/// Strewn on the floor in front of the containers.
Waiting onFloor(int count);

/// Frame 1 is the item at rest, and frame 2 its held look.
Clip draggable(Item const&, double side);
/// The frame label that gives the item its own voice when it is put away, without an extension; empty if it has none.
std::string voiceLabel(Item const&);
/// For the items without a voice beside one with a voice, which would otherwise go on being heard.
inline constexpr char const* plainLabel = "PS_Stock/sparkle";

}
