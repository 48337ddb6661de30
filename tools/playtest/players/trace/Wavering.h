#pragma once

#include "playtest/Player.h"

namespace plinkwood {

// Moves the finger as a toddler would: to somewhere near the point.
inline void waverTo(Player& player, Point point)
{
    constexpr double reach = 26;
    double across = player.random().between(-reach, reach);
    double down = player.random().between(-reach, reach);
    player.moveTo(point + Point{across, down});
}

}
