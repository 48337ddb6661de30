#pragma once

#include "games/cast/Kid.h"
#include "kit/Scene.h"
#include "vocabulary/Vocabulary.h"

// Somebody asks for one thing after another, in a speech bubble.

namespace content::finding {

// All in the scene's units.
struct Asker {
    Clip waiting;
    Clip cheering;
    // The middle of the bubble, and the end of its tail.
    Point bubble;
    Point tip;
};

// Dressed for the role, such as "cook", with empty hands. The bubble is yet to be placed.
Asker childAs(std::string_view role, int variant, Point feet, double scale);

enum class Suspense { None, Popup };

// Adds `objScreen`, and `popup` if wanted. Both hold the waiting asker, who so leaves with them when the game ends:
// the scene's carrier must then show the cheering one.
void addRequests(Scene&, const Asker&, const std::vector<Art>& wanted, Suspense);
// The ring that says yes or no to a chosen thing of that size, and the sparkles round the bubble. Add them last.
void addMarkers(Scene&, const Asker&, double side);

// A speech bubble with the thing in it, for a tile.
Art requestTile(const std::string& name);

}
