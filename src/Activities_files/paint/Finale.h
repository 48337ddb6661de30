#pragma once

#include "Activities_files/skeleton/Names.h"

namespace plinkwood {

// Clears away what a finished picture no longer needs, `other`, and plays its closing animation `real`. A scene may
// lack either.
inline void playFinale(Container& scene)
{
    hideChild(scene, "other");
    revealChild(scene, "real");
}

}
