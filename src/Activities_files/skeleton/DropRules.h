#pragma once

#include "runtime/Forward.h"

#include <string>
#include <string_view>

// How scenes in which pieces are dragged to places name their children. The first two characters of a name are its key:
// the piece "s1" has the proxy "s1Drag" and the places "s1Target", "s1Target_1" and "s1Target_2".
namespace plinkwood {

bool isPieceName(std::string_view);
std::string keyOf(const Node&);

// Gives whether the scene has any.
bool hideProxies(Clip& scene);
// The first of its places that the piece overlaps decides: none if that one is filled, which is past its frame 1.
Clip* freePlaceUnder(const Clip& scene, const Clip& dragged);
// Hides the pieces "o1" to "o<count>", and those of their places that hold a child `show`.
void clearAwayPieces(Clip& scene, int count);

// Does nothing unless the scene's frame is labelled "lights".
void switchLights(Clip& scene, std::string_view on, std::string_view off);

}
