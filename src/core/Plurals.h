#pragma once

#include <string>
#include <string_view>

namespace plinkwood {

// The plural category that a whole count takes in a language, by the app's code: "zero", "one", "two", "few", "many"
// or "other". A language that ICU does not know counts everything as "other".
std::string pluralCategory(std::string_view languageCode, int count);

}
