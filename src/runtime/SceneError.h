#pragma once

#include <stdexcept>

namespace plinkwood {

// A movie is not what the code that plays it needs. The event loop catches it; see Runtime::onError.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
