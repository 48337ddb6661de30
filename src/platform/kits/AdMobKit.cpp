/*
 * Stands in for the main ad network: load() answers any format with a Placard drawn from the asset
 * folder, which reports to the given listener.
 */
#include "platform/kits/AdMobKit.h"

#include "platform/kits/Placard.h"
#include "runtime/Log.h"

namespace plinkwood {

void LocalAdMob::initialise(Scope& scope, Callback onInitialised)
{
    // The answer comes 200 ms later, not inside this call.
    scope.after(KitView::latency, std::move(onInitialised));
}

void LocalAdMob::setRequestConfiguration(const RequestConfiguration& configuration)
{
    Log::debug("Ad requests: child-directed {}, rated up to {}", configuration.isChildDirected,
        configuration.maximumContentRating);
}

std::unique_ptr<Advert> LocalAdMob::load(Runtime& runtime, AdFormat format, const std::string&, AdListener listener)
{
    return std::make_unique<Placard>(runtime, m_assets, "main", format, std::move(listener));
}

}
