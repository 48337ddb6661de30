#pragma once

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Http.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

namespace plinkwood {

struct Kits;

// All that the app asks of the machine, besides what the runtime does. A host makes it after the runtime and before
// the application, and destroys the three in the opposite order.
struct Platform {
    Files files;
    Settings settings;
    Storage storage;
    std::unique_ptr<Device> device;
    std::unique_ptr<Http> http;
    std::unique_ptr<Links> links;
    std::unique_ptr<Haptics> haptics;
    // The outside services. A host leaves this empty, and the application then uses the local stand-ins.
    std::shared_ptr<Kits> kits;
};

}
