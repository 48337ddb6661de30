#pragma once

#include "runtime/Clock.h"
#include "runtime/Forward.h"

#include <string>

namespace plinkwood {

// Tells the maker which campaign an installation came from.
class AttributionKit {
public:
    struct Options {
        std::string developerKey;
        std::string applicationId;
        std::string currency;
        // How long to wait for the user's consent to tracking before anything is sent.
        Millis authorisationWait;
    };

    using OnEvent = std::function<void(const std::string& type, const std::string& data)>;

    virtual ~AttributionKit() = default;

    // Reports conversion data and app-open attribution, or their failure, for as long as the scope lasts.
    virtual void start(Scope&, const Options&, OnEvent) = 0;
};

// Sends nothing, and reports that there is no conversion data.
class LocalAttribution final : public AttributionKit {
public:
    void start(Scope&, const Options&, OnEvent) override;
};

}
