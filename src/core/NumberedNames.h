#pragma once

#include <string_view>

namespace plinkwood {

// 0 for a text that does not begin with one.
int leadingNumber(std::string_view text);

// The number that follows the first `mark` in a name: 12 after "btn" and 3 after "%" in "btn12%3". 0 when there is
// none.
int numberAfter(std::string_view mark, std::string_view name);

}
