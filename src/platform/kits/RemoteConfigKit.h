#pragma once

#include "runtime/Forward.h"

#include <map>
#include <string>

namespace plinkwood {

class Http;

class RemoteConfigKit {
public:
    enum class Outcome { Activated, Failed };

    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfigKit() = default;

    virtual void setDefaults(Values) = 0;
    // Calls back at most once, in a later turn, through the scope.
    virtual void fetchAndActivate(Scope&, std::function<void(Outcome)>) = 0;
    // The activated value, else the default, else empty or false. A kit may throw.
    virtual std::string text(const std::string& key) const = 0;
    virtual bool flag(const std::string& key) const { return text(key) == "true"; }
};

// Fetches a flat JSON object, whose numbers and truth values read as their JSON text. Without an address the fetch
// fails and nothing is requested.
class LocalRemoteConfig final : public RemoteConfigKit {
public:
    LocalRemoteConfig(Http& http, std::string url)
        : m_http(http)
        , m_url(std::move(url))
    {
    }

    void setDefaults(Values defaults) override { m_defaults = std::move(defaults); }
    void fetchAndActivate(Scope&, std::function<void(Outcome)>) override;
    std::string text(const std::string& key) const override;

private:
    Outcome activate(const std::string& body);

    Http& m_http;
    std::string m_url;
    Values m_defaults;
    Values m_activated;
};

}
