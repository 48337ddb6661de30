/*
 * Draws what the outline games share: the numbered dots, the tile that shows them, a sketch's
 * recolouring and the finale. Dots are numbered from 1, and the scene and the tile take their
 * colours from the same cycle, so a number looks alike in both. The finale layers page, stars,
 * shadow and picture in that order, and hands over from a moving picture to a hopping one.
 */
#include "games/trace/outlines/Figure.h"

#include "games/cast/Postcard.h"
#include "games/trace/outlines/DottedOutline.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>

namespace content {

namespace {

constexpr double dotRadius = 33;

// It rests on frame 1; playing, it throbs inside a spreading halo.
Clip dot(int number)
{
    constexpr int period = 18;
    Clip clip;
    clip.add(fill(circle(dotReach), palette::clear));
    // The halo grows to a radius of about 69, beyond dotReach, so it must not take touches itself.
    clip.add(fill(circle(dotRadius), palette::white))
        .untouchable()
        .play(Motion().to(period, {.scale = 2.1, .alpha = 0}, Ease::Out));
    clip.add(fill(circle({0, 4}, dotRadius), palette::ink.withAlpha(0.2))
            + numberBadge(number, dotColor(number), dotRadius))
        .play(motion::pulse(1.3, period));
    return clip.solid();
}

}

Color dotColor(int number)
{
    // Numbers start at 1; past the end of the palette the colours begin again.
    return palette::rainbow[(number - 1) % palette::rainbow.size()];
}

void addDots(Scene& scene, const std::vector<Point>& places)
{
    for (int number = 1; const auto place : places) {
        scene.add(fmt::format("btn{}", number), dot(number)).at(place).touchTarget();
        ++number;
    }
    // The hand needs two places, so there must be at least two dots.
    scene.hand(places[0], places[1]);
}

Art dottedTile(const Art& picture, const std::vector<Point>& places)
{
    Art tile = picture;
    for (int number = 1; const auto place : places) {
        tile += numberBadge(number, dotColor(number), 50).moved(place);
        ++number;
    }
    return tile;
}

Art inShadesOf(const Art& picture, Color darkest, Color lightest)
{
    // Brightness picks the shade between the two ends, and the picture's own transparency is kept,
    // brought from 0-255 to 0-1.
    return recolored(picture,
        [&](Color color) { return darkest.mixed(lightest, color.brightness()).withAlpha(color.alpha() / 255.0); });
}

Clip comingAlive(const Art& picture, Backdrop home, const Art& page)
{
    constexpr double shrunk = 0.88;
    constexpr int appeared = 7;
    constexpr int settled = 15;
    const auto sticker = withRim(picture, 9);
    const bool landing = hasGround(home) && page.isEmpty();
    // Puts the shrunken picture's lower edge at the feet: with a bottom of 250 it rests 220 above
    // them, at y = 76.
    const auto rest = landing ? figureFeet - Point{0, sticker.bounds().bottom() * shrunk} : figureCentre;
    const auto settling = Motion({.at = figureCentre}).to(settled - appeared, {.at = rest, .scale = shrunk});

    Clip clip;
    if (!page.isEmpty())
        clip.add(page);
    clip.add(shower()).from(appeared);
    if (landing)
        clip.add(groundShadow(sticker.width() * shrunk)).from(settled).at(figureFeet);
    // The move takes 8 frames from frame 7, so it ends on frame 15. The hopping copy takes over on
    // the next frame at the same place and size, and the change doesn't show.
    clip.add(sticker).during(1, settled).play(settling, appeared);
    clip.add(looping(sticker.scaled(shrunk), motion::bounce(40, 13).repeated(2).wait(8))).from(settled + 1).at(rest);
    return clip.stopAtEnd();
}

Clip shower()
{
    std::vector<Art> stars;
    for (const auto color : palette::rainbow)
        stars.push_back(withRim(plumpStar(30, color), 4));
    Clip clip;
    clip.add(burst(560, stars, 22, 28)).at(figureCentre);
    clip.add(twinkling({dottedSide, dottedSide}, 8)).at(figureCentre);
    return clip;
}

}
