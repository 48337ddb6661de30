#pragma once

#include "games/cast/Pet.h"
#include "kit/Backdrops.h"

#include <string>

namespace content::cleaning {

inline constexpr Point parkingPlace{-110, 232};

// Something to wash. It faces left and stands on `parkingPlace`.
struct Vehicle {
    std::string name;
    Art art;
    Backdrop backdrop;
    // A point of the window, or of the free space, where the driver's head is.
    Point cab;
    // The road, rails or runway under it, where the backdrop has none.
    Art ground;
    // How far it rises as it leaves.
    double climb = 0;

    // The area through which the driver is seen.
    Path window() const;
    Clip drivenBy(const Pet&, Mood) const;
};

// Each number gives another, up to 18 and 6.
Vehicle everydayVehicle(int number);
Vehicle aeroplane(int number);

}
