#pragma once

#include <memory>

namespace plinkwood {

class AnalyticsKit;
class AssetPackKit;
class AttributionKit;
class GamesServiceKit;
class RemoteConfigKit;
struct Platform;

// The outside services. A vendor's kit, or a scripted one in a test, is put into Platform::kits before the app starts.
struct Kits {
    // The platform's own kits, with a local stand-in for each that it lacks. The platform must outlive them.
    static Kits of(Platform&);

    std::shared_ptr<AnalyticsKit> analytics;
    std::shared_ptr<AssetPackKit> assetPack;
    std::shared_ptr<AttributionKit> attribution;
    std::shared_ptr<GamesServiceKit> gamesService;
    std::shared_ptr<RemoteConfigKit> remoteConfig;
};

}
