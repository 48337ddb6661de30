/*
 * Turns a feed's XML list into entries and sets, and carries them to and from a stored object as
 * JSON. Links and descriptions stand in separate parts of the XML and are matched by position
 * alone. Unusable input gives no list at all rather than a partial one.
 */
#include "promotion/FeedList.h"

#include "platform/Storage.h"
#include "runtime/Log.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace plinkwood {

// The member names become the JSON keys, and reading throws when one is absent. Adding or renaming
// a field therefore makes lists stored earlier count as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MoreAppsEntry, downloadLink, name, type, scale, autoplay, clickLink, id, appName)

namespace {

// Keeps document order, also across several groups of the same name. The pairing in parse depends
// on it.
std::vector<pugi::xml_node> grandchildren(pugi::xml_node root, const char* groupName, const char* name)
{
    std::vector<pugi::xml_node> found;
    for (auto group : root.children(groupName)) {
        for (auto node : group.children(name))
            found.push_back(node);
    }
    return found;
}

// An attribute that is absent becomes an empty string. The file name comes from "Image", while
// "Name" is the app's name.
MoreAppsEntry entryOf(pugi::xml_node link, pugi::xml_node description)
{
    auto attribute = [description](const char* name) { return description.attribute(name).value(); };
    return {
        .downloadLink = link.text().get(),
        .name = attribute("Image"),
        .type = attribute("type"),
        .scale = attribute("scale"),
        .autoplay = attribute("autoplay"),
        .clickLink = attribute("ImageClicklink"),
        .id = attribute("id"),
        .appName = attribute("Name"),
    };
}

// Empty parts are kept: "a,,b" gives "a", "" and "b". An empty text gives no parts.
std::vector<std::string> splitAtCommas(std::string_view text)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(',', start);
        // Without a further comma the length is huge, and substr cuts it down to the rest of the
        // text.
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

}

std::optional<FeedList> FeedList::parse(std::string_view xml)
{
    pugi::xml_document document;
    // Trimming keeps line breaks and indentation around a link out of downloadLink.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return {};

    auto root = document.document_element();
    auto links = grandchildren(root, "download", "list");
    auto descriptions = grandchildren(root, "functions", "Img");
    // Surplus descriptions are ignored, but one too few rejects the list. 64 links pass, 65 do
    // not.
    if (links.empty() || links.size() > mostEntries || descriptions.size() < links.size())
        return {};

    FeedList list;
    for (std::size_t index = 0; index < links.size(); ++index)
        list.entries.push_back(entryOf(links[index], descriptions[index]));
    // A set without a subset text still adds an empty list, so positions among the sets are kept.
    for (auto set : grandchildren(root, "section", "set"))
        list.sets.push_back(splitAtCommas(set.child("subset").text().get()));
    return list;
}

void FeedList::storeIn(StoredObject& record) const
{
    record.setJson("Data", entries);
    record.setJson("sets", sets);
}

std::vector<MoreAppsEntry> FeedList::entriesStoredIn(const StoredObject& record)
{
    if (!record.has("Data"))
        return {};
    // Covers both broken JSON and entries of the wrong shape.
    try {
        return record.json("Data").get<std::vector<MoreAppsEntry>>();
    } catch (const nlohmann::json::exception& error) {
        Log::warning("A stored promotion list is damaged: {}", error.what());
        return {};
    }
}

}
