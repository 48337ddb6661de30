#pragma once

#include "platform/Files.h"

namespace plinkwood {

// Files that a store installs beside the app.
class AssetPackKit {
public:
    virtual ~AssetPackKit() = default;

    // False when the service is not available. It may be started again.
    virtual bool start() { return true; }
    virtual std::optional<std::string> read(std::string_view name) = 0;
};

// The folder "AssetPack" in the asset tree.
class LocalAssetPack final : public AssetPackKit {
public:
    explicit LocalAssetPack(const Folder& applicationFolder)
        : m_folder(applicationFolder.pathOf("AssetPack"))
    {
    }

    std::optional<std::string> read(std::string_view name) override { return m_folder.read(name); }

private:
    Folder m_folder;
};

}
