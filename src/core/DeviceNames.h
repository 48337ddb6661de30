#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinkwood {

// The name under which a model such as "iPad4,5" is sold; the identifier itself when it is not known.
std::string iOSDeviceName(std::string_view modelIdentifier);

struct IOSDevice {
    std::string deviceType;
    std::string osVersion;
};

// From a description of the operating system such as "iPhone OS 17.4 iPad4,5"; none for any other system.
std::optional<IOSDevice> detectDevice(const std::string& operatingSystem);

}
