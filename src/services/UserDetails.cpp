/*
 * Gives access to the progress record and marks names in its maps; a mark changes a copy of the
 * whole map, then stores and flushes it.
 */
#include "services/UserDetails.h"

#include "core/PlatformAccess.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

StoredObject& userDetails()
{
    return storedObject("UserDetails");
}

void markInUserDetails(std::string_view mapKey, const std::string& name)
{
    auto map = asMap(userDetails().json(mapKey));
    map[name] = true;
    userDetails().setJson(mapKey, std::move(map));
    userDetails().flush();
}

nlohmann::json asMap(const nlohmann::json& value)
{
    return value.is_object() ? value : nlohmann::json::object();
}

}
