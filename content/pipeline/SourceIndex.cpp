#include "pipeline/SourceIndex.h"

#include "pipeline/Files.h"

#include <filesystem>

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr auto packageLock = "package-lock.json";
constexpr auto movieSchema = "../format/movie.fbs";

std::vector<std::string> quotedIncludes(std::string const& text)
{
    constexpr std::string_view opening = "#include \"";
    std::vector<std::string> paths;
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        paths.push_back(text.substr(at, text.find('"', at) - at));
    }
    return paths;
}

}

SourceIndex::SourceIndex(std::string folder)
    : m_folder(std::move(folder))
{
    for (fs::recursive_directory_iterator entry(m_folder), end; entry != end; ++entry) {
        auto const& path = entry->path();
        if (path.filename() == "node_modules")
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            read(path.lexically_relative(m_folder));
    }
    read(movieSchema);
    for (auto const& [path, file] : m_files) {
        if (path.ends_with(".cpp"))
            attachToHeaders(path);
    }
}

void SourceIndex::read(std::string const& path)
{
    auto const fullPath = m_folder + "/" + path;
    auto text = readFile(fullPath);
    m_files[path].needs = quotedIncludes(text);

    // A source edited since the link is not what runs now, so what is made now must not be filed under its text.
    auto const linked = fs::last_write_time("/proc/self/exe");
    if (path != packageLock && fs::last_write_time(fullPath) > linked)
        text += std::to_string(linked.time_since_epoch().count());
    m_files[path].digest = digest(text);
}

void SourceIndex::attachToHeaders(std::string const& path)
{
    if (auto own = m_files.find(fs::path(path).replace_extension(".h")); own != m_files.end()) {
        own->second.needs.push_back(path);
        return;
    }
    // A source without a header of its own may be doing part of the work of any header beside it that it includes.
    auto const folder = fs::path(path).parent_path();
    for (auto const& included : m_files.at(path).needs) {
        if (auto header = m_files.find(included); header != m_files.end() && fs::path(included).parent_path() == folder)
            header->second.needs.push_back(path);
    }
}

void SourceIndex::collect(std::string const& path, std::set<std::string>& closure) const
{
    auto const file = m_files.find(path);
    if (file == m_files.end() || !closure.insert(path).second)
        return;
    for (auto const& needed : file->second.needs)
        collect(needed, closure);
}

std::string const& SourceIndex::fingerprint(std::string const& path)
{
    if (!m_files.contains(path))
        throw std::runtime_error("there is no source " + path);
    auto& fingerprint = m_fingerprints[path];
    if (fingerprint.empty()) {
        std::set<std::string> closure;
        collect(path, closure);
        collect(packageLock, closure);
        collect(movieSchema, closure);
        std::string digests;
        for (auto const& member : closure)
            digests += m_files.at(member).digest;
        fingerprint = digest(digests);
    }
    return fingerprint;
}

}
