/*
 * Downloads settings as a JSON object and looks them up by key, the fetched values before the
 * defaults. A fetch that fails leaves the values of the one before in use.
 */
#include "platform/kits/RemoteConfigKit.h"

#include "platform/Http.h"
#include "platform/JsonObject.h"
#include "runtime/Log.h"
#include "runtime/Scope.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

void LocalRemoteConfig::fetchAndActivate(Scope& scope, std::function<void(Outcome)> onDone)
{
    if (m_url.empty()) {
        scope.soon([onDone] { onDone(Outcome::Failed); });
        return;
    }
    m_http.get(scope, m_url, [this, onDone](const HttpResponse& response) {
        onDone(response.ok() ? activate(response.body) : Outcome::Failed);
    });
}

RemoteConfigKit::Outcome LocalRemoteConfig::activate(const std::string& body)
{
    nlohmann::json values;
    try {
        values = parseJsonObject(body);
    } catch (const JsonError& error) {
        Log::warning("The remote configuration cannot be used: {}", error.what());
        return Outcome::Failed;
    }

    // Emptied only once the body has parsed. A key that the new object lacks goes back to its
    // default.
    m_activated.clear();
    for (auto& [key, value] : values.items()) {
        // A string is stored without its JSON quotes; true becomes "true", which `flag` compares
        // with. Nulls, arrays and nested objects are skipped.
        if (value.is_string())
            m_activated[key] = value.get<std::string>();
        else if (value.is_boolean() || value.is_number())
            m_activated[key] = value.dump();
    }
    return Outcome::Activated;
}

std::string LocalRemoteConfig::text(const std::string& key) const
{
    for (auto* values : {&m_activated, &m_defaults}) {
        if (auto entry = values->find(key); entry != values->end())
            return entry->second;
    }
    return {};
}

}
