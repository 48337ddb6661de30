#pragma once

#include "runtime/Log.h"

#include <functional>
#include <string_view>

namespace plinkwood {

// Sends the log to standard error, from that level up. Call it before any other thread logs.
void startLogging(Log::Level quietestShown);

// While it lives, hears the warnings and errors that its own thread logs.
class LogWatch {
public:
    using Observer = std::function<void(Log::Level, std::string_view message)>;

    explicit LogWatch(Observer);
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

private:
    Observer m_observer;
};

}
