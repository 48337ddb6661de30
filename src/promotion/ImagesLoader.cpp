/*
 * Decodes a feed's cached icons one after another, each in its own scheduled turn, and wraps each
 * in a container. A failure simply schedules no further turn, so isLoadingDone then stays false.
 */
#include "promotion/ImagesLoader.h"

#include "platform/Image.h"
#include "platform/Platform.h"
#include "runtime/Bitmap.h"
#include "runtime/Container.h"
#include "runtime/Log.h"

namespace plinkwood {

namespace {

// Of all the icons of one feed, which stay in memory for the whole run.
constexpr std::size_t mostPixels = 4096 * 4096;

Ref<Bitmap> readIcon(const std::string& cacheFolder, const MoreAppsEntry& entry)
{
    // The name comes from the feed and becomes part of a path, so a name with separators is
    // refused before anything is read.
    if (!entry.hasPlainName())
        return nullptr;
    auto bytes = thePlatform().files.storage.read(cacheFolder + "/" + entry.name);
    return bytes ? decodeImage(*bytes) : nullptr;
}

}

void ImagesLoader::init(std::string cacheFolder, std::vector<MoreAppsEntry> entries)
{
    m_cacheFolder = std::move(cacheFolder);
    m_entries = std::move(entries);
    // loadIcon takes an entry without checking that there is one, so it must not run for an empty
    // list.
    if (!m_entries.empty())
        m_scope.soon([this] { loadIcon(); });
}

void ImagesLoader::loadIcon()
{
    // Entries load in order without skipping, so the number loaded is also the next position.
    const MoreAppsEntry& entry = m_entries[m_loaded.size()];
    auto image = readIcon(m_cacheFolder, entry);
    if (!image || m_pixelCount + image->pixels().size() > mostPixels) {
        Log::debug("MoreApps :: loadIcon func : catch error");
        return;
    }

    m_pixelCount += image->pixels().size();
    auto icon = make<Container>();
    icon->add(image);
    m_loaded.push_back({entry, icon});
    if (isLoadingDone())
        Log::debug("MoreApps : ImagesLoader :: More Apps Icons Loaded");
    else
        m_scope.soon([this] { loadIcon(); });
}

}
