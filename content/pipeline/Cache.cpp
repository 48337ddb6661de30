#include "pipeline/Cache.h"

#include <filesystem>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace content {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, files, notes)

Cache::Cache(std::string folder)
    : m_folder(std::move(folder))
{
}

std::optional<Receipt> Cache::find(std::string const& fingerprint) const
{
    auto const path = pathOf("receipts", fingerprint);
    if (!std::filesystem::exists(path))
        return {};
    auto const receipt = nlohmann::json::parse(readFile(path), nullptr, false);
    if (receipt.is_discarded())
        return {};
    return receipt.get<Receipt>();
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

std::map<std::string, std::string> Cache::storeEach(std::map<std::string, Bytes> const& products) const
{
    std::map<std::string, std::string> digests;
    for (auto const& [name, bytes] : products) {
        auto const path = pathOf("objects", digests[name] = digest(bytes));
        if (!std::filesystem::exists(path))
            writeFile(path, bytes);
    }
    return digests;
}

}
