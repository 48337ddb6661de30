#include "games/drag/sorting/Homes.h"
#include "games/drag/sorting/Sorting.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

// Each thing leaves the panel at the side for its home. In the first games its shadow waits there.

namespace content {

namespace {

/// The middle of what the panel leaves free.
constexpr double sceneMiddle = -82;

Waiting inPanel(int count)
{
    constexpr double width = 156;
    constexpr double hiddenEdge = 50;
    double const step = std::min(160.0, 540.0 / count);
    // The lowest place stays above the line of the Next button.
    Point const centre{-width / 2, std::min(0.0, 232 - count * step / 2)};
    auto const board = card({width + hiddenEdge, count * step + 36}, palette::cream, palette::sun)
                           .moved(centre + Point{hiddenEdge / 2, 0});
    return {board, column(count, centre + Point{4, 0}, step), 120, 0};
}

struct Plots {
    double scale;
    std::vector<Point> feet;
};

/// Four stand in two staggered rows, of which the nearer is clear of the Next button.
Plots plotsFor(int count)
{
    if (count == 2)
        return {1.18, row(2, {sceneMiddle, 200}, 385)};
    if (count == 3)
        return {0.9, {{-335, 130}, {sceneMiddle, 300}, {170, 130}}};
    return {0.8, {{-165, 92}, {185, 92}, {-345, 334}, {10, 338}}};
}

Group homeOf(Dwelling const& dwelling, Item item, Point foot, double scale)
{
    auto const& seat = dwelling.seat;
    auto const toGroup = Transform::move(-seat.centre()).then(Transform::scale(scale, scale));
    item.seated = withRim(item.look.fitted(seat.size()).standingOn(seat.at(0.5, 1)).transformed(toGroup), 3);

    auto const back = (shadowUnder(dwelling.back + dwelling.front) + dwelling.back).transformed(toGroup);

    return {foot + seat.centre() * scale, back, still(dwelling.front.transformed(toGroup)), {item}};
}

Game makeGame(Level& level)
{
    int const count = level.ramp(2, 4);
    auto const& neighbourhood = level.cycle(neighbourhoods());

    Sorting sorting{
        .sorter = Sorter::OneEachFromPanel,
        .filling = level.index % 4 == 3 ? Filling::Copies : Filling::Frames,
        .instruction = "where_does_it_go",
        .backdrop = neighbourhood.backdrop,
        .waiting = inPanel(count),
    };

    // Each visit to a neighbourhood begins at another house.
    auto const& dwellings = neighbourhood.dwellings;
    auto const plots = plotsFor(count);
    int next = level.lap(neighbourhoods()) * 2;
    for (auto const foot : plots.feet) {
        auto const& dwelling = dwellings[next++ % dwellings.size()];
        auto const item = itemNamed(level.random.pick(dwelling.residents));
        sorting.groups.push_back(homeOf(dwelling, item, foot, plots.scale));
        sorting.groups.back().showsShadows = level.index < level.count / 2;
    }
    auto game = sortingGame(sorting, level.random);
    game.tile = sorting.groups.front().full();
    return game;
}

}

Recipe whereDoesItGo()
{
    return {"homes", makeGame};
}

}
