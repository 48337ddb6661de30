#pragma once

#include "platform/kits/AdMobKit.h"
#include "platform/kits/KitView.h"

namespace plinkwood {

// A picture of our own in an advert's place. It leads nowhere, and notes what becomes of it in the journal, as in
// "main banner shown". An interstitial closes by its button, by the Back key, or by itself after a few seconds.
class Placard final : public Advert {
public:
    // Starts loading. The listener may destroy the placard.
    Placard(Runtime&, Folder assets, std::string network, AdFormat, AdListener);
    ~Placard() override;

    bool isLoaded() const override { return m_view.has_value(); }
    void show() override;
    void showIn(const NativeTemplate&) override;
    void hide() override;

private:
    void load(const Folder& assets);
    void appear();
    void close();
    void note(std::string_view event) const;
    void report(AdReport);

    std::string m_network;
    AdFormat m_format;
    AdListener m_listener;
    // While the app wants it on screen.
    std::optional<NativeTemplate> m_place;
    std::optional<KitView> m_view;
    Scope m_scope;
    Scope m_whileShown;
};

}
