#pragma once

#include "runtime/Geometry.h"

#include <string>
#include <vector>

namespace plinkwood {

class Settings;

struct DeviceFacts {
    static constexpr double commonDpi = 96;

    // Contains "Android" or "iOS" on those systems.
    std::string manufacturer = "Linux";
    // The operating system's name and version.
    std::string os = "Linux";
    // Of the window, in real pixels.
    Size pixels;
    double dpi = commonDpi;
    // Tags such as "en-GB", the most wanted first; never empty.
    std::vector<std::string> languages{"en"};

    // Takes over whatever the "device" group of the settings fills in.
    void overrideWith(const Settings&);
};

// The device and the app's place on it. This class itself has no screen, and is the headless back end.
class Device {
public:
    explicit Device(DeviceFacts facts)
        : m_facts(std::move(facts))
    {
    }
    virtual ~Device() = default;

    const DeviceFacts& facts() const { return m_facts; }
    static std::string getAppVersion();

    // Hands freed memory back to the system. The allocator would keep what the largest game so far has needed.
    static void returnSpareMemory();

    // Keeps the screen from dimming.
    virtual void keepAwake() {}
    // Hides the system's bars, where it has any that lie over the app.
    virtual void enterImmersiveMode() {}

    // Once the running turn is over, the host sends DeviceEvent::Exiting and destroys the application.
    void quit() { m_quitting = true; }
    bool isQuitting() const { return m_quitting; }

private:
    DeviceFacts m_facts;
    bool m_quitting = false;
};

}
