/*
 * Passes messages to spdlog's default logger, and formats them only when their level is enabled.
 */
#include "runtime/Log.h"

#include <spdlog/spdlog.h>

namespace plinkwood::Log {

void write(Level level, fmt::string_view format, fmt::format_args args)
{
    // Indexed by Level, so both must keep the same order.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    auto severity = levels[static_cast<std::size_t>(level)];
    if (spdlog::should_log(severity))
        spdlog::log(severity, fmt::vformat(format, args));
}

}
