#include "platform/kits/Kits.h"

#include "platform/Platform.h"
#include "platform/kits/AdMobKit.h"
#include "platform/kits/AnalyticsKit.h"
#include "platform/kits/AssetPackKit.h"
#include "platform/kits/AttributionKit.h"
#include "platform/kits/ConsentKit.h"
#include "platform/kits/GamesServiceKit.h"
#include "platform/kits/IronSourceKit.h"
#include "platform/kits/LocalWebView.h"
#include "platform/kits/MailComposerKit.h"
#include "platform/kits/RemoteConfigKit.h"
#include "platform/kits/ReviewKit.h"

namespace plinkwood {

Kits Kits::of(Platform& platform)
{
    Kits kits = platform.kits ? *platform.kits : Kits{};
    if (!kits.adMob)
        kits.adMob = std::make_shared<LocalAdMob>(platform.files.application);
    if (!kits.analytics)
        kits.analytics = std::make_shared<LocalAnalytics>(platform.files.storage);
    if (!kits.assetPack)
        kits.assetPack = std::make_shared<LocalAssetPack>(platform.files.application);
    if (!kits.attribution)
        kits.attribution = std::make_shared<LocalAttribution>();
    if (!kits.consent)
        kits.consent = std::make_shared<LocalConsent>(platform.files.application, platform.storage);
    if (!kits.gamesService)
        kits.gamesService = std::make_shared<LocalGamesService>(platform.storage);
    if (!kits.ironSource)
        kits.ironSource = std::make_shared<LocalIronSource>(platform.files.application);
    if (!kits.mailComposer)
        kits.mailComposer = std::make_shared<MailComposerKit>();
    if (!kits.review)
        kits.review = std::make_shared<ReviewKit>();
    if (!kits.remoteConfig)
        kits.remoteConfig
            = std::make_shared<LocalRemoteConfig>(*platform.http, platform.settings.text("remote_config_url"));
    if (!kits.webView)
        kits.webView = std::make_shared<LocalWebViewKit>(*platform.http);
    return kits;
}

}
