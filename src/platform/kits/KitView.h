#pragma once

#include "runtime/Clock.h"
#include "runtime/Scope.h"

namespace plinkwood {

class Folder;

// A picture that a local stand-in draws over the app. The app hears no touch on it.
class KitView {
public:
    enum class Level { Banner = 1, Inset, FullScreen };

    // What a stand-in takes to answer, as a server would.
    static constexpr Millis latency = 200ms;

    // Reads "Kits/<name>.movie". Throws a std::runtime_error when that is missing or damaged.
    KitView(Runtime&, const Folder& assets, const std::string& name, Level);
    KitView(const KitView&) = delete;
    ~KitView();

    // Centred on its origin.
    Clip& picture() const { return *m_picture; }

    // Centred in a box of the stage, and as high as it.
    void show(const Rect& box);
    void hide();
    bool isShown() const;

private:
    Ref<Container> m_overlay;
    Ref<Clip> m_picture;
    Scope m_scope;
};

}
