#pragma once

#include <stdexcept>

namespace plinkwood {

// Why the app cannot start, in one line for the user.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
