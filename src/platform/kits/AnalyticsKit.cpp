/*
 * Turns each event into one line of JSON that is either appended to the log or starts it again.
 * The log is measured anew before each event, and the first failure to measure it ends logging for
 * the life of the object.
 */
#include "platform/kits/AnalyticsKit.h"

#include "runtime/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace plinkwood {

namespace {

// The log's length, or none when there is no log. Opening it, and not only looking at it, shows whether it can be read.
std::optional<off_t> lengthOfLog(const std::string& path, std::error_code& failure)
{
    failure.clear();
    // Without O_NONBLOCK, opening a pipe that stands in the log's place would wait for a writer.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        if (errno != ENOENT)
            failure.assign(errno, std::generic_category());
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        failure.assign(errno, std::generic_category());
    else if (!S_ISREG(status.st_mode))
        failure = std::make_error_code(std::errc::not_supported);
    ::close(descriptor);
    return failure ? std::nullopt : std::optional(status.st_size);
}

}

bool LocalAnalytics::logEvent(const std::string& name, const Params& params)
{
    if (m_leavesLogAlone)
        return false;
    nlohmann::json event{{"event", name}, {"params", params}};
    // Invalid UTF-8 is replaced, where the default handler would throw.
    auto line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::error_code failure;
    auto length = lengthOfLog(m_folder.pathOf(fileName), failure);
    if (failure) {
        Log::warning("Cannot read the log of events {}, which is left as it is and not written to while this copy "
                     "of the app runs: {}",
            m_folder.pathOf(fileName), failure.message());
        m_leavesLogAlone = true;
        return false;
    }
    // With the limit at 262144, a log of 262000 bytes and a line of 200 come to 262201 with the
    // line break, so the line replaces the log.
    if (!length || static_cast<std::size_t>(*length) + line.size() + 1 > m_byteLimit)
        return m_folder.write(fileName, line + '\n');
    return m_folder.appendLine(fileName, line);
}

}
