#pragma once

#include "promotion/MoreAppsEntry.h"

#include <optional>
#include <vector>

namespace plinkwood {

class StoredObject;

// What a feed's list file says.
struct FeedList {
    // Each entry is a download and a file on the device.
    static constexpr std::size_t mostEntries = 64;

    // None for broken XML, a list with no entries or too many, or one that does not describe every entry.
    static std::optional<FeedList> parse(std::string_view xml);

    // Sets "Data" and "sets", without a flush.
    void storeIn(StoredObject&) const;
    // Empty when nothing usable is stored.
    static std::vector<MoreAppsEntry> entriesStoredIn(const StoredObject&);

    std::vector<MoreAppsEntry> entries;
    std::vector<std::vector<std::string>> sets;
};

}
