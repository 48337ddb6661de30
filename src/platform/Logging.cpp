/*
 * Routes spdlog's default logger to two sinks: a coloured one on standard error, and one that
 * passes warnings and errors to the observers of the logging thread. Both startLogging and
 * LogWatch go through terminal(), which installs the logger on its first call.
 */
#include "platform/Logging.h"

#include <array>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace plinkwood {

namespace {

// One list per thread, so the sink that reads it needs no mutex.
thread_local std::vector<const LogWatch::Observer*> observers;

class WatchSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
    void sink_it_(const spdlog::details::log_msg& line) override
    {
        // Quieter lines reach this sink too when the terminal is set to show them.
        if (line.level < spdlog::level::warn)
            return;
        auto level = line.level == spdlog::level::warn ? Log::Level::Warning : Log::Level::Error;
        for (const auto* observer : observers)
            (*observer)(level, {line.payload.data(), line.payload.size()});
    }

    void flush_() override {}
};

// Takes the place of spdlog's own default logger, which writes to standard output.
spdlog::sinks::sink& terminal()
{
    static const auto sink = [] {
        auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        terminal->set_pattern("%T.%e %^%l%$: %v");
        terminal->set_level(spdlog::level::warn);
        spdlog::set_default_logger(
            std::make_shared<spdlog::logger>("", spdlog::sinks_init_list{terminal, std::make_shared<WatchSink>()}));
        spdlog::set_level(spdlog::level::warn);
        return terminal;
    }();
    return *sink;
}

}

void startLogging(Log::Level quietestShown)
{
    constexpr std::array levels{spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    auto level = levels[static_cast<std::size_t>(quietestShown)];
    terminal().set_level(level);
    // The logger itself never gets stricter than warn. With Error as the quietest level shown, the
    // terminal drops warnings but a LogWatch still hears them.
    spdlog::set_level(std::min(level, spdlog::level::warn));
}

LogWatch::LogWatch(Observer observer)
    : m_observer(std::move(observer))
{
    terminal();
    observers.push_back(&m_observer);
}

LogWatch::~LogWatch()
{
    // The observer is found by its address in the current thread's list, so a watch must be
    // destroyed on the thread that made it.
    std::erase(observers, &m_observer);
}

}
