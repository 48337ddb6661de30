#pragma once

#include "core/Singletons.h"
#include "promotion/MoreAppsEntry.h"

#include <vector>

namespace plinkwood {

// Loads a feed's cached icons in order, one a turn. An icon that is missing, is no image or would take too much
// memory stops it for good.
class ImagesLoader {
public:
    // The folder is in the app's storage.
    void init(std::string cacheFolder, std::vector<MoreAppsEntry>);

    // Never true for an empty list.
    bool isLoadingDone() const { return !m_entries.empty() && m_loaded.size() == m_entries.size(); }
    // Grows while the icons load.
    const std::vector<LoadedImage>& loadedImages() const { return m_loaded; }

private:
    void loadIcon();

    Scope m_scope{theRuntime()};
    std::string m_cacheFolder;
    std::vector<MoreAppsEntry> m_entries;
    std::vector<LoadedImage> m_loaded;
    std::size_t m_pixelCount = 0;
};

}
