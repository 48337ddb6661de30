#pragma once

#include "core/MovieParts.h"

namespace plinkwood {

// The question that the Back key raises on the home screen.
class ExitPopupWithMoreApps {
public:
    // Does nothing while it is loading or open.
    static void show();
    // Closes it without a sound.
    static void destroyOnDeviceBack();
    static MovieParts movieParts();
};

}
