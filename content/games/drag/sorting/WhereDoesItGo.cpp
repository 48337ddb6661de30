#include "games/drag/sorting/Homes.h"
#include "games/drag/sorting/Sorting.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

// Each thing leaves the panel at the side for its home. In the first games its shadow waits there.

namespace content {

namespace {

/// The middle of what the panel leaves free.
constexpr double sceneMiddle = -82;

void addPanel(Sorting& sorting, int count)
{
    constexpr double width = 160;
    constexpr double hiddenEdge = 50;
    double const step = std::min(146.0, 540.0 / count);
    // The lowest place stays above the line of the Next button.
    Point const centre{-width / 2, std::min(0.0, 228 - count * step / 2)};
    sorting.panel = card({width + hiddenEdge, count * step + 30}, palette::sky.lighter(0.6), palette::sky)
                        .moved(centre + Point{hiddenEdge / 2, 0});
    sorting.waiting = {Waiting::On::Card, column(count, centre + Point{4, 0}, step), step - 10};
}

struct Plot {
    enum class On { Ground, Shelf };

    Point foot;
    double scale;
    On on = On::Ground;
};

/// Three or four stand in two staggered rows, of which the nearer is clear of the Next button.
std::vector<Plot> plotsOutdoors(int count)
{
    if (count == 2)
        return {{{-276, 216}, 1.26}, {{112, 216}, 1.26}};
    if (count == 3)
        return {{{-324, 104}, 0.98}, {{160, 104}, 0.98}, {{sceneMiddle, 338}, 0.98}};
    return {{{-160, 92}, 0.9}, {{176, 92}, 0.9}, {{-338, 340}, 0.88}, {{8, 342}, 0.84}};
}

/// Furniture stands in one line, and the small things on shelves along the wall.
std::vector<Plot> plotsInRoom(int count)
{
    using enum Plot::On;
    if (count == 2)
        return {{{-262, 196}, 1.36}, {{130, 4}, 1, Shelf}};
    if (count == 3)
        return {{{-322, 222}, 0.98}, {{158, 222}, 0.98}, {{sceneMiddle, -92}, 0.78, Shelf}};
    return {{{-300, 222}, 0.96}, {{90, 222}, 0.96}, {{-196, -96}, 0.74, Shelf}, {{150, -96}, 0.74, Shelf}};
}

Art shelfUnder(Plot const& plot)
{
    double const half = 152 * plot.scale;
    auto const bracket = sketch::shape("M-8 0 h16 v44 q-16 -10 -16 -44 z", palette::brown).moved({half * 0.6, 10});
    return (sketch::mirrored(bracket) + raised(roundedRect({-half, -4, 2 * half, 14}, 7), palette::wood))
        .moved(plot.foot);
}

Group homeOf(Dwelling const& dwelling, Item item, Plot const& plot)
{
    auto const [foot, scale, on] = plot;
    auto const& seat = dwelling.seat;
    auto const toGroup = Transform::move(-seat.centre()).then(Transform::scale(scale, scale));
    item.seated = withRim(item.look.fitted(seat.size()).standingOn(seat.at(0.5, 1)).transformed(toGroup), 3);

    auto const shadow = on == Plot::On::Ground ? shadowUnder(dwelling.back + dwelling.front) : Art();
    return {foot + seat.centre() * scale, (shadow + dwelling.back).transformed(toGroup),
        dwelling.front.transformed(toGroup), {item}};
}

Game makeGame(Level& level)
{
    constexpr std::array counts{2, 3, 3, 4, 4};
    int const count = counts[level.ramp(0, counts.size() - 1)];
    auto const& neighbourhood = level.cycle(neighbourhoods());

    Sorting sorting{
        .sorter = Sorter::OneEachFromPanel,
        .filling = level.index % 6 == 3 ? Filling::Copies : Filling::Frames,
        .instruction = "where_does_it_go",
        .backdrop = neighbourhood.backdrop,
    };
    addPanel(sorting, count);

    // Each visit to a neighbourhood begins at another house.
    int next = level.lap(neighbourhoods());
    for (auto const& plot : neighbourhood.onShelves.empty() ? plotsOutdoors(count) : plotsInRoom(count)) {
        bool const isShelf = plot.on == Plot::On::Shelf;
        auto const& dwellings = isShelf ? neighbourhood.onShelves : neighbourhood.dwellings;
        auto const& dwelling = dwellings[next++ % dwellings.size()];
        if (isShelf)
            sorting.scenery += shelfUnder(plot);
        sorting.groups.push_back(homeOf(dwelling, itemNamed(level.random.pick(dwelling.residents)), plot));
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
