/*
 * Keeps named JSON records in memory and writes each whole to its own file in a folder locked for
 * this process. Storage hands out objects through a FolderKeeper, which owns the lock and the
 * objects. A setter only marks its object as changed; flush writes it, after asking the keeper
 * whether the folder at the path is still the one held. If that folder was replaced, the keeper
 * locks the new one and writes all objects that hold values into it.
 */
#include "platform/Storage.h"

#include "platform/JsonObject.h"
#include "platform/StartError.h"
#include "runtime/Log.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace plinkwood {

using Json = nlohmann::json;

// Holds the folder for a storage, and gives its objects leave to write.
class FolderKeeper {
public:
    explicit FolderKeeper(Folder);
    // The objects point back to their keeper, so it must stay at one address. Moving a Storage
    // moves only the pointer to it.
    FolderKeeper(const FolderKeeper&) = delete;
    // Flushes every object first, while the folder is still held.
    ~FolderKeeper();

    StoredObject& open(std::string_view name);
    void flushAll();
    // False when another process holds the folder at the path now. A folder that is not the one held is held first,
    // and every object written into it.
    bool mayWrite();

private:
    using Identity = std::pair<dev_t, ino_t>;
    static std::optional<Identity> identityOf(const Folder&);

    // Declared before the lock, which is constructed from it.
    Folder m_folder;
    FolderLock m_lock;
    // None when the folder is not held.
    std::optional<Identity> m_identity;
    // Set while mayWrite flushes every object, since each of those flushes calls mayWrite again.
    bool m_rewriting = false;
    // Never reset: once another process has the folder, this keeper refuses every later write.
    bool m_lost = false;
    // The objects are being destroyed, and are no longer all there.
    bool m_closing = false;
    // Destroyed before the lock, so that their last writes are made while the folder is held.
    std::map<std::string, StoredObject, std::less<>> m_objects;
};

StoredObject::StoredObject(Folder folder, std::string_view name)
    : m_folder(std::move(folder))
    , m_fileName(fmt::format("{}.json", name))
    , m_values(std::make_unique<Json>(Json::object()))
{
    std::error_code failure;
    auto bytes = m_folder.read(m_fileName, failure, largestRecord);
    if (failure == std::errc::no_such_file_or_directory)
        return;
    // A file that is too large was found but not taken, so it is treated as damaged below rather
    // than as unreadable.
    if (failure && failure != std::errc::file_too_large) {
        Log::warning("Cannot read the stored object \"{}\", which is left as it is and not written over while this "
                     "copy of the app runs: {}",
            name, failure.message());
        m_leavesStoredCopyAlone = true;
        return;
    }
    try {
        if (failure)
            throw JsonError(fmt::format("larger than {} bytes", largestRecord));
        *m_values = parseJsonObject(*bytes);
    } catch (const JsonError& error) {
        Log::warning("The stored object \"{}\" is damaged and starts empty: {}", name, error.what());
        // If the damaged file could not be moved away, a later flush would overwrite it, so the
        // object then never writes.
        m_leavesStoredCopyAlone = !setAside();
    }
}

bool StoredObject::setAside()
{
    // Past the last name, the newest damaged copy takes the place of the one before.
    std::string copyName;
    // The names tried are ".damaged", then ".damaged.2" up to ".damaged.5". The first free one is
    // used; if none is free, copyName still holds ".damaged.5" when the loop ends.
    for (int copy = 1; copy <= keptDamagedCopies; ++copy) {
        copyName = copy == 1 ? m_fileName + ".damaged" : fmt::format("{}.damaged.{}", m_fileName, copy);
        if (!m_folder.exists(copyName))
            break;
    }
    return m_folder.rename(m_fileName, copyName);
}

StoredObject::~StoredObject()
{
    flush();
}

const Json& StoredObject::json(std::string_view key) const
{
    // Static, because callers get a reference to it.
    static const Json absent;
    auto entry = m_values->find(key);
    return entry == m_values->end() ? absent : *entry;
}

bool StoredObject::has(std::string_view key) const
{
    // A key stored with a JSON null therefore counts as absent.
    return !json(key).is_null();
}

std::optional<bool> StoredObject::flag(std::string_view key) const
{
    const Json& value = json(key);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<double> StoredObject::number(std::string_view key) const
{
    const Json& value = json(key);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<int> StoredObject::integer(std::string_view key) const
{
    auto value = number(key);
    // 3.0 gives 3 and 3.5 gives nothing. The range is checked before the cast, which would be
    // undefined for a value that does not fit.
    if (!value || *value != std::trunc(*value) || std::abs(*value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::string> StoredObject::text(std::string_view key) const
{
    const Json& value = json(key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

void StoredObject::setFlag(std::string_view key, bool value)
{
    setJson(key, value);
}

void StoredObject::setNumber(std::string_view key, double value)
{
    if (std::isfinite(value))
        setJson(key, value);
    else
        remove(key);
}

void StoredObject::setInteger(std::string_view key, int value)
{
    setJson(key, value);
}

void StoredObject::setText(std::string_view key, std::string_view value)
{
    setJson(key, value);
}

void StoredObject::setJson(std::string_view key, Json value)
{
    // Setting an equal value leaves the object unchanged and spares a write at the next flush.
    if (json(key) == value)
        return;
    (*m_values)[key] = std::move(value);
    m_changed = true;
}

void StoredObject::remove(std::string_view key)
{
    if (m_values->erase(key) > 0)
        m_changed = true;
}

void StoredObject::clear()
{
    m_values->clear();
    if (m_leavesStoredCopyAlone)
        return;
    // With the file gone there is nothing left to write. If removal fails, the object stays
    // marked, and the next flush writes an empty record over the old one.
    m_changed = !m_folder.remove(m_fileName);
}

bool StoredObject::flush()
{
    constexpr int indent = 2;
    // The keeper is asked only when there is something to write. Its mayWrite may rewrite all
    // objects, this one included, and clear m_changed, which is why the flag is tested again
    // below.
    if (m_leavesStoredCopyAlone || (m_changed && m_keeper && !m_keeper->mayWrite()))
        return false;
    // Texts from a feed need not be valid UTF-8.
    if (m_changed)
        m_changed = !m_folder.write(m_fileName, m_values->dump(indent, ' ', false, Json::error_handler_t::replace));
    return !m_changed;
}

namespace {

StartError heldElsewhere(const Folder& folder)
{
    return StartError(fmt::format("another copy of Plinkwood is already using the data folder {}", folder.path()));
}

}

void Storage::checkFolderIsFree(const Folder& folder)
{
    if (FolderLock(folder).outcome() == FolderLock::Outcome::HeldElsewhere)
        throw heldElsewhere(folder);
}

std::optional<FolderKeeper::Identity> FolderKeeper::identityOf(const Folder& folder)
{
    struct stat status {};
    if (::stat(folder.path().c_str(), &status) != 0)
        return std::nullopt;
    // Device and inode identify the folder itself, so another one put at the same path is noticed.
    return Identity{status.st_dev, status.st_ino};
}

FolderKeeper::FolderKeeper(Folder storageFolder)
    : m_folder(std::move(storageFolder))
    , m_lock(m_folder)
{
    switch (m_lock.outcome()) {
    case FolderLock::Outcome::HeldElsewhere:
        throw heldElsewhere(m_folder);
    case FolderLock::Outcome::Unavailable:
        // m_identity stays empty in this case, and mayWrite then allows every write without
        // looking at the folder.
        Log::warning("Cannot hold the data folder {} for this copy of the app alone", m_folder.path());
        break;
    case FolderLock::Outcome::Held:
        m_folder.clearDraftsOfEndedProcesses();
        m_identity = identityOf(m_folder);
        break;
    }
}

FolderKeeper::~FolderKeeper()
{
    // This flush may have to rewrite every object, so it runs while the map is whole. The objects
    // flush again in their own destructors, and m_closing then keeps mayWrite from walking a map
    // that is being torn down.
    flushAll();
    m_closing = true;
}

StoredObject& FolderKeeper::open(std::string_view name)
{
    // An object is built, and its file read, only for a new name. Map entries do not move when
    // others are added, so references given out earlier stay valid.
    auto [entry, added] = m_objects.try_emplace(std::string(name), m_folder, name);
    entry->second.m_keeper = this;
    return entry->second;
}

void FolderKeeper::flushAll()
{
    for (auto& [name, object] : m_objects)
        object.flush();
}

bool FolderKeeper::mayWrite()
{
    if (m_lost)
        return false;
    // For a deleted folder identityOf gives nothing, which differs from the held identity and
    // leads on to the locking below.
    if (!m_identity || m_rewriting || m_closing || identityOf(m_folder) == m_identity)
        return true;

    // The folder was deleted, or another put in its place.
    switch (m_lock.holdFolderAgain(m_folder)) {
    case FolderLock::Outcome::HeldElsewhere:
        Log::warning("Another copy of the app holds the data folder {} now, and this copy writes nothing more to it",
            m_folder.path());
        m_lost = true;
        return false;
    case FolderLock::Outcome::Unavailable:
        // The old identity is kept, so the next changed object tries to hold the folder again.
        return true;
    case FolderLock::Outcome::Held:
        break;
    }
    Log::warning(
        "The data folder {} was taken away; all that this copy holds is written into it again", m_folder.path());
    m_identity = identityOf(m_folder);
    m_rewriting = true;
    for (auto& [name, object] : m_objects) {
        // The new folder has none of the records, so even objects already saved are marked for
        // writing. An empty, unchanged one needs no file.
        object.m_changed = object.m_changed || !object.m_values->empty();
        object.flush();
    }
    m_rewriting = false;
    return true;
}

Storage::Storage(Folder storageFolder)
    : m_keeper(std::make_unique<FolderKeeper>(std::move(storageFolder)))
{
}

Storage::Storage(Storage&&) noexcept = default;
Storage& Storage::operator=(Storage&&) noexcept = default;
// Defaulted here because destroying the keeper needs its complete type, which the header only
// declares.
Storage::~Storage() = default;

StoredObject& Storage::open(std::string_view name)
{
    return m_keeper->open(name);
}

void Storage::flushAll()
{
    m_keeper->flushAll();
}

}
