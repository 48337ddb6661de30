/*
 * Reads the icon set from its JSON file, parsed once, and turns a named picture into art on first
 * request, then fits it to the wanted size.
 */
#include "kit/Icons.h"

#include "pipeline/Files.h"
#include "pipeline/Folders.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace content {

namespace {

const nlohmann::json& iconSet()
{
    static const auto set
        = nlohmann::json::parse(readFile(packagesFolder() + "/@iconify-json/fluent-emoji-flat/icons.json"));
    return set.at("icons");
}

Art imported(const std::string& name)
{
    static std::mutex mutex;
    static std::map<std::string, Art> known;
    // Held during the import too, so that threads asking for the same name neither import it twice
    // nor change the map together.
    std::scoped_lock lock(mutex);
    if (auto found = known.find(name); found != known.end())
        return found->second;
    if (!iconSet().contains(name))
        throw std::runtime_error("the icon set has no picture \"" + name + '"');
    return known[name] = importSvg(iconSet().at(name).at("body").get<std::string>());
}

}

Art icon(std::string_view name, double side)
{
    return imported(std::string(name)).fitted(side);
}

}
