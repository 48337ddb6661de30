#pragma once

#include "runtime/Forward.h"

#include <functional>
#include <string_view>
#include <vector>

// How scenes in which pieces are dragged to places name their children. The first two characters of a name are its key:
// the piece "s1" has the proxy "s1Drag" and the places "s1Target", "s1Target_1" and "s1Target_2".
namespace plinkwood {

class PieceDrag;

bool isPieceName(std::string_view);
// Whether the piece comes next. In a scene with a child `logo`, pieces must come in the order of their numbers.
bool isInTurn(const Clip& scene, const Clip& dragged, int placedCount);

// Gives whether the scene has any.
bool hideProxies(Clip& scene);
// Brings out the piece's proxy, if it has one, to follow the finger in its place.
void liftProxyOf(const Clip& scene, const Clip& piece, PieceDrag&);
using PlaceTest = std::function<bool(const Clip& place)>;
// Among several places, what lies under the middle of the dropped piece decides, whatever else its box touches: a place
// there that takes the piece, and otherwise none, since another piece's place or a full one refuses it although the
// piece may reach its own place beside it. Only a drop whose middle lies on no place is left to `byOverlap`, the place
// that the game finds its box to touch.
Clip* placeJudged(const Node& dropped, const std::vector<Clip*>& places, const PlaceTest& takes, Clip* byOverlap);
// Judged by `placeJudged` among all the places of the scene; beside every place, the first of its own places that the
// piece overlaps decides. None unless the place is its own and empty, which is frame 1.
Clip* freePlaceUnder(const Clip& scene, const Clip& dragged);
// Hides the pieces "o1" to "o<count>", and those of their places that hold a child `show`.
void clearAwayPieces(Clip& scene, int count);

// One of `redLight` and `greenLight` plays and the other is dark, if the scene's frame is labelled "lights".
enum class Light { Red, Green };
void switchLightTo(Clip& scene, Light);

}
