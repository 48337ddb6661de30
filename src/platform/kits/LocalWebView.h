#pragma once

#include "platform/kits/WebViewKit.h"

namespace plinkwood {

class Http;

// Shows as much of a fetched page's text and links as fits. A page may fail to load or have no link, so each view also
// has a close button, which starts a navigation to "about:blank".
class LocalWebViewKit final : public WebViewKit {
public:
    explicit LocalWebViewKit(Http& http)
        : m_http(http)
    {
    }

    std::unique_ptr<WebView> createView(Runtime&) override;

private:
    Http& m_http;
};

}
