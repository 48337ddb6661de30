#pragma once

#include "core/Singletons.h"
#include "platform/kits/WebViewKit.h"
#include "promotion/InfiniteScrollController.h"
#include "promotion/MoreAppsEntry.h"

namespace plinkwood {

// The column of promoted apps along the home screen's right edge. It is on the stage for as long as it lives, and
// shows the icons that the MoreApps feed has loaded.
class DynamicMoreAppsAmazon {
public:
    // The one that the home screen shows, if any.
    static std::optional<DynamicMoreAppsAmazon>& current() { return singleton<std::optional<DynamicMoreAppsAmazon>>(); }

    DynamicMoreAppsAmazon();
    ~DynamicMoreAppsAmazon();

    // Gives whether an entry's page was on show.
    bool hideWebPage();

private:
    void addIcon(const LoadedImage&, Container& content, const Node& panel);
    void addHeader(const Node& panel);
    void onTap(Container& icon, Callback action);
    void showWebPage();
    void onLocationChanging(const std::string& location);

    Scope m_scope{theRuntime()};
    Scope m_press{theRuntime()};
    Ref<Container> m_container;
    std::unique_ptr<WebView> m_webView;
    bool m_isWebPageShown = false;
    std::optional<InfiniteScrollController> m_scroller;
};

}
