#include "platform/kits/AnalyticsKit.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace plinkwood {

bool LocalAnalytics::logEvent(const std::string& name, const Params& params)
{
    nlohmann::json event{{"event", name}, {"params", params}};
    auto line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    auto path = m_folder.pathOf(fileName);

    std::error_code missing;
    auto size = std::filesystem::file_size(path, missing);
    if (missing || size + line.size() > m_byteLimit)
        return m_folder.write(fileName, line);

    std::ofstream file(path, std::ios::app | std::ios::binary);
    return static_cast<bool>(file << line << std::flush);
}

}
