#include "services/Adverts.h"

#include "core/activities_MainDoc.h"

#include <charconv>

namespace plinkwood {

// PENDING: AdsHandler and IronSourceAdsHandler, picked by RemoteConfigFirebase, for these five operations.
void Adverts::init() {}
void Adverts::showBanner() {}
void Adverts::hideBanner() {}
void Adverts::showInterstitial() {}
bool Adverts::isInterstitialReady()
{
    return false;
}

bool Adverts::subCategoryHasBanner()
{
    constexpr std::string_view prefix = "btn";
    std::string_view name = activities_MainDoc::getInstance().rhyme_name;
    int number = 0;
    if (name.starts_with(prefix))
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    return std::ranges::count(activities_MainDoc::AdsArray, number) > 0;
}

}
