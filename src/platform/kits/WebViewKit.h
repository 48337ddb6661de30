#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"

#include <string>

namespace plinkwood {

// A web page that lies over the stage. It starts out hidden, and goes when it is destroyed.
class WebView {
public:
    using OnLocationChanging = std::function<void(const std::string& location)>;

    virtual ~WebView() = default;

    // Takes the place of the page before, shown or not.
    virtual void loadURL(const std::string&) = 0;
    // In stage units. An empty one hides the view, which keeps its page.
    virtual void setViewport(Rect) = 0;
    // Every navigation that the page starts is cancelled, and reported here instead.
    virtual void onLocationChanging(OnLocationChanging) = 0;
};

class WebViewKit {
public:
    virtual ~WebViewKit() = default;

    // The view must not outlive the runtime.
    virtual std::unique_ptr<WebView> createView(Runtime&) = 0;
};

}
