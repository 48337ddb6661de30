#pragma once

#include <string>
#include <string_view>

namespace plinkwood {

// Leaves only letters, digits, "-._~" and the given marks as they are.
std::string percentEncoded(std::string_view text, std::string_view plainMarks = {});

// Where a link on the page at `base` leads. A link that cannot be resolved is given back as it is.
std::string resolvedUrl(const std::string& base, const std::string& link);

}
