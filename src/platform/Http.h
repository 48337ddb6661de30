#pragma once

#include "runtime/Clock.h"
#include "runtime/Forward.h"
#include "runtime/Subscription.h"

#include <string>

namespace plinkwood {

struct HttpResponse {
    std::string body;
    // Why there is no body; a status outside 200 to 299 is a failure too.
    std::string error;

    bool ok() const { return error.empty(); }
};

class Http {
public:
    using OnDone = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // Fetches an http or https address without blocking. Calls back once, on the app's thread and in a later turn,
    // unless the handle is cancelled or the scope cleared first.
    virtual Handle get(Scope&, const std::string& url, OnDone) = 0;

    // For the host: calls back the requests that have ended.
    virtual void deliver() {}
    // For a host on a virtual clock, which has to give the network real time. The wait gives whether a request ended.
    virtual bool isBusy() const { return false; }
    virtual bool waitForResponse(Millis) { return false; }
};

}
