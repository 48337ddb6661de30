/*
 * Changes the colours of art and leaves its shapes alone. The recolored that takes a function does
 * the work for the rest: it copies the layers and passes plain colours and gradient stops through
 * that function. withMainColor, tinted and greyed differ only in the rule they hand it, and put
 * each colour's own alpha back afterwards.
 */
#include "kit/ArtOperations.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr double shadeHueDegrees = 24;
constexpr double greyChroma = 0.12;

// The colour's place on the colour wheel: the angle is its hue, the length how far it is from grey (0 to 1).
Point onWheel(Color color)
{
    // The three directions cancel out when the channels are equal, so greys land at the centre.
    // Pure red has length 1 at 0 degrees, and red with full green length 1 at 60.
    return (polar(color.red(), 0) + polar(color.green(), 120) + polar(color.blue(), 240)) / 255;
}

bool isShadeOf(Color color, Color main)
{
    Point place = onWheel(color);
    Point mainPlace = onWheel(main);
    // Near the centre the angle means nothing, so greys are compared by brightness instead.
    if (mainPlace.length() < greyChroma)
        return place.length() < greyChroma && std::abs(color.brightness() - main.brightness()) < 0.25;
    // The remainder measures the short way round: hues of 350 and 5 degrees are 15 apart, not 345.
    return place.length() >= greyChroma
        && std::abs(std::remainder(place.angle() - mainPlace.angle(), 360)) < shadeHueDegrees;
}

}

Art recolored(const Art& art, const std::function<Color(Color)>& change)
{
    std::vector<Layer> layers = art.layers();
    for (Layer& layer : layers) {
        layer.paint.color = change(layer.paint.color);
        if (!layer.paint.gradient)
            continue;
        for (GradientStop& stop : layer.paint.gradient->stops)
            stop.color = change(stop.color);
    }
    return Art(std::move(layers));
}

Art recolored(const Art& art, Color from, Color to)
{
    return recolored(art, [=](Color color) { return color == from ? to : color; });
}

Art withMainColor(const Art& art, Color to)
{
    std::vector<Color> colors = colorsOf(art);
    if (colors.empty())
        return art;
    // Tyres and outlines may cover more than the paintwork, so a real colour is preferred to a grey.
    auto vivid = std::ranges::find_if(colors, [](Color color) { return onWheel(color).length() > 2 * greyChroma; });
    // Only the first three colours may win as vivid. If none is, the search ends at the list's
    // size, which is never below the limit, so the end is not dereferenced.
    Color main = vivid - colors.begin() < std::min<std::ptrdiff_t>(3, std::ssize(colors)) ? *vivid : colors.front();
    return recolored(art, [=](Color color) {
        if (!isShadeOf(color, main))
            return color;
        // Keeps the shading: a colour 0.2 darker than the main one becomes `to` darkened by 0.3.
        double step = std::clamp(1.5 * (color.brightness() - main.brightness()), -0.4, 0.6);
        return (step > 0 ? to.lighter(step) : to.darker(-step)).withAlpha(color.alpha() / 255.0);
    });
}

Art tinted(const Art& art, Color wash, double amount)
{
    return recolored(art, [=](Color color) { return color.mixed(wash, amount).withAlpha(color.alpha() / 255.0); });
}

Art greyed(const Art& art)
{
    return recolored(
        art, [](Color color) { return rgb(0).lighter(color.brightness()).withAlpha(color.alpha() / 255.0); });
}

}
