/*
 * Turns a description of the operating system into a device name and a version. detectDevice
 * splits the text into words and hands the model identifier to iOSDeviceName, which looks it up in
 * a table of identifier runs.
 */
#include "core/DeviceNames.h"

#include <sstream>

namespace plinkwood {

namespace {

// A run of identifiers that differ in their last digit.
struct Model {
    // Both ends belong to the run. They must be equally long, because the lookup takes the length
    // from this one alone.
    std::string_view first;
    std::string_view last;
    std::string_view name;
};

constexpr Model models[]{
    {"iPhone1,1", "iPhone1,1", "iPhone 1G"},
    {"iPhone1,2", "iPhone1,2", "iPhone 3G"},
    {"iPhone2,1", "iPhone2,1", "iPhone 3GS"},
    {"iPhone3,1", "iPhone3,3", "iPhone 4"},
    {"iPhone4,1", "iPhone4,1", "iPhone 4S"},
    {"iPhone5,1", "iPhone5,2", "iPhone 5"},
    {"iPhone5,3", "iPhone5,4", "iPhone 5c"},
    {"iPhone6,1", "iPhone6,2", "iPhone 5s"},
    {"iPhone7,2", "iPhone7,2", "iPhone 6"},
    {"iPhone7,1", "iPhone7,1", "iPhone 6 plus"},
    {"iPod1,1", "iPod1,1", "iPod Touch 1G"},
    {"iPod2,1", "iPod2,1", "iPod Touch 2G"},
    {"iPod3,1", "iPod3,1", "iPod Touch 3G"},
    {"iPod4,1", "iPod4,1", "iPod Touch 4G"},
    {"iPod5,1", "iPod5,1", "iPod Touch 5G"},
    {"iPad1,1", "iPad1,1", "iPad"},
    {"iPad2,1", "iPad2,4", "iPad 2"},
    {"iPad2,5", "iPad2,7", "iPad Mini"},
    {"iPad3,1", "iPad3,3", "iPad 3"},
    {"iPad3,4", "iPad3,6", "iPad 4"},
    {"iPad4,1", "iPad4,3", "iPad Air"},
    {"iPad4,4", "iPad4,6", "iPad Mini 2"},
    {"iPad4,7", "iPad4,9", "iPad Mini 3"},
    {"iPad5,3", "iPad5,4", "iPad Air 2"},
    {"i386", "i386", "Simulator"},
    {"x86_64", "x86_64", "Simulator"},
};

}

std::string iOSDeviceName(std::string_view identifier)
{
    for (auto& model : models) {
        // Compares as text, which agrees with the order of the numbers only at equal length.
        // "iPad4,5" lies between "iPad4,4" and "iPad4,6" and gives "iPad Mini 2". Without the test
        // of length, "iPad2,10" would sort between "iPad2,1" and "iPad2,4" and pass for an "iPad
        // 2".
        if (identifier.size() == model.first.size() && identifier >= model.first && identifier <= model.last)
            return std::string(model.name);
    }
    return std::string(identifier);
}

std::optional<IOSDevice> detectDevice(const std::string& operatingSystem)
{
    std::string family, system, version, model;
    // "iPhone OS 17.4 iPad4,5" splits into four words and gives "iPad Mini 2" and "17.4". A text
    // of fewer words leaves the model empty, which the next test turns away.
    std::istringstream(operatingSystem) >> family >> system >> version >> model;
    if (!family.starts_with("iP") || model.empty())
        return {};
    return IOSDevice{iOSDeviceName(model), version};
}

}
