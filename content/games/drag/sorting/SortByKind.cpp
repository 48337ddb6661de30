#include "games/drag/sorting/Categories.h"

// Things go to others of their kind, which each container shows on a sign.

namespace content {

namespace {

struct Contrast {
    Backdrop backdrop;
    /// A game with two containers leaves the last one out.
    std::vector<std::string> categories;
};

std::vector<Contrast> const keptInVessels{
    {Backdrop::Shop, {"fruit", "vegetables", "sweets"}},
    {Backdrop::Playroom, {"toys", "clothes", "fruit"}},
    {Backdrop::Garden, {"flowers", "vegetables", "tools"}},
    {Backdrop::Workshop, {"tools", "toys", "shoes"}},
    {Backdrop::Party, {"sweets", "fruit", "dishes"}},
    {Backdrop::Stage, {"instruments", "balls", "flowers"}},
    {Backdrop::Kitchen, {"dishes", "vegetables", "fruit"}},
    {Backdrop::Bathroom, {"washing", "clothes", "toys"}},
    {Backdrop::Meadow, {"balls", "fruit", "shoes"}},
    {Backdrop::Bedroom, {"clothes", "school", "balls"}},
    {Backdrop::Fair, {"sweets", "instruments", "tools"}},
};

std::vector<Contrast> const foundInPlaces{
    {Backdrop::SunStripes, {"farm", "sea", "road"}},
    {Backdrop::SkyDots, {"road", "air", "water"}},
    {Backdrop::LeafStripes, {"wild", "sea", "birds"}},
    {Backdrop::CoralDots, {"winter", "summer", "space"}},
    {Backdrop::SunRays, {"birds", "bugs", "sea"}},
    {Backdrop::VioletDots, {"water", "road", "space"}},
    {Backdrop::SkyStripes, {"farm", "wild", "sea"}},
    {Backdrop::CoralRays, {"space", "sea", "bugs"}},
};

Waiting waitingFor(int items, Sorter sorter, int index)
{
    if (items > mostOnGround)
        return inBubbles(items);
    if (sorter == Sorter::PlayingPieces)
        return onCards(items);
    return index % 3 == 1 ? inBubbles(items) : onGround(items);
}

Game makeGame(Level& level, Sorter sorter, std::vector<Contrast> const& contrasts)
{
    // Containers, and the items for each.
    constexpr std::array<std::pair<int, int>, 5> steps{{{2, 2}, {2, 2}, {2, 3}, {3, 2}, {3, 2}}};
    int const step = level.ramp(0, steps.size() - 1);
    auto [count, each] = steps[step];
    if (step + 1 == std::ssize(steps) && level.index % 2)
        std::tie(count, each) = std::pair{2, 4};

    // Items that are all the same and are shown on the sign make the easiest games.
    bool const isEasy = level.index < (sorter == Sorter::PlayingPieces ? 1 : 3);
    auto contrast = level.cycle(contrasts);
    contrast.categories.resize(count);
    Sorting sorting{
        .sorter = sorter,
        .filling = isEasy ? Filling::Frames : Filling::Copies,
        .instruction = sorter == Sorter::PlayingPieces ? "sort_by_place" : "sort_by_kind",
        .backdrop = contrast.backdrop,
        .waiting = waitingFor(count * each, sorter, level.index),
    };
    addCategories(sorting, level.random.shuffled(contrast.categories), each, level.random);
    return sortingGame(sorting, level.random);
}

}

Recipe sortByKind()
{
    return {"sort_kinds", [](Level& level) { return makeGame(level, Sorter::PlayingContainers, keptInVessels); }};
}

Recipe sortByPlace()
{
    return {"sort_places", [](Level& level) { return makeGame(level, Sorter::PlayingPieces, foundInPlaces); }};
}

}
