/*
 * Holds the common pieces of the games in which things are dragged to their places: the tray's
 * layout, the looks of pieces and of their empty places, and the effects at the end. A piece
 * passes through packed() for its waiting look, while its held look keeps the full size around the
 * point from gripOn(). Pieces and targets find each other through the names from pieceName().
 */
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
    // Three pieces stand about 207 apart and five 124, but two stop at 210 instead of spreading to
    // 310.
    return std::min(210.0, 620.0 / count);
}

Art Tray::art() const
{
    return tray({count * step() + 28, 148}).moved(centre);
}

std::vector<Point> Tray::homes() const
{
    return row(count, centre, step());
}

Art Tray::waiting(const Art& piece) const
{
    return padded(packed(piece, room()));
}

Point Tray::gripOn(const Art& placed)
{
    constexpr double margin = 16;
    const auto box = placed.bounds();
    // Lifting the piece at the tray's height puts its top at least 16 below the bottom of its
    // place. A thing from 40 to 200 has its middle 80 down, but 268 - 200 - 16 = 52 is less, so it
    // is held at y = 92.
    return {box.centre().x, box.top() + std::min(box.height / 2, centre.y - box.bottom() - margin)};
}

Clip Tray::pieceFor(const Art& placed) const
{
    // The grip is moved to the origin, so a target that is to match this look must stand at the
    // same point.
    return looks({waiting(placed), withRim(placed, 4).moved(-gripOn(placed))});
}

Art Tray::turnsAbove(const std::vector<Point>& homes)
{
    Art badges;
    int number = 0;
    for (const auto home : homes)
        badges += turnBadge(++number).moved(home - Point{50, 86});
    return badges;
}

Art packed(const Art& piece, Size room)
{
    constexpr double gap = 8;
    constexpr double nearby = 3;
    constexpr double leastLength = 150;
    // Growing the shape first joins bits that nearly touch, so that a small gap does not split one
    // thing in two.
    auto things = islands(grow(coverage(piece), nearby));
    std::ranges::sort(things, {}, [](const Path& thing) { return thing.bounds().left(); });
    // Sorted by their left edges, things overlap sideways somewhere only if two neighbours do, so
    // checking neighbours is enough. In that case the arrangement is kept as it is.
    const auto isAbove = [](const Path& one, const Path& next) { return next.bounds().left() < one.bounds().right(); };

    Art close = piece;
    if (things.size() > 1 && std::ranges::adjacent_find(things, isAbove) == things.end()) {
        close = {};
        for (const auto& thing : things)
            close += clipped(piece, thing).moved({close.bounds().right() + gap - thing.bounds().left(), 0});
    }
    // Limits the box for small pieces: one of 60 by 40 in a room of 196 by 122 is fitted into 150
    // by 122, and not into the whole width.
    const double longest = std::max({close.width(), close.height(), leastLength});
    return withRim(close.fitted({std::min(room.width, longest), std::min(room.height, longest)}), 3, rgb(0xc9b084));
}

Art ghostOf(const Art& art)
{
    const auto shape = coverage(art);
    const auto color = colorsOf(art).front();
    Art edges;
    // Shrunk by 2, so that the edge runs just inside the shape.
    for (const auto& island : islands(grow(shape, -2))) {
        // Dashes around something small would look like teeth or lashes.
        const bool isSmall = area(island) < 80 * 80;
        edges += isSmall ? line(island, color.mixed(palette::ink, 0.35), 2.5)
                         : line(dashed(withoutHoles(island), 11, 11), color.mixed(palette::ink, 0.5), 4);
    }

    // A nearly white thing gets a grey ground, as it would not show on a white one.
    Art ghost = fill(shape, (color.brightness() > 0.93 ? palette::grey.lighter(0.55) : palette::white).withAlpha(0.68));
    for (const auto& region : visibleRegions(art))
        ghost += fill(region.path, region.color.withAlpha(0.34));
    return ghost + edges;
}

Clip settling(const Art& art)
{
    return playingOnce(art, motion::dropIn(22, 9));
}

Clip risingHearts()
{
    Clip clip;
    // The hearts start on frames 1, 5 and 9, and each takes 22 frames.
    int start = 1;
    for (const auto place : {Point{-50, -20}, Point{45, -35}, Point{0, -60}}) {
        const auto rise = Motion({.alpha = 0}).to(4, {.at = {0, -20}}).to(18, {.at = {0, -110}, .alpha = 0});
        clip.add(withRim(fill(heart(44), palette::coral), 4)).at(place).play(rise, start);
        start += 4;
    }
    return clip.stopAtEnd();
}

Clip confetti()
{
    constexpr int count = 26;
    // The fixed seed gives the same fall each time.
    Random random("confetti");
    Clip clip;
    int index = 0;
    for (const auto place : row(count, {0, -340}, 46)) {
        const auto color = palette::rainbow[index++ % palette::rainbow.size()];
        // The index has already moved on by one here, so bits 3, 6, 9 and so on are stars.
        const auto bit
            = index % 3 == 0 ? plumpStar(15, color) : fill(roundedRect({12, 24}, 4), color).turned(index * 50);
        const Point way{random.real(-60, 60), random.real(480, 680)};
        const auto fall = Motion({.alpha = 0})
                              .to(3, {.at = way * 0.05}, Ease::Linear)
                              .to(38, {.at = way * 0.85}, Ease::Linear)
                              .to(7, {.at = way, .alpha = 0}, Ease::Linear);
        // A bit falls for 3 + 38 + 7 = 48 frames, so with the latest start the last is gone by
        // about frame 74.
        clip.add(bit).at(place).play(fall, random.between(1, 26));
    }
    return clip.stopAtEnd();
}

Clip finaleOf(const Clip& show, int frames)
{
    Clip clip;
    // A still picture fills the first frame, while the moving show waits for the second.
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
    // Numbers count from 1, and neighbours lie five colours apart in the rainbow, wrapping at its
    // end.
    return numberBadge(number, palette::rainbow[(number - 1) * 5 % palette::rainbow.size()], radius);
}

void addPiece(Scene& scene, int number, Point home, Clip looks, std::string_view targetEnding)
{
    // The ending must be the one under which the game added its target, since the target is looked
    // up by name.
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
