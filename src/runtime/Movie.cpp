/*
 * Decodes a movie once and stamps out copies of it. Each copy gets its own Instantiation, while
 * the decoded data, timelines and fonts are shared, which is what lets copies outlive the Movie.
 */
#include "runtime/Movie.h"

#include "runtime/Instantiation.h"
#include "runtime/RuntimeParts.h"
#include "runtime/SceneError.h"

#include <fmt/core.h>

namespace plinkwood {

Movie::Movie(Runtime& runtime, std::string name, std::span<const std::uint8_t> bytes)
    : m_timelines(runtime.m_parts->timelines)
    , m_fonts(runtime.fonts())
{
    // Stays mutable just long enough to take the name; from then on it is shared as const.
    auto data = std::make_shared<MovieData>(decodeMovie(bytes, *m_fonts));
    data->name = std::move(name);
    m_data = std::move(data);
}

const std::string& Movie::name() const
{
    return m_data->name;
}

Ref<Clip> Movie::makeRoot() const
{
    auto root = std::make_shared<Instantiation>(m_data, m_timelines, m_fonts)->makeRoot(m_data->root);
    // The cast holds because the decoder rejects a movie whose root is not a clip.
    return std::static_pointer_cast<Clip>(root);
}

Ref<Container> Movie::makeSymbol(std::string_view exportName) const
{
    auto entry = m_data->exports.find(exportName);
    if (entry == m_data->exports.end())
        throw SceneError(fmt::format("Movie \"{}\" exports no symbol \"{}\"", name(), exportName));
    return std::make_shared<Instantiation>(m_data, m_timelines, m_fonts)->makeRoot(entry->second);
}

bool Movie::exportsFont(std::string_view exportName) const
{
    return std::ranges::count(m_data->fontExports, exportName) > 0;
}

}
