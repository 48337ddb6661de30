/*
 * Mirrors the application's asset folder as real directories full of symbolic links, so a test can
 * remove or swap a file while the real assets stay untouched.
 */
#include "playtest/FragileAssets.h"

#include <filesystem>

namespace plinkwood {

FragileAssets::FragileAssets()
{
    const std::filesystem::path assets = findApplicationFolder();
    // A directory is visited before its contents, so its twin exists before links go into it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const auto twin = m_folder.path() / entry.path().lexically_relative(assets);
        if (entry.is_directory())
            std::filesystem::create_directory(twin);
        else
            std::filesystem::create_symlink(entry.path(), twin);
    }
}

void FragileAssets::lose(const std::string& path) const
{
    std::filesystem::remove(std::filesystem::path(m_folder.path()) / path);
}

void FragileAssets::replace(const std::string& path, const std::string& bytes) const
{
    // The link goes first, since a write that followed it would land in the real asset.
    lose(path);
    Folder(m_folder.path()).write(path, bytes);
}

SessionOptions FragileAssets::options() const
{
    return {.assetFolder = m_folder.path()};
}

}
