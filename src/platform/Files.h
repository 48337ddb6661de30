#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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
    // The same, and why there are none: std::errc::no_such_file_or_directory for a file that is not there, and
    // std::errc::file_too_large for one of more than `largest` bytes, which is then not read.
    std::optional<std::string> read(std::string_view name, std::error_code& failure,
        std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max()) const;

    // These four log a failure and give false. None of them writes over or removes a file that cannot be read.
    // Makes the folders on the way. Whenever the process dies or the power fails, the file is whole: the old one or
    // the new one.
    bool write(std::string_view name, std::string_view bytes) const;
    // Adds to the end of the file, or makes it. The bytes are added whole or not at all, and a tail that an earlier
    // append left unfinished is cut off first, so a file of lines never joins two.
    bool appendLine(std::string_view name, std::string_view line) const;
    bool rename(std::string_view from, std::string_view to) const;
    // A file, or a folder with all it holds. What is not there counts as removed; a folder that still holds a file
    // which cannot be read stays, with that file.
    bool remove(std::string_view name) const;

    // Removes the drafts that writers which have since died left anywhere in the folder.
    void clearDraftsOfEndedProcesses() const;

private:
    std::string m_path;
};

// Holds the folder for this process alone until destroyed: another process that asks while it is held fails at once.
// The lock goes with the process, however it ends. Both the folder and its place are held, the place through a file
// ".NAME.lock" beside the folder for as long as it is held, so that a folder made again in the place of a deleted one
// is still held.
class FolderLock {
public:
    enum class Outcome { Held, HeldElsewhere, Unavailable };

    // Makes the folder if need be. Unavailable when neither the folder nor its place can be held; Held when one of
    // them can be, and the other is not held elsewhere.
    explicit FolderLock(const Folder&);
    FolderLock(FolderLock&&) noexcept;
    FolderLock& operator=(FolderLock&&) noexcept;
    ~FolderLock();

    Outcome outcome() const { return m_outcome; }
    // Holds the folder that is at the path now in the place of the one held, making it if need be, and keeps the
    // place. The one held is kept unless the new one is held.
    Outcome holdFolderAgain(const Folder&);

private:
    void release();

    std::string m_placePath;
    int m_placeDescriptor = -1;
    int m_descriptor = -1;
    Outcome m_outcome = Outcome::Unavailable;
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
std::optional<std::string> readFile(const std::string& path, std::error_code& failure,
    std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

// The asset tree beside the running executable, or where an installation puts it; the first with its settings, else
// the first that is there. Throws a StartError without one.
std::string findApplicationFolder();
// In the user's XDG data folder.
std::string defaultStorageFolder();

}
