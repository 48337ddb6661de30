#pragma once

#include "platform/Files.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace plinkwood {

class FolderKeeper;

// A named key-value record on the device. A value of another type than the one asked for counts as absent.
class StoredObject {
public:
    // Far above any real record; a larger one would stall the app at every save.
    static constexpr std::uintmax_t largestRecord = 4 * 1024 * 1024;
    // A few damaged copies of one record are kept.
    static constexpr int keptDamagedCopies = 5;

    // A record that does not parse, or is larger than the largest, is set aside under a name of its own, and the
    // object starts empty. One that cannot be read is left as it is, and the object starts empty and never writes.
    StoredObject(Folder, std::string_view name);
    ~StoredObject();

    bool has(std::string_view key) const;
    std::optional<bool> flag(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    // A number without a fraction that fits an int.
    std::optional<int> integer(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    // For lists and maps; a JSON null when absent. Valid until the object next changes.
    const nlohmann::json& json(std::string_view key) const;

    void setFlag(std::string_view key, bool);
    // Not-a-number and the infinities are not kept: the key is then absent.
    void setNumber(std::string_view key, double);
    void setInteger(std::string_view key, int);
    void setText(std::string_view key, std::string_view);
    void setJson(std::string_view key, nlohmann::json);
    void remove(std::string_view key);

    // Removes every key and the stored copy; the object can be used again. A stored copy that is left alone stays.
    void clear();
    // Writes what has changed. A failure is logged, and the next flush tries again. False also while the stored copy
    // is left alone.
    bool flush();

private:
    friend class FolderKeeper;

    // Gives false when the record is still where it was.
    bool setAside();

    Folder m_folder;
    // The storage's hold on the folder, asked before each write; none for an object on its own.
    FolderKeeper* m_keeper = nullptr;
    std::string m_fileName;
    std::unique_ptr<nlohmann::json> m_values;
    bool m_changed = false;
    // What is stored could not be read, or not be moved out of the way: writing would destroy it.
    bool m_leavesStoredCopyAlone = false;
};

// The stored objects. Each is flushed when the storage is destroyed.
class Storage {
public:
    // Holds the folder for as long as it lives: each copy of the app keeps its objects in memory and writes them
    // whole, so two on one folder would undo each other's changes. Throws a StartError when another process holds
    // it; a folder that cannot be held at all is logged and used all the same. When the folder is deleted, or another
    // put in its place, the next write holds the folder found there and writes every object into it, or, when another
    // process holds it, writes nothing more.
    explicit Storage(Folder storageFolder);
    Storage(Storage&&) noexcept;
    Storage& operator=(Storage&&) noexcept;
    ~Storage();

    // Throws the StartError that a storage on the folder would throw now, so that a second copy can stop before it
    // opens a window. Holds nothing afterwards.
    static void checkFolderIsFree(const Folder&);

    // The same object for the same name, for as long as the storage lives.
    StoredObject& open(std::string_view name);
    void flushAll();

private:
    std::unique_ptr<FolderKeeper> m_keeper;
};

}
