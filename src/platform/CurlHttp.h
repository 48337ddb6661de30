#pragma once

#include "platform/Http.h"

#include <vector>

namespace plinkwood {

struct HttpLimits {
    // For the whole request, redirects included.
    Millis timeout = 30s;
    // Of the body once it is unpacked.
    std::size_t bytes = 8 << 20;
};

// Each request runs on a thread of its own, so an app that asks for nothing starts nothing.
class CurlHttp final : public Http {
public:
    // `wake` is called, on another thread, when deliver() has something to do.
    explicit CurlHttp(Callback wake = {}, HttpLimits = {});
    ~CurlHttp() override;

    Handle get(Scope&, const std::string& url, OnDone) override;
    void deliver() override;
    bool isBusy() const override { return !m_requests.empty(); }
    bool waitForResponse(Millis) override;

private:
    class Request;
    struct Signal;

    HttpLimits m_limits;
    std::unique_ptr<Signal> m_signal;
    std::vector<std::shared_ptr<Request>> m_requests;
};

}
