#include "games/trace/outlines/Figure.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>
#include <stdexcept>

namespace content {

namespace {

constexpr double dotRadius = 33;
constexpr double dotReach = 56;

/// It rests on frame 1; playing, it throbs inside a spreading halo.
Clip dot(int number)
{
    constexpr int period = 18;
    Clip clip;
    clip.add(fill(circle(dotReach), palette::clear));
    clip.add(fill(circle(dotRadius), palette::white))
        .untouchable()
        .play(Motion().to(period, {.scale = 2.1, .alpha = 0}, Ease::Out));
    clip.add(fill(circle({0, 4}, dotRadius), palette::ink.withAlpha(0.2))
            + numberBadge(number, dotColor(number), dotRadius))
        .play(motion::pulse(1.3, period));
    return clip.solid();
}

}

std::vector<Point> dotPlaces(Path const& outline, int count)
{
    auto places = landmarks(outline, count, 2 * dotReach + 8);
    if (std::ssize(places) < count)
        throw std::runtime_error(fmt::format("the outline has no room for {} dots", count));
    return places;
}

Color dotColor(int number)
{
    return palette::rainbow[(number - 1) % palette::rainbow.size()];
}

void addDots(Scene& scene, std::vector<Point> const& places)
{
    for (int number = 1; auto const place : places) {
        scene.add(fmt::format("btn{}", number), dot(number)).at(place).touchTarget();
        ++number;
    }
    scene.hand(places[0], places[1]);
}

Art dottedTile(Art const& picture, std::vector<Point> const& places)
{
    Art tile = picture;
    for (int number = 1; auto const place : places) {
        tile += numberBadge(number, dotColor(number), 50).moved(place);
        ++number;
    }
    return tile;
}

Clip comingAlive(Art const& picture)
{
    constexpr double shrunk = 0.86;
    constexpr int appeared = 7;
    constexpr int settled = 15;
    auto const sticker = withRim(picture, 9);

    Clip clip;
    clip.add(sticker).during(1, settled).play(Motion().to(settled - appeared, {.scale = shrunk}), appeared);
    clip.add(looping(sticker.scaled(shrunk), motion::bounce(40, 13).repeated(2).wait(8))).from(settled + 1);
    clip.add(starBurst(300, 18)).from(appeared);
    clip.add(twinkling(picture.bounds().size(), 8)).from(settled + 1);
    return clip.stopAtEnd();
}

}
