/*
 * Builds the levels of two recipes from constant tables and the `Level` at hand, with no state
 * kept between levels. One recipe fills a single vessel and hands it to `gatheringGame`; the other
 * fills a `Sorting` with several bins and hands it to `sortingGame`. In both, the items are tilted
 * after their container is filled and before the game is built from it.
 */
#include "games/cast/Wardrobe.h"
#include "games/drag/sorting/Categories.h"
#include "games/drag/sorting/Gathering.h"

// What lies about is cleared away: all into one container, or each piece of rubbish into its own bin.

namespace content {

namespace {

struct Chore {
    Backdrop backdrop;
    const char* category;
    // Someone who has strayed among the things and is not to be packed away.
    const char* stray = nullptr;
};

// Without a third value `stray` is null, and `makeChore` then passes no strangers.
const std::vector<Chore> chores{
    {Backdrop::Playroom, "toys"},
    {Backdrop::Meadow, "rubbish"},
    {Backdrop::Bedroom, "clothes"},
    {Backdrop::Forest, "leaves"},
    {Backdrop::Kitchen, "dishes"},
    {Backdrop::Garden, "balls", "hedgehog"},
    {Backdrop::Bathroom, "washing"},
    {Backdrop::Beach, "beach", "crab"},
    {Backdrop::Workshop, "tools", "mouse"},
    {Backdrop::Party, "party", "dog"},
    {Backdrop::Stage, "instruments", "cat"},
    {Backdrop::Playroom, "toys", "cat"},
};

kid::Outfit playClothes(int index)
{
    const auto color = [&](int step) { return palette::rainbow[(index + step) % palette::rainbow.size()]; };
    return {kid::stripedShirt(color(0), palette::white), index % 2 ? kid::shorts(color(4)) : kid::dungarees(color(4)),
        kid::shoes(color(2))};
}

// As if they had been dropped.
void tumble(Items& items, Random& random)
{
    // Turns only `look`, the item as it waits. `seated`, which the bins of `sortingGame` draw,
    // keeps its angle.
    for (auto& item : items)
        item.look = item.look.turned(random.real(-28, 28));
}

Game makeChore(Level& level)
{
    const auto& chore = level.cycle(chores);
    const auto& kind = category(chore.category);
    // Three things go without a counter; four or more get one.
    const int count = level.ramp(3, 6);
    const auto strays = chore.stray ? Items{itemNamed(chore.stray)} : Items{};

    auto group = inVessel(signedVessel(kind, {430, 280}), gatheringFoot, itemsOf(kind, count, level.random));
    tumble(group.items, level.random);
    return gatheringGame(
        {
            .instruction = "tidy_up",
            .backdrop = chore.backdrop,
            .group = group,
            .strangers = strays,
            .counter = count > 3 ? std::optional(Point{0, 122}) : std::nullopt,
            .child = kid::number(level.index + 5),
            .outfit = playClothes(level.index),
        },
        level.random);
}

Game makeRecycling(Level& level)
{
    constexpr std::array places{Backdrop::Meadow, Backdrop::Beach, Backdrop::Garden, Backdrop::Fair, Backdrop::Farm};
    constexpr std::array<Amount, 3> amounts{{{2, 2}, {2, 3}, {3, 2}}};
    const std::vector<std::vector<std::string>> mixes{
        {"paper", "scraps", "glass"},
        {"glass", "cans", "paper"},
        {"scraps", "glass", "cans"},
        {"cans", "paper", "scraps"},
    };
    const auto [count, each] = amounts[level.ramp(0, amounts.size() - 1)];
    auto bins = level.cycle(mixes);
    // `bins` is a copy, so cutting it leaves `mixes` whole. Each mix has three names, as many as
    // the largest count in `amounts`; a larger count would add empty names here.
    bins.resize(count);

    // Each piece takes its own place from `waiting`, so there must be as many places as pieces: 2
    // bins of 3 need 6.
    Sorting sorting{
        .filling = level.index == 0 ? Filling::Frames : Filling::Copies,
        .instruction = "sort_rubbish",
        .backdrop = level.cycle(places),
        .waiting = onGround(count * each),
    };
    addCollectors(sorting, bins, each, level.random);
    for (auto& bin : sorting.groups)
        tumble(bin.items, level.random);
    return sortingGame(sorting, level.random);
}

}

Recipe tidyUp()
{
    return {"tidy", makeChore};
}

Recipe recycling()
{
    return {"recycling", makeRecycling};
}

}
