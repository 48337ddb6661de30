/*
 * Gives Pango a private Fontconfig configuration that holds just the fonts passed to add. Each
 * font's bytes go into a memory file, which Fontconfig reads by path and m_files keeps open.
 * Adding a font drops the Pango context, and context() builds it again when next asked.
 */
#include "runtime/FontMap.h"

#include <pango/pangofc-fontmap.h>
#include <pango/pangoft2.h>
#include <sys/mman.h>
#include <unistd.h>

#include <mutex>

namespace plinkwood {

// Pango opens fonts by path only, so each gets a file that lives in memory.
class FontMap::MemoryFile {
public:
    MemoryFile()
        : m_descriptor(memfd_create("font", MFD_CLOEXEC))
    {
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    // A short write counts as failure, and so does a descriptor of -1 from a failed memfd_create.
    bool fill(std::span<const std::uint8_t> data) const
    {
        return write(m_descriptor, data.data(), data.size()) == std::ssize(data);
    }
    // The path works only in this process and while the descriptor is open.
    std::string path() const { return "/proc/self/fd/" + std::to_string(m_descriptor); }

private:
    int m_descriptor;
};

namespace {

// The result points into the string, which must outlive its use.
const FcChar8* fontconfigString(const std::string& text)
{
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Every Pango font map starts Fontconfig, which reads all the system's fonts unless it already has a configuration.
void keepSystemFontsOut()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Owned<FcConfig, FcConfigDestroy> empty(FcConfigCreate());
        // Fontconfig takes its own reference, so the local one may go.
        FcConfigSetCurrent(empty.get());
    });
}

bool isOpenType(std::span<const std::uint8_t> data)
{
    Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(reinterpret_cast<const char*>(data.data()),
        static_cast<unsigned>(data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // HarfBuzz returns an empty face rather than null for data it cannot read, so the glyph count
    // is what tells.
    return hb_face_get_glyph_count(face.get()) > 0;
}

std::span<FcPattern*> facesOf(FcConfig* config)
{
    const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    return set ? std::span(set->fonts, set->nfont) : std::span<FcPattern*>();
}

}

FontMap::FontMap()
{
    keepSystemFontsOut();
    m_config.reset(FcConfigCreate());
}

// Members go in reverse order: the context, the configuration, and last the files that both may
// still read.
FontMap::~FontMap() = default;

bool FontMap::add(const std::string& family, std::span<const std::uint8_t> openTypeData)
{
    if (m_files.contains(family))
        return true;
    auto file = std::make_unique<MemoryFile>();
    if (!isOpenType(openTypeData) || !file->fill(openTypeData))
        return false;

    // Pango's font map keeps a list of the fonts it has seen, so it must go before the
    // configuration changes.
    m_context.reset();
    const std::size_t facesBefore = facesOf(m_config.get()).size();
    FcConfigAppFontAddFile(m_config.get(), fontconfigString(file->path()));
    // New faces are appended, so those past the old count came from this file, which may hold
    // several.
    const auto newFaces = facesOf(m_config.get()).subspan(facesBefore);
    if (newFaces.empty())
        return false;

    for (FcPattern* face : newFaces) {
        // The font's own names give way to the registered one, by which Pango looks it up and a
        // borrowed glyph is told from the family's own.
        FcPatternDel(face, FC_FAMILY);
        FcPatternDel(face, FC_FAMILYLANG);
        FcPatternAddString(face, FC_FAMILY, fontconfigString(family));
    }
    m_files.emplace(family, std::move(file));
    return true;
}

void FontMap::releaseContext(PangoContext* context)
{
    // A Pango font map lets go of its configuration and its list of fonts only when it is given another.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(pango_context_get_font_map(context)), nullptr);
    g_object_unref(context);
}

PangoContext* FontMap::context()
{
    if (!m_context) {
        // The context holds its own reference to the map, which outlives this local one.
        Owned<PangoFontMap, g_object_unref> map(pango_ft2_font_map_new());
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), m_config.get());
        pango_fc_font_map_set_default_substitute(
            PANGO_FC_FONT_MAP(map.get()),
            [](FcPattern* pattern, gpointer) { FcPatternAddBool(pattern, FC_HINTING, FcFalse); }, nullptr, nullptr);
        m_context.reset(pango_font_map_create_context(map.get()));
        // Rounding to whole pixels at the one shaping size would show as uneven gaps once text is
        // scaled up.
        pango_context_set_round_glyph_positions(m_context.get(), FALSE);
        // Otherwise the process's locale would sway the choice of a fallback font.
        pango_context_set_language(m_context.get(), pango_language_from_string("en"));
    }
    return m_context.get();
}

}
