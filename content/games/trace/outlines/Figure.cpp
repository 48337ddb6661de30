#include "games/trace/outlines/Figure.h"

#include "games/trace/outlines/DottedOutline.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>

namespace content {

namespace {

constexpr double dotRadius = 33;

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

Art inShadesOf(Art const& picture, Color darkest, Color lightest)
{
    return recolored(picture,
        [&](Color color) { return darkest.mixed(lightest, color.brightness()).withAlpha(color.alpha() / 255.0); });
}

Clip comingAlive(Art const& picture)
{
    constexpr double shrunk = 0.86;
    constexpr int appeared = 7;
    constexpr int settled = 15;
    auto const sticker = withRim(picture, 9);

    std::vector<Art> stars;
    for (auto const color : palette::rainbow)
        stars.push_back(withRim(plumpStar(24, color), 3));

    Clip clip;
    clip.add(burst(460, stars, 22, 22)).from(appeared);
    clip.add(sticker).during(1, settled).play(Motion().to(settled - appeared, {.scale = shrunk}), appeared);
    clip.add(looping(sticker.scaled(shrunk), motion::bounce(40, 13).repeated(2).wait(8))).from(settled + 1);
    clip.add(twinkling(picture.bounds().size(), 8)).from(settled + 1);
    return clip.stopAtEnd();
}

}
