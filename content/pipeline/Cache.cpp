#include "pipeline/Cache.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace content {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, files, notes)

namespace {

std::optional<Receipt> readReceipt(std::string const& path)
{
    if (!std::filesystem::exists(path))
        return {};
    try {
        return nlohmann::json::parse(readFile(path)).get<Receipt>();
    } catch (nlohmann::json::exception const&) {
        return {};
    }
}

}

Cache::Cache(std::string folder)
    : m_folder(std::move(folder))
{
}

std::optional<Receipt> Cache::find(std::string const& fingerprint) const
{
    auto receipt = readReceipt(pathOf("receipts", fingerprint));
    if (!receipt || !holdsEach(receipt->files) || !holdsEach(receipt->notes))
        return {};
    return receipt;
}

Receipt Cache::store(std::string const& fingerprint, Products const& products) const
{
    Receipt receipt{storeEach(products.files), storeEach(products.notes)};
    writeFile(pathOf("receipts", fingerprint), nlohmann::json(receipt).dump());
    return receipt;
}

Bytes Cache::load(std::string const& digest) const
{
    return readFile(pathOf("objects", digest));
}

std::string Cache::pathOf(std::string_view shelf, std::string const& name) const
{
    return fmt::format("{}/{}/{}/{}", m_folder, shelf, name.substr(0, 2), name);
}

bool Cache::holdsEach(std::map<std::string, std::string> const& digests) const
{
    return std::ranges::all_of(
        digests, [&](auto const& entry) { return holds(pathOf("objects", entry.second), entry.second); });
}

std::map<std::string, std::string> Cache::storeEach(std::map<std::string, Bytes> const& products) const
{
    std::map<std::string, std::string> digests;
    for (auto const& [name, bytes] : products) {
        auto const& stored = digests[name] = digest(bytes);
        if (auto const path = pathOf("objects", stored); !holds(path, stored))
            writeFile(path, bytes);
    }
    return digests;
}

}
