#pragma once

#include "core/ui/MenuScreen.h"
#include "platform/kits/WebViewKit.h"

namespace plinkwood {

// The page before the home screen: a grid of the apps that the SplashScreenMoreApps feed has loaded. Its close button
// leads to the home screen, and so does a movie that cannot be loaded.
class WagglebeeStyle_Moreapp final : public MenuScreen {
public:
    static WagglebeeStyle_Moreapp& GetInstance() { return singleton<WagglebeeStyle_Moreapp>(); }

    void show();

private:
    void build(Clip& root) override;
    void onLayoutFailed() override;
    void onLeave() override;

    // Gives the grid's width.
    double fillGrid(Container& content, double pageWidth);
    void scrollGrid(Container& content, double gridWidth, double areaHeight);
    void onClose();

    std::unique_ptr<WebView> m_webView;
    Handle m_closeTap;
};

}
