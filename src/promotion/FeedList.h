#pragma once

#include "promotion/MoreAppsEntry.h"

#include <optional>
#include <vector>

namespace plinkwood {

class StoredObject;

// What a feed's list file says.
struct FeedList {
    // None for broken XML, a list without entries, or one that does not describe every entry.
    static std::optional<FeedList> parse(std::string_view xml);

    // Sets "Data" and "sets", without a flush.
    void storeIn(StoredObject&) const;
    // Empty when nothing usable is stored.
    static std::vector<MoreAppsEntry> entriesStoredIn(const StoredObject&);

    std::vector<MoreAppsEntry> entries;
    std::vector<std::vector<std::string>> sets;
};

}
