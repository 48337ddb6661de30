#pragma once

#include "core/AssetLoader.h"
#include "core/Screens.h"
#include "runtime/Scope.h"

namespace plinkwood {

// What every pop-up is built on: a container on top of the stage that lets no touch through, a movie, a scope, and
// its part in Global::currentPopup, which names the topmost pop-up on show. It can be opened again once closed.
class ModalPopup {
public:
    // Gets the movie's root, and adds what is to be seen to `container()`.
    using Builder = std::function<void(Clip& root)>;

    // Popups::NONE is for a page that the Back key knows as a screen.
    explicit ModalPopup(Popups identifier);
    ModalPopup(const ModalPopup&) = delete;
    ~ModalPopup();

    // Blocks touches at once; dims the stage, becomes the current pop-up and builds once the movie has loaded. A movie
    // that cannot be loaded or built closes it again, and then `onFailed` runs. `onClosed` runs after any close,
    // whatever brought it about. Does nothing while it is open.
    void open(const std::string& moviePath, Builder, Callback onClosed = {}, Callback onFailed = {});
    // Without a movie of its own: on show at once.
    void open();
    // For one that slides away: it is no longer the current pop-up, and what it holds takes no more touches.
    void beginClosing();
    // Safe inside the pop-up's own callbacks. Does nothing when it is closed.
    void close();
    // For a change of screen.
    static void closeAll();

    // From `open` to `close`, loading included.
    bool isOpen() const { return m_container != nullptr; }
    bool isShown() const { return m_isShown; }

    // Cleared by `close`.
    Scope& scope() { return m_scope; }
    // In stage units; only while open.
    Container& container() { return *m_container; }
    // Moves that child of the movie into the container, centred and a little higher than the stage.
    Clip& addPanel(Clip& root, std::string_view name);
    // Until it closes, over a screen that may still be adding buttons of its own to the stage.
    void stayOnTop();

private:
    void blockTouches();
    void show();
    static void recordTopmost();

    Popups m_identifier;
    Scope m_scope;
    AssetLoader m_loader;
    Ref<Container> m_container;
    Callback m_onClosed;
    bool m_isShown = false;
};

}
