#pragma once

#include <fmt/core.h>

// The front of spdlog's default logger, kept apart so that few sources pay for its headers.
namespace plinkwood::Log {

enum class Level {
    Debug,   // the course of events
    Warning, // the outside world let us down: no network, a full disk, a damaged record
    Error,   // the app or its content is at fault; the playtests fail on these
};

void write(Level, fmt::string_view format, fmt::format_args);

template<typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template<typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template<typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Error, format, fmt::make_format_args(args...));
}

}
