#pragma once

#include "games/cast/Kid.h"

// What the child of "Kid.h" can wear on the head and the face.

namespace content::kid {

Garment chefHat();
Garment hardHat(Color);
Garment fireHelmet();
Garment spaceHelmet();
Garment racingHelmet(Color);
Garment peakedCap(Color, const Art& emblem);
Garment cap(Color, const Art& emblem);
// A soft cap without a peak, as nurses and bakers wear.
Garment clothCap(Color, const Art& emblem);
Garment brimmedHat(Color, Color band);
Garment beeVeil();
Garment beret(Color);
Garment topHat(Color, Color band);
Garment bandHat(Color);
Garment pointedHat(Color, Color dots);
Garment pirateHat();
Garment crown();
Garment headMirror();
Garment headband(Color);

Garment glasses(Color);
Garment goggles(Color);
Garment eyeMask(Color);
Garment clownNose();

}
