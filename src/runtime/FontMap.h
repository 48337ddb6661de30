#pragma once

#include "runtime/Owned.h"

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace plinkwood {

// What Pango may choose from: fonts that were handed over in memory, and none of the system's.
class FontMap {
public:
    FontMap();
    ~FontMap();

    // Adding a family again changes nothing. False when the data is no font.
    bool add(const std::string& family, std::span<const std::uint8_t> openTypeData);
    int familyCount() const { return static_cast<int>(m_files.size()); }

    // Valid until the next font is added.
    PangoContext* context();

private:
    class MemoryFile;

    static void releaseContext(PangoContext*);

    std::map<std::string, std::unique_ptr<MemoryFile>> m_files;
    Owned<FcConfig, FcConfigDestroy> m_config;
    Owned<PangoContext, releaseContext> m_context;
};

}
