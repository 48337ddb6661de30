#pragma once

#include "core/AssetLoader.h"
#include "core/Singletons.h"

namespace plinkwood {

// A screen that is built from one layout movie. All that a visit starts goes through its scope and ends with it.
class MenuScreen {
public:
    virtual ~MenuScreen() = default;

    // Ends the visit, whether the screen is up or still loading. Harmless at any other time.
    void removeAllStuff();

protected:
    // Starts a visit, in place of any other. Takes the path without its extension.
    void load(const std::string& layoutMovie);

    // May throw a SceneError, which counts as a failed load.
    virtual void build(Clip& root) = 0;
    // Leads somewhere that works. The container is empty.
    virtual void onLayoutFailed() = 0;
    // Saves what is remembered and takes back what lies outside the container. The build may not have run or ended.
    virtual void onLeave() {}

    bool isOpen() const { return m_container != nullptr; }
    // Only while the screen is open.
    Container& container() const { return *m_container; }
    Scope& scope() { return m_scope; }

private:
    void open();
    void onSuccess(Clip& root);
    void onFailure();

    Scope m_scope{theRuntime()};
    AssetLoader m_assetloader{m_scope};
    Ref<Container> m_container;
};

}
