#pragma once

#include <string>
#include <string_view>

// The ways out of the app to a promoted one. A link whose address or id is not set opens nothing.
namespace plinkwood::PromotionLinks {

// A feed's link, if it is a web or store link.
void openClickLink(const std::string& link);

// Whether the settings give the store's address and the app's package id, which the key names.
bool hasStorePage(std::string_view packageIdSetting);
// Takes the key of the setting that holds the app's package id, and a referrer that is already encoded.
void openStorePage(std::string_view packageIdSetting, std::string_view referrer);

// A location on one of the promotion hosts stands for the Amazon Appstore's page of the app after its "asin=".
bool isOnPromotionHost(std::string_view location);
void openAmazonPageOf(std::string_view location);

}
