#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace plinkwood {

class Folder;

// The values of "settings.json". A key inside a group is written with a dot, as in "device.os".
class Settings {
public:
    // This and the overlays throw a StartError for a file that is missing or no JSON object, or for a value of another
    // type than the shipped one.
    explicit Settings(const Folder& applicationFolder);

    void overlayFile(const std::string& path);
    // `source` is what errors call the text.
    void overlay(std::string_view jsonText, std::string_view source);

    // Empty or 0 for a key that is not there.
    std::string text(std::string_view key) const;
    double number(std::string_view key) const;

private:
    std::shared_ptr<const nlohmann::json> m_values;
};

}
