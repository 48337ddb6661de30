#pragma once

#include "runtime/Forward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A scene tells its class what its children are by their names. These read and follow such names.
namespace plinkwood {

bool contains(std::string_view text, std::string_view part);
// As in numbered("obj", 3), which is "obj3", and numbered("o", 3, "Target").
std::string numbered(std::string_view prefix, int number, std::string_view suffix = {});
// None unless the whole text is a number.
std::optional<int> numberIn(std::string_view text);
// What follows the first `marker`; empty when there is none.
std::string_view textAfter(std::string_view text, std::string_view marker);

// The clips with that text in their names. None at all is a SceneError.
std::vector<Clip*> requireClipsContaining(const Container&, std::string_view partOfName);

// For optional children: each does nothing when the child is absent.
void hideChild(Container&, std::string_view name);
void showChild(Container&, std::string_view name);
// Stops it on frame 1 and hides it.
void parkChild(Container&, std::string_view name);
// Shows it and plays it from frame 1.
void revealChild(Container&, std::string_view name);

}
