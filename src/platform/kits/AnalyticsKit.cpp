#include "platform/kits/AnalyticsKit.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace plinkwood {

bool LocalAnalytics::logEvent(const std::string& name, const Params& params)
{
    nlohmann::json event{{"event", name}, {"params", params}};
    auto line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::error_code missing;
    auto size = std::filesystem::file_size(m_folder.pathOf(fileName), missing);
    if (missing || size + line.size() + 1 > m_byteLimit)
        return m_folder.write(fileName, line + '\n');
    return m_folder.appendLine(fileName, line);
}

}
