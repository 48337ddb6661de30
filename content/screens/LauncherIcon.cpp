/*
 * Draws the icon once in fixed units and scales the finished art, so that the files of different
 * sizes share one design. The glow and sparkle are clipped to the tile, and the letter lies on
 * top.
 */
#include "screens/LauncherIcon.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Raster.h"
#include "kit/Sketch.h"
#include "screens/Logo.h"

#include <fmt/core.h>

namespace content {

Art launcherIcon(double side)
{
    // The measures below relate to this side; a 48 pixel icon is the same drawing at 0.16.
    constexpr double drawnSide = 300;
    const Path tile = roundedRect(Size{drawnSide, drawnSide}, 60);
    const Art glow = sketch::disc({0, 0}, 128, palette::sky.lighter(0.3));
    const Art letter = logoLetters().front().fitted(236).moved({-4, 0});
    return (fill(tile, palette::sky) + clipped(glow + sparkle(16).moved({96, -98}), tile) + letter)
        .scaled(side / drawnSide);
}

void writeLauncherIcons(const std::string& folder, const std::string& name)
{
    constexpr int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    for (const int side : sizes)
        writePng(launcherIcon(side), fmt::format("{}/{}x{}/apps/{}.png", folder, side, side, name));
}

}
