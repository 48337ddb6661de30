/*
 * Runs one visit at a time: load() puts up an empty container and asks for the movie, which is
 * then built or, on failure, gives way to a fresh container for onLayoutFailed().
 */
#include "core/ui/MenuScreen.h"

#include "core/Screens.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/SceneError.h"

#include <utility>

namespace plinkwood {

void MenuScreen::load(const std::string& layoutMovie)
{
    open();
    m_assetloader.loadOrElse(
        layoutMovie + ".movie", [this](const Ref<Clip>& root) { onSuccess(*root); }, [this] { onFailure(); });
}

void MenuScreen::removeAllStuff()
{
    if (!isOpen())
        return;
    // What the visit started ends first; onLeave() still finds the container in place.
    m_scope.clear();
    onLeave();
    m_assetloader.unloadLoader();
    m_container->removeFromParent();
    // Emptying the member closes the screen at once, while the container itself lives on a little,
    // since one of its own handlers may be running.
    theRuntime().releaseLater(std::exchange(m_container, nullptr));
}

void MenuScreen::open()
{
    removeAllStuff();
    m_container = share(theStage().addNew<Container>());
    m_container->setName(screenContainerName);
}

void MenuScreen::onSuccess(Clip& root)
{
    try {
        build(root);
    } catch (const SceneError& error) {
        Log::error("{}", error.what());
        onFailure();
    }
}

void MenuScreen::onFailure()
{
    // Opening afresh drops whatever was half built.
    open();
    onLayoutFailed();
}

}
