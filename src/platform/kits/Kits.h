#pragma once

#include <memory>

namespace plinkwood {

class AdMobKit;
class AnalyticsKit;
class AssetPackKit;
class AttributionKit;
class ConsentKit;
class GamesServiceKit;
class IronSourceKit;
class MailComposerKit;
class RemoteConfigKit;
class ReviewKit;
class WebViewKit;
struct Platform;

// The outside services. A vendor's kit, or a scripted one in a test, is put into Platform::kits before the app starts.
struct Kits {
    // The platform's own kits, with a local stand-in for each that it lacks. The platform must outlive them.
    static Kits of(Platform&);

    std::shared_ptr<AdMobKit> adMob;
    std::shared_ptr<AnalyticsKit> analytics;
    std::shared_ptr<AssetPackKit> assetPack;
    std::shared_ptr<AttributionKit> attribution;
    std::shared_ptr<ConsentKit> consent;
    std::shared_ptr<GamesServiceKit> gamesService;
    std::shared_ptr<IronSourceKit> ironSource;
    std::shared_ptr<MailComposerKit> mailComposer;
    std::shared_ptr<RemoteConfigKit> remoteConfig;
    std::shared_ptr<ReviewKit> review;
    std::shared_ptr<WebViewKit> webView;
};

}
