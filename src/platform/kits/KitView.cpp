/*
 * Lays a movie's picture over the stage inside an overlay that keeps touches from the app. The
 * constructor reads the picture and sets up the touch handlers, but nothing is on the stage until
 * show(). Hiding only detaches the overlay, so the same view can be shown again.
 */
#include "platform/kits/KitView.h"

#include "platform/Bytes.h"
#include "platform/Files.h"
#include "runtime/Clip.h"
#include "runtime/Movie.h"
#include "runtime/Overlay.h"
#include "runtime/Runtime.h"

namespace plinkwood {

namespace {

Ref<Clip> readPicture(Runtime& runtime, const Folder& assets, const std::string& path)
{
    auto bytes = assets.read(path);
    if (!bytes)
        throw MovieError(path + " cannot be read");
    return Movie(runtime, path, asBytes(*bytes)).makeRoot();
}

}

// The level reaches the overlay as a number: 1 for Banner, 2 for Inset, 3 for FullScreen.
KitView::KitView(Runtime& runtime, const Folder& assets, const std::string& name, Level level)
    : m_overlay(make<Overlay>(static_cast<int>(level)))
    , m_picture(readPicture(runtime, assets, "Kits/" + name + ".movie"))
    , m_scope(runtime)
{
    m_overlay->setName(name);
    m_overlay->add(m_picture);
    // A release still reaches the stage, so that a piece in hand is let go.
    for (auto kind : {Touch::Press, Touch::Move, Touch::Tap})
        m_scope.on(*m_overlay, kind, [](TouchEvent& event) { event.stopBubbling(); });
}

KitView::~KitView()
{
    hide();
}

void KitView::show(const Rect& box)
{
    m_picture->scaleToHeight(box.height);
    // The picture's origin is its middle, so a box of 600 by 800 at 0, 0 puts it at 300, 400.
    m_picture->setPosition(box.centre());
    m_scope.runtime().stage().add(m_overlay);
}

void KitView::hide()
{
    m_overlay->removeFromParent();
}

bool KitView::isShown() const
{
    // The parent is the only record of being shown, so no flag can disagree with it.
    return m_overlay->parent() != nullptr;
}

}
