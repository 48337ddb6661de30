/*
 * Fetches the remote switches and copies them into stored objects on the device. `setup` hands the
 * kit the defaults first, then starts the fetch, and the response writes a copy of each table
 * entry. The getters read those copies and not the kit, so they can answer before a fetch has
 * finished or after one has failed.
 */
#include "services/RemoteConfigFirebase.h"

#include "core/PlatformAccess.h"
#include "platform/kits/RemoteConfigKit.h"
#include "runtime/Log.h"

namespace plinkwood {

namespace {

// A remote value and the place on the device where its copy is kept.
struct RemoteValue {
    enum class Type { Text, Flag };

    const char* key;
    const char* record;
    const char* field;
    const char* defaultValue = nullptr;
    Type type = Type::Text;
};

constexpr RemoteValue showAds{RemoteConfigFirebase::SHOW_ADS, "UserDetails", "canShowAds", "false"};
constexpr RemoteValue country{RemoteConfigFirebase::isRussia, "is_russia", "countrydata"};

constexpr RemoteValue remoteValues[]{
    {"selection_screen_gp", "selectionScreenType", "selectionScreenData", "old"},
    showAds,
    {"game_type", "gametypecheck", "gametypedata", "normaltype"},
    {"onboardingsound_newvoiceovers_gp", "onboarding_newvoiceovers", "onboardingdata_new", "old"},
    {"_isSubSelection_Screen_visible_GP", "subSelection", "subSelectiondata", nullptr, RemoteValue::Type::Flag},
    country,
};

void store(const RemoteValue& value)
{
    auto& kit = *theKits().remoteConfig;
    auto& record = storedObject(value.record);
    // The type decides how the copy must be read back: `stored` reads text, so it serves the Text
    // entries.
    if (value.type == RemoteValue::Type::Flag)
        record.setFlag(value.field, kit.flag(value.key));
    else
        record.setText(value.field, kit.text(value.key));
    record.flush();
}

std::optional<std::string> stored(const RemoteValue& value)
{
    return storedObject(value.record).text(value.field);
}

void fetchResponse(RemoteConfigKit::Outcome outcome)
{
    if (outcome == RemoteConfigKit::Outcome::Failed)
        return;
    // Values are stored and flushed one by one, so those before a throwing one keep their new
    // copies and the rest keep their old ones.
    try {
        for (auto& value : remoteValues)
            store(value);
    } catch (const std::exception&) {
        Log::warning("RemoteConfig Fetch Error");
    }
}

void setRemoteConfigDefaults()
{
    RemoteConfigKit::Values defaults;
    for (auto& value : remoteValues) {
        if (value.defaultValue)
            defaults[value.key] = value.defaultValue;
    }
    theKits().remoteConfig->setDefaults(std::move(defaults));
}

}

void RemoteConfigFirebase::setup()
{
    setRemoteConfigDefaults();
    theKits().remoteConfig->fetchAndActivate(appScope(), fetchResponse);
}

bool RemoteConfigFirebase::canShowAds()
{
    // A switch that has not been stored compares unequal, so adverts stay off until a copy saying
    // "true" is there.
    return stored(showAds) == "true";
}

std::string_view RemoteConfigFirebase::_isCountryRussia()
{
    // Both results are literals, so the returned view outlives the temporary text.
    return stored(country) == "russia" ? "russia" : "global";
}

}
