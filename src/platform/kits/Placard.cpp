/*
 * Plays the part of an advert with a movie of its own, and tells the journal and the listener what
 * becomes of it. Loading and asking to be shown may come in either order: both end in `appear`,
 * which waits until there is a place as well as a view. What listens only during a showing sits in
 * `m_whileShown`, while `m_scope` carries the load and the reports.
 */
#include "platform/kits/Placard.h"

#include "runtime/Clip.h"
#include "runtime/Runtime.h"

#include <fmt/core.h>

namespace plinkwood {

namespace {

constexpr Size bannerSize{480, 75};
// A small child may never find the close button.
constexpr Millis interstitialLength = 5s;

struct Look {
    const char* name;
    const char* movie;
    KitView::Level level;
};

Look lookOf(AdFormat format)
{
    if (format == AdFormat::Banner)
        return {"banner", "BannerPlacard", KitView::Level::Banner};
    if (format == AdFormat::Native)
        return {"native", "NativePlacard", KitView::Level::Inset};
    return {"interstitial", "InterstitialPlacard", KitView::Level::FullScreen};
}

}

Placard::Placard(Runtime& runtime, Folder assets, std::string network, AdFormat format, AdListener listener)
    : m_network(std::move(network))
    , m_format(format)
    , m_listener(std::move(listener))
    , m_scope(runtime)
    , m_whileShown(runtime)
{
    // The folder is captured by value, because `load` runs after the constructor has returned.
    m_scope.after(KitView::latency, [this, assets] { load(assets); });
}

Placard::~Placard()
{
    hide();
}

void Placard::load(const Folder& assets)
{
    Look look = lookOf(m_format);
    try {
        // If this throws, `m_view` stays empty, so `isLoaded` stays false and a place that was
        // asked for is never filled.
        m_view.emplace(m_scope.runtime(), assets, look.movie, look.level);
    } catch (const std::runtime_error& error) {
        note("failed");
        report({AdReport::Kind::LoadFailed, error.what()});
        return;
    }
    note("loaded");
    report({AdReport::Kind::Loaded});
    appear();
}

void Placard::show()
{
    Size stage = m_scope.runtime().stage().size();
    Size size = m_format == AdFormat::Banner ? bannerSize : stage;
    // Centred at the top: on a stage 1024 wide, a banner 480 wide starts at x = 272. The other
    // formats fill the stage from 0, 0.
    showIn({.box = {(stage.width - size.width) / 2, 0, size.width, size.height}});
}

void Placard::showIn(const NativeTemplate& place)
{
    m_place = place;
    appear();
}

void Placard::appear()
{
    // While the picture is on screen, a new place is only remembered; the picture does not move.
    if (!m_place || !m_view || m_view->isShown())
        return;
    Clip& picture = m_view->picture();
    for (auto& [part, color] : m_place->colors) {
        if (Clip* clip = picture.find(part))
            clip->setColorTransform(ColorTransform::tint(color));
    }

    m_whileShown.on(picture, Touch::Tap, [this] {
        note("clicked");
        report({AdReport::Kind::Clicked});
    });
    if (m_format == AdFormat::Interstitial) {
        m_whileShown.on(picture.require<Container>("close"), Touch::Tap, [this] { close(); });
        m_whileShown.on(DeviceEvent::BackKey, [this] { close(); });
        m_whileShown.after(interstitialLength, [this] { close(); });
    }
    // Last, so that one without its close button never covers the stage.
    m_view->show(m_place->box);
    note("shown");
    report({AdReport::Kind::Shown});
}

void Placard::hide()
{
    // Forgotten even when nothing is shown yet, so that a load still under way does not bring up a
    // placard that was hidden meanwhile.
    m_place.reset();
    if (!m_view || !m_view->isShown())
        return;
    m_whileShown.clear();
    m_view->hide();
    note("hidden");
}

void Placard::close()
{
    hide();
    // An interstitial is good for one showing.
    m_view.reset();
    report({AdReport::Kind::Closed});
}

void Placard::note(std::string_view event) const
{
    m_scope.runtime().journal().note(
        {Journal::Kind::Ad, fmt::format("{} {} {}", m_network, lookOf(m_format).name, event)});
}

void Placard::report(AdReport report)
{
    // Reported in a later turn, with a copy of the listener, so that `appear` and `close` have
    // finished before the listener can destroy the placard.
    m_scope.soon([listener = m_listener, report] { listener(report); });
}

}
