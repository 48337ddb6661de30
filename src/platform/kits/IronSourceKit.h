#pragma once

#include "platform/kits/AdMobKit.h"

namespace plinkwood {

// The second ad network, which keeps its one banner and its one interstitial itself. Showing may throw.
class IronSourceKit {
public:
    virtual ~IronSourceKit() = default;

    virtual bool isSupported() const { return true; }
    // Comes before all that follows.
    virtual void initialise(Runtime&, const std::string& appKey, AdListener ofBanner, AdListener ofInterstitial) = 0;
    // Writes to the kit's own log.
    virtual void validateIntegration() {}

    // Of the standard size, at the top.
    virtual void loadBanner() = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

// Serves our own placards, whatever the key.
class LocalIronSource final : public IronSourceKit {
public:
    explicit LocalIronSource(Folder assets)
        : m_assets(std::move(assets))
    {
    }

    void initialise(Runtime&, const std::string& appKey, AdListener ofBanner, AdListener ofInterstitial) override;

    void loadBanner() override;
    void displayBanner() override;
    void hideBanner() override;

    void loadInterstitial() override;
    bool isInterstitialReady() const override { return m_interstitial && m_interstitial->isLoaded(); }
    void showInterstitial() override;

private:
    Folder m_assets;
    Runtime* m_runtime = nullptr;
    AdListener m_bannerListener;
    AdListener m_interstitialListener;
    std::unique_ptr<Advert> m_banner;
    std::unique_ptr<Advert> m_interstitial;
};

}
