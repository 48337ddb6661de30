#pragma once

#include "runtime/Forward.h"

#include <string_view>
#include <vector>

namespace plinkwood {

// What the classes do again and again with the children of a scene.

// The clips with that text in their names. None at all is a SceneError.
std::vector<Clip*> requireClipsContaining(const Container&, std::string_view partOfName);
// The clips with that text in their names, but for the lowest child, which is the parent's own art.
std::vector<Clip*> upperClipsContaining(const Container&, std::string_view partOfName);
std::vector<Clip*> clipsStartingWith(const Container&, std::string_view prefix);
// Those of "<prefix>1" to "<prefix><highest>" that are there, in that order.
std::vector<Clip*> numberedClips(const Container&, std::string_view prefix, int highest);

// Stops it on frame 1 and hides it.
void park(Clip&);
// Shows it and plays it from frame 1.
void reveal(Clip&);
// Stops each on frame 1.
void rewind(const std::vector<Clip*>&);
// Stops the chosen one, if there is one, on frame 2 and the others on frame 1.
void highlight(const std::vector<Clip*>&, const Clip* chosen);

// For optional children: each does nothing when the child is absent.
void hideChild(Container&, std::string_view name);
void showChild(Container&, std::string_view name);
void parkChild(Container&, std::string_view name);
void revealChild(Container&, std::string_view name);
void rewindChild(Container&, std::string_view name);
// Steps it on by a frame.
void stepChild(Container&, std::string_view name);

// Clears away what a finished scene no longer needs, `other`, and plays its closing animation `real`.
void showFinale(Container& scene);

}
