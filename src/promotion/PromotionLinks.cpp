/*
 * Builds the addresses that lead from a promotion to a store page and hands them to the platform's
 * link opener. The settings are read anew at each call, so nothing is kept here between calls.
 */
#include "promotion/PromotionLinks.h"

#include "core/Singletons.h"
#include "platform/Platform.h"
#include "platform/Url.h"

#include <fmt/core.h>

namespace plinkwood::PromotionLinks {

namespace {

constexpr std::string_view asinKey = "asin=";

std::string setting(std::string_view key)
{
    return thePlatform().settings.text(key);
}

}

void openClickLink(const std::string& link)
{
    // Of all that the link opener accepts, only this is neither.
    if (!link.starts_with("mailto:"))
        thePlatform().links->open(link);
}

bool hasStorePage(std::string_view packageIdSetting)
{
    return !setting("store_address").empty() && !setting(packageIdSetting).empty();
}

void openStorePage(std::string_view packageIdSetting, std::string_view referrer)
{
    if (!hasStorePage(packageIdSetting))
        return;
    thePlatform().links->open(fmt::format(
        "{}/store/apps/details?id={}&referrer={}", setting("store_address"), setting(packageIdSetting), referrer));
}

bool isOnPromotionHost(std::string_view location)
{
    // An empty prefix would be found in every location, so it has to be ruled out first.
    std::string prefix = setting("promotion_hosts_prefix");
    return !prefix.empty() && location.find(prefix) != location.npos;
}

void openAmazonPageOf(std::string_view location)
{
    // The identifier runs from the first "asin=" to the next one, or to the end if there is none:
    // "x?asin=B1asin=B2" gives "B1".
    auto key = location.find(asinKey);
    if (key == location.npos)
        return;
    auto identifier = location.substr(key + asinKey.size());
    identifier = identifier.substr(0, identifier.find(asinKey));
    thePlatform().links->open(
        fmt::format("{}?{}{}", setting("amazon_store_link"), asinKey, percentEncoded(identifier)));
}

}
