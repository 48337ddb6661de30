#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plinkwood {

// A scene tells its class what its children are by their names. These make and read such names.

bool contains(std::string_view text, std::string_view part);
// As in numbered("obj", 3), which is "obj3", and numbered("o", 3, "Target").
std::string numbered(std::string_view prefix, int number, std::string_view suffix = {});
// None unless the whole text is a number.
std::optional<int> numberIn(std::string_view text);
// What follows the first `marker`; empty when there is none.
std::string_view textAfter(std::string_view text, std::string_view marker);
// What lies between the first separator and the next or the end, as "7" does in "obj_7" and in "obj_7_diff".
std::string_view secondField(std::string_view text, char separator = '_');
// For a rule that holds in several games, known by their whole names.
bool isAmong(std::string_view movieName, std::span<const char* const> names);

}
