/*
 * Settings override a device fact only when they hold something usable: an empty text or a number
 * of zero or less leaves the fact as it was.
 */
#include "platform/Device.h"

#include "platform/Settings.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace plinkwood {

void DeviceFacts::overrideWith(const Settings& settings)
{
    if (auto value = settings.text("device.manufacturer"); !value.empty())
        manufacturer = value;
    if (auto value = settings.text("device.os"); !value.empty())
        os = value;
    if (double value = settings.number("device.dpi"); value > 0)
        dpi = value;
}

std::string Device::getAppVersion()
{
    return PLINKWOOD_VERSION;
}

void Device::returnSpareMemory()
{
#ifdef __GLIBC__
    // Only glibc has malloc_trim(); with other C libraries the method does nothing.
    malloc_trim(0);
#endif
}

}
