#pragma once

#include "kit/Clip.h"

namespace content::boards::matrix {

inline constexpr auto tutorialPath = "NewActivities_Purchase/SWF/MatrixGame_01 (1).movie";

// The film in which a hand plays the colour grid.
Clip tutorial();

}
