#include "platform/kits/Kits.h"

#include "platform/Platform.h"
#include "platform/kits/AnalyticsKit.h"
#include "platform/kits/AssetPackKit.h"
#include "platform/kits/AttributionKit.h"
#include "platform/kits/GamesServiceKit.h"
#include "platform/kits/RemoteConfigKit.h"

namespace plinkwood {

Kits Kits::of(Platform& platform)
{
    Kits kits = platform.kits ? *platform.kits : Kits{};
    if (!kits.analytics)
        kits.analytics = std::make_shared<LocalAnalytics>(platform.files.storage);
    if (!kits.assetPack)
        kits.assetPack = std::make_shared<LocalAssetPack>(platform.files.application);
    if (!kits.attribution)
        kits.attribution = std::make_shared<LocalAttribution>();
    if (!kits.gamesService)
        kits.gamesService = std::make_shared<LocalGamesService>(platform.storage);
    if (!kits.remoteConfig)
        kits.remoteConfig
            = std::make_shared<LocalRemoteConfig>(*platform.http, platform.settings.text("remote_config_url"));
    return kits;
}

}
