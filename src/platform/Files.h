#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinkwood {

// A folder and all below it. Names are relative to it; a leading "/" changes nothing, and a name that would lead out
// of the folder names no file.
class Folder {
public:
    explicit Folder(const std::string& path);

    // Absolute.
    const std::string& path() const { return m_path; }
    // Empty for a name that leads out of the folder.
    std::string pathOf(std::string_view name) const;
    // "file://" and the path as it stands, without percent-encoding.
    std::string urlOf(std::string_view name) const;

    bool exists(std::string_view name) const;
    // The file's bytes; none when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    // These three log a failure and give false.
    // Makes the folders on the way. Whenever the process dies, the file is whole: the old one or the new one.
    bool write(std::string_view name, std::string_view bytes) const;
    bool rename(std::string_view from, std::string_view to) const;
    // A file, or a folder with all it holds. What is not there counts as removed.
    bool remove(std::string_view name) const;

private:
    std::string m_path;
};

// A "location" is a name in the application folder, or the "file://" URL of a file.
struct Files {
    // The asset tree.
    Folder application;
    // The user's data.
    Folder storage;

    std::string pathOf(std::string_view location) const;
    bool exists(std::string_view location) const;
    std::optional<std::string> read(std::string_view location) const;
};

std::optional<std::string> readFile(const std::string& path);

// The asset tree beside the running executable, or where an installation puts it. Throws a StartError without one.
std::string findApplicationFolder();
// In the user's XDG data folder.
std::string defaultStorageFolder();

}
