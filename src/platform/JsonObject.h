#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace plinkwood {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// For text from outside. Throws a JsonError of one line for anything but an object of a sensible depth.
nlohmann::json parseJsonObject(std::string_view text);

}
