#pragma once

#include "kit/Art.h"

namespace content::fair {

// Room for one rider, who sits on the origin between `back` and `front`. Those that travel face left.
struct Seat {
    Art back;
    Art front;
};

Art pony(Color);
Seat teacup(Color);
Seat bumperCar(Color);
// It hangs from `cabinHook`.
Seat cabin(Color);
inline constexpr Point cabinHook{0, -150};

// These, and what pulls them, reach down to `trackLevel`.
inline constexpr double trackLevel = 56;
Seat wagon(Color);
Seat caterpillarCar(Color);
Seat boat(Color);
Art locomotive(Color);
Art caterpillarHead(Color);
Art motherDuck(Color);

}
