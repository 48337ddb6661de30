#include "platform/Files.h"

#include "platform/StartError.h"
#include "runtime/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace plinkwood {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileScheme = "file://";

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return lastError();
    bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) && std::fflush(file) == 0
        && fdatasync(fileno(file)) == 0;
    std::error_code error = written ? std::error_code() : lastError();
    std::fclose(file);
    return error;
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error)
        return error;

    // Two copies of the app that share a data folder must not write into one draft.
    std::string draft = fmt::format("{}.{}.draft", path.string(), getpid());
    error = writeToDisk(draft, bytes);
    if (!error)
        fs::rename(draft, path, error);
    if (error)
        std::remove(draft.c_str());
    return error;
}

bool succeeded(std::error_code error, std::string_view action, std::string_view name, std::string_view folder)
{
    if (error)
        Log::warning("Cannot {} \"{}\" in {}: {}", action, name, folder, error.message());
    return !error;
}

bool isThere(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}

Folder::Folder(const std::string& path)
    : m_path(fs::absolute(path).lexically_normal())
{
    if (m_path.size() > 1 && m_path.ends_with('/'))
        m_path.pop_back();
}

std::string Folder::pathOf(std::string_view name) const
{
    fs::path inside = fs::path(name).relative_path().lexically_normal();
    if (inside.empty() || inside == "." || *inside.begin() == ".." || name.find('\0') != name.npos)
        return {};
    return m_path / inside;
}

std::string Folder::urlOf(std::string_view name) const
{
    return std::string(fileScheme) + pathOf(name);
}

bool Folder::exists(std::string_view name) const
{
    return isThere(pathOf(name));
}

std::optional<std::string> Folder::read(std::string_view name) const
{
    return readFile(pathOf(name));
}

bool Folder::write(std::string_view name, std::string_view bytes) const
{
    std::string path = pathOf(name);
    auto error = path.empty() ? std::make_error_code(std::errc::invalid_argument) : replaceFile(path, bytes);
    return succeeded(error, "write", name, m_path);
}

bool Folder::rename(std::string_view from, std::string_view to) const
{
    std::error_code error;
    fs::rename(pathOf(from), pathOf(to), error);
    return succeeded(error, "rename", from, m_path);
}

bool Folder::remove(std::string_view name) const
{
    std::error_code error;
    fs::remove_all(pathOf(name), error);
    return succeeded(error, "remove", name, m_path);
}

std::string Files::pathOf(std::string_view location) const
{
    if (location.starts_with(fileScheme))
        return std::string(location.substr(fileScheme.size()));
    return application.pathOf(location);
}

bool Files::exists(std::string_view location) const
{
    return isThere(pathOf(location));
}

std::optional<std::string> Files::read(std::string_view location) const
{
    return readFile(pathOf(location));
}

std::optional<std::string> readFile(const std::string& path)
{
    std::error_code error;
    auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::string findApplicationFolder()
{
    std::error_code ignored;
    fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& folder : {home / "assets", home.parent_path() / "share/plinkwood"}) {
        if (isThere(folder / "settings.json"))
            return folder;
    }
    throw StartError(fmt::format("the assets are missing from {}", (home / "assets").string()));
}

std::string defaultStorageFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "plinkwood";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/plinkwood";
    throw StartError("there is no home folder to keep progress in; name a folder with --data");
}

}
