/*
 * Reads every source once, notes its digest and the files it needs, and from these works out a
 * fingerprint for any one source. A header also needs the sources that implement it, so the search
 * goes from an include through to the code behind it. For example, pipeline/HandWritten.cpp
 * reaches Job.h, then Files.h and so Files.cpp, and an edit to Files.cpp changes its fingerprint.
 */
#include "pipeline/SourceIndex.h"

#include "pipeline/Files.h"

#include <filesystem>

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr auto packageLock = "package-lock.json";
constexpr auto movieSchema = "../format/movie.fbs";

// Includes in angle brackets are not followed.
std::vector<std::string> quotedIncludes(const std::string& text)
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
        const auto& path = entry->path();
        if (path.filename() == "node_modules")
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            read(path.lexically_relative(m_folder));
    }
    // Read by itself, as it lies outside the folder just walked.
    read(movieSchema);
    // Waits until all files are read, because a header may turn up after its source.
    for (const auto& [path, file] : m_files) {
        if (path.ends_with(".cpp"))
            attachToHeaders(path);
    }
}

void SourceIndex::read(const std::string& path)
{
    const auto fullPath = m_folder + "/" + path;
    auto text = readFile(fullPath);
    m_files[path].needs = quotedIncludes(text);

    // A source edited since the link is not what runs now, so what is made now must not be filed under its text.
    const auto linked = fs::last_write_time("/proc/self/exe");
    if (path != packageLock && fs::last_write_time(fullPath) > linked)
        text += std::to_string(linked.time_since_epoch().count());
    m_files[path].digest = digest(text);
}

void SourceIndex::attachToHeaders(const std::string& path)
{
    if (auto own = m_files.find(fs::path(path).replace_extension(".h")); own != m_files.end()) {
        own->second.needs.push_back(path);
        return;
    }
    // A source without a header of its own may be doing part of the work of any header beside it that it includes.
    const auto folder = fs::path(path).parent_path();
    for (const auto& included : m_files.at(path).needs) {
        if (auto header = m_files.find(included); header != m_files.end() && fs::path(included).parent_path() == folder)
            header->second.needs.push_back(path);
    }
}

void SourceIndex::collect(const std::string& path, std::set<std::string>& closure) const
{
    const auto file = m_files.find(path);
    // Skips includes that are not in the index, and ends cycles, which are common here: a header
    // needs its source, which includes the header.
    if (file == m_files.end() || !closure.insert(path).second)
        return;
    for (const auto& needed : file->second.needs)
        collect(needed, closure);
}

const std::string& SourceIndex::fingerprint(const std::string& path)
{
    if (!m_files.contains(path))
        throw std::runtime_error("there is no source " + path);
    auto& fingerprint = m_fingerprints[path];
    // Empty means not worked out yet, as a digest is never empty. The map is filled without a
    // lock, so calls must not overlap.
    if (fingerprint.empty()) {
        std::set<std::string> closure;
        collect(path, closure);
        collect(packageLock, closure);
        collect(movieSchema, closure);
        // The set is sorted, so the digests are joined in the same order whichever way the search
        // went.
        std::string digests;
        for (const auto& member : closure)
            digests += m_files.at(member).digest;
        fingerprint = digest(digests);
    }
    return fingerprint;
}

}
