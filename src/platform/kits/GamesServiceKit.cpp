/*
 * Keeps the unlocked achievements as a JSON list in one stored object. Nothing is cached:
 * unlocking and showing both read the list from the record.
 */
#include "platform/kits/GamesServiceKit.h"

#include "platform/Storage.h"
#include "runtime/Scope.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

namespace {

constexpr auto unlockedKey = "unlocked";

}

LocalGamesService::LocalGamesService(Storage& storage)
    : m_record(storage.open("localGamesService"))
{
}

void LocalGamesService::initialise(Scope& scope, std::function<void(Outcome)> onDone)
{
    scope.soon([onDone] { onDone(Outcome::Succeeded); });
}

void LocalGamesService::unlock(const std::string& id)
{
    // The set makes a repeated unlock harmless. Entries that are not strings are skipped on
    // reading, so a list of "a" and 7 is written back as "a" and "b" after unlocking "b".
    auto ids = unlockedIds();
    ids.insert(id);
    m_record.setJson(unlockedKey, ids);
    m_record.flush();
}

std::set<std::string> LocalGamesService::unlockedIds() const
{
    std::set<std::string> ids;
    for (auto& id : m_record.json(unlockedKey)) {
        if (id.is_string())
            ids.insert(id.get<std::string>());
    }
    return ids;
}

}
