#pragma once

#include "platform/Files.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace plinkwood {

// A named key-value record on the device. A value of another type than the one asked for counts as absent.
class StoredObject {
public:
    // A record that does not parse is set aside under another name, and the object starts empty.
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

    // Removes every key and the stored copy; the object can be used again.
    void clear();
    // Writes what has changed. A failure is logged, and the next flush tries again.
    bool flush();

private:
    Folder m_folder;
    std::string m_fileName;
    std::unique_ptr<nlohmann::json> m_values;
    bool m_changed = false;
};

// The stored objects. Each is flushed when the storage is destroyed.
class Storage {
public:
    explicit Storage(Folder storageFolder);

    // The same object for the same name, for as long as the storage lives.
    StoredObject& open(std::string_view name);
    void flushAll();

private:
    Folder m_folder;
    std::map<std::string, StoredObject, std::less<>> m_objects;
};

}
