/*
 * Reads and changes files below a root folder so that an interrupted write leaves no half-written
 * result, and lets one process at a time hold such a folder. Folder turns a name into a path with
 * pathOf() and hands it to the helpers; the calls that change something report through
 * succeeded(). A write fills a draft and renames it over the target, while an append works on the
 * file itself and is cut back if it fails. FolderLock holds up to two flock descriptors, taking
 * the place before the folder. The free functions at the end read files by plain path and choose
 * the asset and data folders.
 */
#include "platform/Files.h"

#include "platform/StartError.h"
#include "runtime/Log.h"

#include <array>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace plinkwood {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileScheme = "file://";
constexpr std::string_view draftEnding = ".draft";

// Has to run before any other call that may set errno. In a return statement it does, because the
// locals' destructors, which may call close(), run afterwards.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// Closes a file descriptor at the end of its scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    // A copy would close the same number twice, and the second close could hit a file opened in
    // between.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

// Why the file cannot be read, if it cannot. A file that cannot be read is never written over nor removed, since it
// may hold what its owner can still mend; a folder is judged by what it holds.
std::error_code whyUnreadable(const fs::path& path)
{
    struct stat status {};
    // A path that lstat cannot look at, such as a missing one, gives no error, so a new file can
    // be written. A link passes too, because renaming over it or removing it acts on the link and
    // not on its target.
    if (lstat(path.c_str(), &status) != 0 || S_ISLNK(status.st_mode) || S_ISDIR(status.st_mode))
        return {};
    // Opening is the test itself. O_NONBLOCK keeps it from waiting on a pipe without a writer, and
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    return file.isOpen() ? std::error_code() : lastError();
}

// Removes all that it can read, and the folders that it empties.
std::error_code removeReadable(const fs::path& path)
{
    std::error_code error;
    // Links are not followed, so a link to a folder is removed as a link and the folder's contents
    // stay. The type is looked at before the error, since a missing path can set both.
    auto status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (error)
        return error;
    if (status.type() == fs::file_type::directory) {
        // Listed in full before anything is removed, since it is unspecified whether a directory
        // iterator notices entries that go while it runs.
        std::vector<fs::path> entries;
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
            entries.push_back(entry->path());
        for (const fs::path& entry : entries) {
            // A failure does not stop the loop. With a, b and c in a folder and b unreadable, a
            // and c go, while b stays; the error kept here then spares the folder and, through the
            // recursion, the folders above it.
            if (auto failure = removeReadable(entry))
                error = failure;
        }
    } else {
        error = whyUnreadable(path);
    }
    if (!error)
        fs::remove(path, error);
    return error;
}

std::error_code writeToDisk(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return lastError();
    // Empty bytes skip fwrite, which would return 0 and look like a failure. fflush has to come
    // before fdatasync, which knows nothing of what still lies in the buffer of the FILE.
    bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) && std::fflush(file) == 0
        && fdatasync(fileno(file)) == 0;
    // Taken before fclose, which may change errno.
    std::error_code error = written ? std::error_code() : lastError();
    std::fclose(file);
    return error;
}

// The draft lies beside its target, because a rename replaces a file in one step only within a
// file system. Process 41 writes "save.json" by way of "save.json.41.draft", a name that
// isDraftOfEndedProcess() takes apart again.
std::error_code replaceFile(const fs::path& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error)
        return error;
    if (auto unreadable = whyUnreadable(path))
        return unreadable;

    // Two copies of the app that share a data folder must not write into one draft.
    std::string draft = fmt::format("{}.{}{}", path.string(), getpid(), draftEnding);
    // The bytes are on the disk before the rename; the other way round, a power cut could leave
    // the final name on an incomplete file.
    error = writeToDisk(draft, bytes);
    if (!error)
        fs::rename(draft, path, error);
    if (error) {
        std::remove(draft.c_str());
        return error;
    }
    // Until the folder itself is on the disk, a power cut may still undo the rename.
    Descriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL means that the file system cannot sync a folder, and counts as success. The new file
    // is already in place here, so another failure says only that the rename may not last.
    if (!folder.isOpen() || (fsync(folder.get()) != 0 && errno != EINVAL))
        return lastError();
    return {};
}

// Where the last whole line of the file ends: its unfinished tail starts there.
std::optional<off_t> endOfLastLine(int descriptor, off_t size)
{
    // Searches backwards, so a long file costs little. With 5000 bytes, 904 to 4999 are read
    // first, then 0 to 903; a newline at 899 gives 900. A result equal to the size means that
    // there is no tail, and 0 that no line is whole.
    constexpr off_t chunk = 4096;
    std::string bytes;
    for (off_t end = size; end > 0;) {
        off_t start = std::max<off_t>(0, end - chunk);
        bytes.resize(end - start);
        if (pread(descriptor, bytes.data(), bytes.size(), start) != std::ssize(bytes))
            return std::nullopt;
        if (auto newline = bytes.rfind('\n'); newline != bytes.npos)
            return start + static_cast<off_t>(newline) + 1;
        end = start;
    }
    return 0;
}

std::error_code appendWhole(const std::string& path, std::string_view line)
{
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error)
        return error;

    constexpr mode_t readableByAll = 0644;
    // Opened for reading too, because endOfLastLine() reads it back. O_APPEND makes each write
    // land at the current end, also after the cut below.
    Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, readableByAll));
    struct stat status {};
    if (!file.isOpen() || fstat(file.get(), &status) != 0)
        return lastError();

    auto whole = endOfLastLine(file.get(), status.st_size);
    if (!whole || (*whole < status.st_size && ftruncate(file.get(), *whole) != 0))
        return lastError();

    for (std::string_view rest = line; !rest.empty();) {
        // A write may take only some of the bytes; the loop offers the rest again.
        ssize_t written = ::write(file.get(), rest.data(), rest.size());
        if (written <= 0) {
            // A write that returns 0 sets no errno, so an error is made up for it.
            error = written < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
            // Cuts back to where this line began, dropping the part already written. Should that
            // fail, the next append finds the part as an unfinished tail and cuts it.
            if (ftruncate(file.get(), *whole) != 0)
                Log::warning("Cannot cut the unfinished line off {}: {}", path, lastError().message());
            return error;
        }
        rest.remove_prefix(written);
    }
    return {};
}

// True only when the process surely does not exist. The whole text must be a positive number:
// "41x" fails because parsing stops at the x, and kill() would take 0 or a negative number for a
// group of processes.
bool isProcessGone(std::string_view processId)
{
    pid_t process = 0;
    auto [end, problem] = std::from_chars(processId.data(), processId.data() + processId.size(), process);
    if (problem != std::errc() || end != processId.data() + processId.size() || process <= 0 || process == getpid())
        return false;
    // Signal 0 sends nothing and only checks. A process of another user fails with EPERM instead,
    // and so counts as running.
    return kill(process, 0) != 0 && errno == ESRCH;
}

// A draft is named after the file it becomes and the process that writes it.
bool isDraftOfEndedProcess(const fs::path& path)
{
    std::string name = path.filename().string();
    if (!name.ends_with(draftEnding))
        return false;
    // From "save.json.41.draft" this leaves "save.json.41", and the part after the last dot, "41",
    // is the process.
    name.resize(name.size() - draftEnding.size());
    auto dot = name.rfind('.');
    return dot != name.npos && isProcessGone(std::string_view(name).substr(dot + 1));
}

bool succeeded(std::error_code error, std::string_view action, std::string_view name, std::string_view folder)
{
    if (error)
        Log::warning("Cannot {} \"{}\" in {}: {}", action, name, folder, error.message());
    return !error;
}

bool isThere(const std::string& path)
{
    // An error, such as a folder on the way that may not be searched, counts as not there.
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}

Folder::Folder(const std::string& path)
    : m_path(fs::absolute(path).lexically_normal())
{
    // lexically_normal() keeps the last slash of "/data/", and the filename() of such a path is
    // empty. The lone "/" of the root has to stay.
    if (m_path.size() > 1 && m_path.ends_with('/'))
        m_path.pop_back();
}

std::string Folder::pathOf(std::string_view name) const
{
    // Normalizing moves any ".." that is left to the front, so looking at the first part is
    // enough: "/a/../b" becomes "b", while "../b" is refused. "a/.." becomes ".", the folder
    // itself, and is refused too. A null character would end the path early in the C calls.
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

bool Folder::appendLine(std::string_view name, std::string_view line) const
{
    std::string path = pathOf(name);
    // The newline is what marks a line as whole; endOfLastLine() takes anything after the last one
    // for a tail.
    std::string bytes = fmt::format("{}\n", line);
    auto error = path.empty() ? std::make_error_code(std::errc::invalid_argument) : appendWhole(path, bytes);
    return succeeded(error, "add to", name, m_path);
}

bool Folder::rename(std::string_view from, std::string_view to) const
{
    // The rename replaces a file already at the new name, so that file must be readable; a missing
    // one passes.
    std::error_code error = whyUnreadable(pathOf(to));
    if (!error)
        fs::rename(pathOf(from), pathOf(to), error);
    return succeeded(error, "rename", from, m_path);
}

bool Folder::remove(std::string_view name) const
{
    std::string path = pathOf(name);
    // An empty path must not reach removeReadable(), which would find nothing there and report
    // success.
    auto error = path.empty() ? std::make_error_code(std::errc::invalid_argument) : removeReadable(path);
    return succeeded(error, "remove", name, m_path);
}

void Folder::clearDraftsOfEndedProcesses() const
{
    std::error_code error;
    for (fs::recursive_directory_iterator entry(m_path, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        // Drafts of this process and of others still running stay, since they may be in the middle
        // of a write.
        if (entry->is_regular_file(ignored) && isDraftOfEndedProcess(entry->path())
            && fs::remove(entry->path(), ignored))
            Log::debug("Removed the draft {}, whose writer has ended", entry->path().string());
    }
}

namespace {

// ByAnother means that the lock is held through another open of the file; Not stands for every
// other failure.
enum class Taken { Yes, ByAnother, Not };

// An exclusive lock on the open file, which is closed unless it is taken.
Taken takeLock(int descriptor, int& holder)
{
    // A flock belongs to the open file and not to the descriptor's number, so it lives on in the
    // duplicate given to holder when this one is closed.
    Descriptor opened(descriptor);
    if (!opened.isOpen())
        return Taken::Not;
    if (flock(opened.get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Taken::ByAnother : Taken::Not;
    // Not handed on to the programs that the app starts, which might outlive it.
    holder = fcntl(opened.get(), F_DUPFD_CLOEXEC, 0);
    return holder >= 0 ? Taken::Yes : Taken::Not;
}

// The file that stands for the folder's place is removed when it is let go, so a lock taken on it after that holds
// nothing, and is given up for one on the file that is at the path now.
Taken takePlace(const std::string& path, int& holder)
{
    constexpr mode_t readableByAll = 0644;
    constexpr int attempts = 5;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Taken taken = takeLock(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, readableByAll), holder);
        if (taken != Taken::Yes)
            return taken;
        struct stat held {};
        struct stat there {};
        // Device and inode tell whether the locked file is still the one at the path. Say A holds
        // inode 7 and B has opened it; A unlinks and closes it, and C makes inode 8 there. B may
        // then lock 7, but sees 8 at the path, closes 7 and tries again.
        if (fstat(holder, &held) == 0 && ::stat(path.c_str(), &there) == 0 && held.st_dev == there.st_dev
            && held.st_ino == there.st_ino)
            return Taken::Yes;
        ::close(std::exchange(holder, -1));
    }
    // Others keep taking it and letting it go.
    return Taken::ByAnother;
}

// The file that stands for the folder's path. It lies beside the folder, so that it outlives the folder's deletion.
std::string placeLockPath(const std::string& folder)
{
    std::error_code ignored;
    // Links are resolved so that two paths to one folder share a lock file: "/data/game" gives
    // "/data/.game.lock". If that fails, the path is used as given. The root has no name, and so
    // gets no lock file.
    fs::path real = fs::weakly_canonical(folder, ignored);
    if (real.empty())
        real = folder;
    std::string name = real.filename().string();
    return name.empty() ? std::string() : (real.parent_path() / fmt::format(".{}.lock", name)).string();
}

}

FolderLock::FolderLock(const Folder& folder)
{
    std::error_code ignored;
    fs::create_directories(folder.path(), ignored);

    // The place first: a copy that finds a folder of the same name in the place of a deleted one must not start.
    m_placePath = placeLockPath(folder.path());
    Taken place = m_placePath.empty() ? Taken::Not : takePlace(m_placePath, m_placeDescriptor);
    if (place == Taken::Not)
        Log::debug("Cannot hold the place of the data folder {} through {}", folder.path(), m_placePath);
    // Left alone when another process has the place, since the outcome is settled by then.
    Taken itself = place == Taken::ByAnother
        ? Taken::Not
        : takeLock(::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), m_descriptor);

    // One refusal by another process outweighs a lock that was taken: with the place taken but the
    // folder held by another, the outcome is HeldElsewhere, and release() below gives the place
    // up.
    if (place == Taken::ByAnother || itself == Taken::ByAnother)
        m_outcome = Outcome::HeldElsewhere;
    else if (place == Taken::Yes || itself == Taken::Yes)
        m_outcome = Outcome::Held;
    if (m_outcome != Outcome::Held)
        release();
}

FolderLock::Outcome FolderLock::holdFolderAgain(const Folder& folder)
{
    std::error_code ignored;
    fs::create_directories(folder.path(), ignored);
    // The new lock goes into a variable of its own, so that a failure leaves m_descriptor and its
    // lock untouched. Locks of separate opens conflict even within one process, so calling this
    // while the folder already held is still at the path gives HeldElsewhere.
    int held = -1;
    switch (takeLock(::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), held)) {
    case Taken::ByAnother:
        return Outcome::HeldElsewhere;
    case Taken::Not:
        return Outcome::Unavailable;
    case Taken::Yes:
        break;
    }
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = held;
    return Outcome::Held;
}

// The source is left with -1 in both descriptors, so its destructor neither unlinks the place file
// nor closes what now belongs here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_placePath(std::move(other.m_placePath))
    , m_placeDescriptor(std::exchange(other.m_placeDescriptor, -1))
    , m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_outcome(std::exchange(other.m_outcome, Outcome::Unavailable))
{
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        // The lock held so far goes first; its descriptors would otherwise be overwritten and stay
        // open.
        release();
        m_placePath = std::move(other.m_placePath);
        m_placeDescriptor = std::exchange(other.m_placeDescriptor, -1);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_outcome = std::exchange(other.m_outcome, Outcome::Unavailable);
    }
    return *this;
}

FolderLock::~FolderLock()
{
    release();
}

void FolderLock::release()
{
    // While it is still held, so that no other process holds the file that goes.
    if (m_placeDescriptor >= 0)
        ::unlink(m_placePath.c_str());
    for (int* descriptor : {&m_placeDescriptor, &m_descriptor}) {
        // Each number becomes -1 as it is closed, so a second call, as by the destructor after a
        // constructor that released, does nothing.
        if (*descriptor >= 0)
            ::close(std::exchange(*descriptor, -1));
    }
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

std::optional<std::string> Folder::read(std::string_view name, std::error_code& failure, std::uintmax_t largest) const
{
    return readFile(pathOf(name), failure, largest);
}

std::optional<std::string> readFile(const std::string& path)
{
    std::error_code ignored;
    return readFile(path, ignored);
}

std::optional<std::string> readFile(const std::string& path, std::error_code& failure, std::uintmax_t largest)
{
    // Without O_NONBLOCK a pipe would wait for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file.isOpen() || fstat(file.get(), &status) != 0) {
        failure = lastError();
        return std::nullopt;
    }
    // The type comes from the open descriptor, so it is that of the file read below even if the
    // path changes meanwhile. Pipes and devices are refused, as they may never end.
    if (!S_ISREG(status.st_mode)) {
        failure = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
        return std::nullopt;
    }

    if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        failure = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }

    // The size is only a first guess: the file may change while it is read.
    std::string bytes;
    bytes.reserve(status.st_size);
    std::array<char, 64 * 1024> buffer;
    // Runs until read() gives 0 and not until the first size is reached, so a file that has grown
    // is read to its end.
    for (;;) {
        ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            failure = lastError();
            return std::nullopt;
        }
        if (count == 0)
            break;
        // Checked before the bytes are added, because the file may have passed the limit since
        // fstat.
        if (bytes.size() + count > largest) {
            failure = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
        bytes.append(buffer.data(), count);
    }
    // The caller's variable may still hold an earlier error.
    failure.clear();
    return bytes;
}

std::string findApplicationFolder()
{
    std::error_code ignored;
    fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path candidates[] = {home / "assets", home.parent_path() / "share/plinkwood"};
    // Settings count for more than order: from "/opt/app/bin", an "assets" folder there without
    // settings.json loses to "/opt/app/share/plinkwood" with one.
    for (const fs::path& folder : candidates) {
        if (isThere(folder / "settings.json"))
            return folder;
    }
    // The check at start then names what is missing from it.
    for (const fs::path& folder : candidates) {
        if (fs::is_directory(folder, ignored))
            return folder;
    }
    throw StartError(fmt::format("the assets are missing from {}", (home / "assets").string()));
}

std::string defaultStorageFolder()
{
    // An empty or relative XDG_DATA_HOME is passed over, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "plinkwood";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/plinkwood";
    throw StartError("there is no home folder to keep progress in; name a folder with --data");
}

}
