/*
 * Plays the second ad network with two placards, one for each format, which report to the
 * listeners given at the start. Loading makes a placard, and showing or hiding does nothing until
 * there is one.
 */
#include "platform/kits/IronSourceKit.h"

#include "platform/kits/Placard.h"

namespace plinkwood {

namespace {

constexpr auto network = "second";

}

void LocalIronSource::initialise(Runtime& runtime, const std::string&, AdListener ofBanner, AdListener ofInterstitial)
{
    // Both loads dereference this pointer, which is null until now.
    m_runtime = &runtime;
    m_bannerListener = std::move(ofBanner);
    m_interstitialListener = std::move(ofInterstitial);
}

void LocalIronSource::loadBanner()
{
    // The listener is copied, not moved, since each later load needs it again. The new placard is
    // built before the old one is destroyed.
    m_banner = std::make_unique<Placard>(*m_runtime, m_assets, network, AdFormat::Banner, m_bannerListener);
}

void LocalIronSource::displayBanner()
{
    if (m_banner)
        m_banner->show();
}

void LocalIronSource::hideBanner()
{
    if (m_banner)
        m_banner->hide();
}

void LocalIronSource::loadInterstitial()
{
    m_interstitial
        = std::make_unique<Placard>(*m_runtime, m_assets, network, AdFormat::Interstitial, m_interstitialListener);
}

void LocalIronSource::showInterstitial()
{
    if (m_interstitial)
        m_interstitial->show();
}

}
