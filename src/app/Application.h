#pragma once

#include "core/Singletons.h"

namespace plinkwood {

// One run of the app: it starts when this is made, and is saved and torn down when this is destroyed. The runtime and
// the platform must outlive it.
class Application {
public:
    Application(Runtime&, Platform&);
    ~Application();

private:
    Runtime& m_runtime;
    std::optional<Singletons> m_singletons;
};

}
