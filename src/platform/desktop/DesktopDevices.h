#pragma once

#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/Links.h"

#include <optional>

struct _SDL_Haptic;

namespace plinkwood {

class Window;

// Immersive mode changes nothing here: no bar lies over a window, and whether it fills the screen is the user's choice.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const Window&, const Settings&);

    void keepAwake() override;
};

class DesktopLinks final : public Links {
public:
    using Links::Links;

private:
    bool launch(const std::string& url) override;
};

// The first device that can rumble, looked for when it is first needed.
class DesktopHaptics final : public Haptics {
public:
    using Haptics::Haptics;
    ~DesktopHaptics() override;

    bool isSupported() override;

private:
    void vibrate(Kind) override;

    std::optional<_SDL_Haptic*> m_motor;
};

}
