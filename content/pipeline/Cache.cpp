/*
 * Keeps finished work in two shelves: "objects" holds the bytes of products under their own
 * digest, and "receipts" holds, under a job's fingerprint, a JSON list of the digests that the job
 * made. A lookup goes from fingerprint to receipt and checks each object; the caller then loads
 * single objects by digest.
 */
#include "pipeline/Cache.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace content {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, files, notes)

namespace {

std::optional<Receipt> readReceipt(const std::string& path)
{
    if (!std::filesystem::exists(path))
        return {};
    try {
        return nlohmann::json::parse(readFile(path)).get<Receipt>();
    } catch (const nlohmann::json::exception&) {
        // Text that does not parse, or lacks one of the two maps, counts as no receipt.
        return {};
    }
}

}

Cache::Cache(std::string folder)
    : m_folder(std::move(folder))
{
}

std::optional<Receipt> Cache::find(const std::string& fingerprint) const
{
    auto receipt = readReceipt(pathOf("receipts", fingerprint));
    if (!receipt || !holdsEach(receipt->files) || !holdsEach(receipt->notes))
        return {};
    return receipt;
}

Receipt Cache::store(const std::string& fingerprint, const Products& products) const
{
    // The objects are written before the receipt, so an interrupted store leaves at worst objects
    // that no receipt lists.
    Receipt receipt{storeEach(products.files), storeEach(products.notes)};
    writeFile(pathOf("receipts", fingerprint), nlohmann::json(receipt).dump());
    return receipt;
}

Bytes Cache::load(const std::string& digest) const
{
    return readFile(pathOf("objects", digest));
}

std::string Cache::pathOf(std::string_view shelf, const std::string& name) const
{
    // Spreads entries over subfolders by their first two characters: "3fa9" on the shelf "objects"
    // lies at objects/3f/3fa9.
    return fmt::format("{}/{}/{}/{}", m_folder, shelf, name.substr(0, 2), name);
}

bool Cache::holdsEach(const std::map<std::string, std::string>& digests) const
{
    return std::ranges::all_of(
        digests, [&](const auto& entry) { return holds(pathOf("objects", entry.second), entry.second); });
}

std::map<std::string, std::string> Cache::storeEach(const std::map<std::string, Bytes>& products) const
{
    std::map<std::string, std::string> digests;
    for (const auto& [name, bytes] : products) {
        const auto& stored = digests[name] = digest(bytes);
        // Equal bytes from different jobs share one object, and a damaged object is written anew.
        if (const auto path = pathOf("objects", stored); !holds(path, stored))
            writeFile(path, bytes);
    }
    return digests;
}

}
