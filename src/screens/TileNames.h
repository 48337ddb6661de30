#pragma once

#include <string_view>

namespace plinkwood {

// The number that follows the first `mark` in a name: 12 after "btn" and 3 after "%" in "btn12%3". 0 when there is
// none.
int numberAfter(std::string_view mark, std::string_view name);

}
