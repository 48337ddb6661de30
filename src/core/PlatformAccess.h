#pragma once

#include "core/Singletons.h"
#include "platform/Platform.h"
#include "platform/kits/Kits.h"

namespace plinkwood {

// This run's outside services; none of them is missing.
inline Kits& theKits()
{
    struct ThisRun {
        Kits kits = Kits::of(thePlatform());
    };
    return singleton<ThisRun>().kits;
}

inline StoredObject& storedObject(std::string_view name)
{
    return thePlatform().storage.open(name);
}

}
