#include "games/drag/placing/Placing.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Random.h"
#include "kit/Snapshot.h"

#include <algorithm>
#include <fmt/core.h>

namespace content::placing {

double Tray::step() const
{
    return std::min(210.0, 660.0 / count);
}

Art Tray::art() const
{
    return tray({count * step() + 28, 148}).moved(centre);
}

std::vector<Point> Tray::homes() const
{
    return row(count, centre, step());
}

Art Tray::waiting(Art const& piece) const
{
    return padded(packed(piece, room()));
}

Point Tray::gripOn(Art const& placed)
{
    constexpr double margin = 16;
    auto const box = placed.bounds();
    return {box.centre().x, box.top() + std::min(box.height / 2, centre.y - box.bottom() - margin)};
}

Clip Tray::pieceFor(Art const& placed) const
{
    return looks({waiting(placed), withRim(placed, 4).moved(-gripOn(placed))});
}

Art Tray::turnsAbove(std::vector<Point> const& homes)
{
    Art badges;
    int number = 0;
    for (auto const home : homes)
        badges += turnBadge(++number).moved(home - Point{50, 86});
    return badges;
}

Art packed(Art const& piece, Size room)
{
    constexpr double gap = 8;
    constexpr double nearby = 3;
    constexpr double leastLength = 150;
    auto things = islands(grow(coverage(piece), nearby));
    std::ranges::sort(things, {}, [](Path const& thing) { return thing.bounds().left(); });
    auto const isAbove = [](Path const& one, Path const& next) { return next.bounds().left() < one.bounds().right(); };

    Art close = piece;
    if (things.size() > 1 && std::ranges::adjacent_find(things, isAbove) == things.end()) {
        close = {};
        for (auto const& thing : things)
            close += clipped(piece, thing).moved({close.bounds().right() + gap - thing.bounds().left(), 0});
    }
    double const longest = std::max({close.width(), close.height(), leastLength});
    return withRim(close.fitted({std::min(room.width, longest), std::min(room.height, longest)}), 3, rgb(0xc9b084));
}

Art ghostOf(Art const& art)
{
    auto const shape = coverage(art);
    auto const color = colorsOf(art).front();
    Art edges;
    for (auto const& island : islands(grow(shape, -2))) {
        // Dashes around something small would look like teeth or lashes.
        bool const isSmall = area(island) < 80 * 80;
        edges += isSmall ? line(island, color.mixed(palette::ink, 0.35), 2.5)
                         : line(dashed(withoutHoles(island), 11, 11), color.mixed(palette::ink, 0.5), 4);
    }

    Art ghost = fill(shape, (color.brightness() > 0.93 ? palette::grey.lighter(0.55) : palette::white).withAlpha(0.68));
    for (auto const& region : visibleRegions(art))
        ghost += fill(region.path, region.color.withAlpha(0.34));
    return ghost + edges;
}

Clip settling(Art const& art)
{
    return playingOnce(art, motion::dropIn(22, 9));
}

Clip risingHearts()
{
    Clip clip;
    int start = 1;
    for (auto const place : {Point{-50, -20}, Point{45, -35}, Point{0, -60}}) {
        auto const rise = Motion({.alpha = 0}).to(4, {.at = {0, -20}}).to(18, {.at = {0, -110}, .alpha = 0});
        clip.add(withRim(fill(heart(44), palette::coral), 4)).at(place).play(rise, start);
        start += 4;
    }
    return clip.stopAtEnd();
}

Clip confetti()
{
    constexpr int count = 26;
    Random random("confetti");
    Clip clip;
    int index = 0;
    for (auto const place : row(count, {0, -340}, 46)) {
        auto const color = palette::rainbow[index++ % palette::rainbow.size()];
        auto const bit
            = index % 3 == 0 ? plumpStar(15, color) : fill(roundedRect({12, 24}, 4), color).turned(index * 50);
        Point const way{random.real(-60, 60), random.real(480, 680)};
        auto const fall = Motion({.alpha = 0})
                              .to(3, {.at = way * 0.05}, Ease::Linear)
                              .to(38, {.at = way * 0.85}, Ease::Linear)
                              .to(7, {.at = way, .alpha = 0}, Ease::Linear);
        clip.add(bit).at(place).play(fall, random.between(1, 26));
    }
    return clip.stopAtEnd();
}

Clip finaleOf(Clip const& show, int frames)
{
    Clip clip;
    clip.add(snapshot(show)).on(1);
    clip.add(show).from(2);
    clip.add(confetti()).from(2);
    return clip.lasts(frames).stopAtEnd();
}

Clip signalLamp(Color color)
{
    constexpr double radius = 25;
    Clip clip;
    clip.add(fill(circle(radius), color.mixed(palette::ink, 0.72)));
    clip.add(fill(circle(radius + 7), color.withAlpha(0.35)) + fill(circle(radius), color)).from(2);
    return clip.stopAtEnd();
}

Art turnBadge(int number, double radius)
{
    return numberBadge(number, palette::rainbow[(number - 1) * 5 % palette::rainbow.size()], radius);
}

void addPiece(Scene& scene, int number, Point home, Clip looks, std::string_view targetEnding)
{
    scene.add(pieceName(number), std::move(looks)).at(home).touchTarget().apartFrom(pieceName(number, targetEnding));
}

void addFinale(Scene& scene, Clip finale)
{
    scene.add("real", std::move(finale)).hidden().untouchable();
}

std::string pieceName(int number, std::string_view ending)
{
    return fmt::format("o{}{}", number, ending);
}

}
