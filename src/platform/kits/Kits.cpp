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

namespace {

template<typename Local, typename Kit, typename... Args>
void standIn(std::shared_ptr<Kit>& kit, Args&&... args)
{
    if (!kit)
        kit = std::make_shared<Local>(std::forward<Args>(args)...);
}

}

Kits Kits::of(Platform& platform)
{
    Kits kits = platform.kits ? *platform.kits : Kits{};
    standIn<LocalAdMob>(kits.adMob, platform.files.application);
    standIn<LocalAnalytics>(kits.analytics, platform.files.storage);
    standIn<LocalAssetPack>(kits.assetPack, platform.files.application);
    standIn<LocalAttribution>(kits.attribution);
    standIn<LocalConsent>(kits.consent, platform.files.application, platform.storage);
    standIn<LocalGamesService>(kits.gamesService, platform.storage);
    standIn<LocalIronSource>(kits.ironSource, platform.files.application);
    standIn<MailComposerKit>(kits.mailComposer);
    standIn<ReviewKit>(kits.review);
    // Arguments are evaluated even when the kit is present, so platform.http must be set in either
    // case.
    standIn<LocalRemoteConfig>(kits.remoteConfig, *platform.http, platform.settings.text("remote_config_url"));
    standIn<LocalWebViewKit>(kits.webView, *platform.http);
    return kits;
}

}
