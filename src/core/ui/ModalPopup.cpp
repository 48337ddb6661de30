/*
 * Puts a modal layer on the stage in two steps: an invisible veil blocks touches as soon as it
 * opens, and the dimmer and the content follow when there is something to show. Open pop-ups share
 * one list, lowest first, from which the current pop-up is worked out anew at each change. Every
 * way of closing goes through close(), which undoes the list entry, the scope and the movie
 * together.
 */
#include "core/ui/ModalPopup.h"

#include "core/Global.h"
#include "core/Singletons.h"
#include "core/Utilities.h"
#include "core/ui/RectangleSprite.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/SceneError.h"

#include <cmath>
#include <utility>

namespace plinkwood {

namespace {

constexpr Rgb dimmerColor = 0x261c36;
constexpr double dimmerOpacity = 0.62;

struct OpenPopups {
    std::vector<ModalPopup*> lowestFirst;
};

std::vector<ModalPopup*>& openPopups()
{
    return singleton<OpenPopups>().lowestFirst;
}

Ref<Container> makeVeil(double opacity)
{
    // RectangleSprite cuts off fractions, so a width of 853.3 is rounded up to 854 lest a strip
    // stay uncovered.
    return make<RectangleSprite>(dimmerColor, 0, 0, std::ceil(Global::_width()), Global::_height(), opacity);
}

}

ModalPopup::ModalPopup(Popups identifier)
    : m_identifier(identifier)
    , m_scope(theRuntime())
    , m_loader(m_scope)
{
}

ModalPopup::~ModalPopup()
{
    // Destroying an open pop-up must not call back into an owner that may be going away too.
    m_onClosed = {};
    close();
}

void ModalPopup::open(const std::string& moviePath, Builder build, Callback onClosed, Callback onFailed)
{
    if (isOpen())
        return;
    blockTouches();
    m_onClosed = std::move(onClosed);
    // close() runs onClosed, so after a failure onClosed comes before onFailed.
    auto fail = [this, onFailed = std::move(onFailed)] {
        close();
        if (onFailed)
            onFailed();
    };
    auto showAndBuild = [this, build = std::move(build), fail](Ref<Clip> root) {
        show();
        try {
            build(*root);
        } catch (const SceneError& error) {
            Log::error("{}", error.what());
            fail();
        }
    };
    m_loader.loadOrElse(moviePath, std::move(showAndBuild), fail);
}

void ModalPopup::open()
{
    if (isOpen())
        return;
    blockTouches();
    show();
}

void ModalPopup::blockTouches()
{
    m_container = makeVeil(0);
    theStage().add(m_container);
    openPopups().push_back(this);
    // Games listen on the stage itself. A release still gets there, so that a piece in hand is let go.
    for (auto kind : {Touch::Press, Touch::Move, Touch::Tap})
        m_scope.on(*m_container, kind, [](TouchEvent& event) { event.stopBubbling(); });
}

void ModalPopup::show()
{
    m_container->add(makeVeil(dimmerOpacity));
    m_isShown = true;
    recordTopmost();
}

void ModalPopup::beginClosing()
{
    if (!isOpen())
        return;
    // The veil itself keeps blocking what lies below until close().
    m_container->setChildrenTouchable(false);
    m_isShown = false;
    recordTopmost();
}

void ModalPopup::close()
{
    if (!isOpen())
        return;
    m_scope.clear();
    m_loader.unloadLoader();
    m_container->removeFromParent();
    theRuntime().releaseLater(std::exchange(m_container, nullptr));
    m_isShown = false;
    std::erase(openPopups(), this);
    recordTopmost();
    // Taken out before the call, so that onClosed can open this pop-up again and hand over a new
    // callback.
    if (auto onClosed = std::exchange(m_onClosed, {}))
        onClosed();
}

void ModalPopup::closeAll()
{
    while (!openPopups().empty())
        openPopups().back()->close();
}

Clip& ModalPopup::addPanel(Clip& root, std::string_view name)
{
    Clip& panel = m_container->add(root.require(name));
    Utilities::fillStage(panel);
    return panel;
}

void ModalPopup::stayOnTop()
{
    // Raising from the lowest up keeps their order.
    m_scope.everyFrame([] {
        for (auto* popup : openPopups())
            popup->m_container->raise();
    });
}

void ModalPopup::recordTopmost()
{
    // The last one on show wins; a higher one that is still loading or already sliding away does
    // not count.
    auto topmost = Popups::NONE;
    for (auto* popup : openPopups()) {
        if (popup->m_isShown)
            topmost = popup->m_identifier;
    }
    Global::setCurrentPopup(topmost);
}

}
