/*
 * Meets the device, link and haptics interfaces with SDL calls. Facts about the desktop are
 * gathered once, as the Device base is built; the rumble motor is looked for on first demand, and
 * the outcome is kept.
 */
#include "platform/desktop/DesktopDevices.h"

#include "platform/desktop/Window.h"
#include "runtime/Log.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace plinkwood {

namespace {

std::vector<std::string> systemLanguages()
{
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list ends with an entry whose language is null. A locale of en and GB gives "en-GB"; one
    // without a country gives "en".
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        std::string language = locale->language;
        if (language != "C" && language != "POSIX")
            tags.push_back(locale->country ? language + '-' + locale->country : language);
    }
    SDL_free(locales);
    return tags;
}

DeviceFacts gatherFacts(const Window& window, const Settings& settings)
{
    DeviceFacts facts{.pixels = window.pixels(), .dpi = window.dpi().value_or(DeviceFacts::commonDpi)};
    if (utsname system; uname(&system) == 0)
        facts.os = fmt::format("{} {}", system.sysname, system.release);
    if (auto languages = systemLanguages(); !languages.empty())
        facts.languages = std::move(languages);
    // Comes last, so that the settings act on what was gathered and are not written over by it.
    facts.overrideWith(settings);
    return facts;
}

SDL_Haptic* openMotor()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* motor = SDL_HapticOpen(index);
        // A failed open gives null, which this call refuses and the close ignores, so the search
        // goes on to the next device.
        if (SDL_HapticRumbleInit(motor) == 0)
            return motor;
        SDL_HapticClose(motor);
    }
    return nullptr;
}

}

DesktopDevice::DesktopDevice(const Window& window, const Settings& settings)
    : Device(gatherFacts(window, settings))
{
}

void DesktopDevice::keepAwake()
{
    SDL_DisableScreenSaver();
}

bool DesktopLinks::launch(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::warning("Cannot open a link: {}", SDL_GetError());
    return false;
}

DesktopHaptics::~DesktopHaptics()
{
    if (m_motor && *m_motor)
        SDL_HapticClose(*m_motor);
}

bool DesktopHaptics::isSupported()
{
    // An empty optional means not yet looked; one that holds null means looked in vain, which
    // keeps later calls from searching again.
    if (!m_motor)
        m_motor = openMotor();
    return *m_motor != nullptr;
}

void DesktopHaptics::vibrate(Kind kind)
{
    constexpr float impactStrength = 0.5f;
    constexpr float lightStrength = 0.25f;
    constexpr Uint32 lengthMs = 20;

    if (isSupported())
        SDL_HapticRumblePlay(*m_motor, kind == Kind::Impact ? impactStrength : lightStrength, lengthMs);
}

}
