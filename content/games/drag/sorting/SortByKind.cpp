#include "games/drag/sorting/Categories.h"

// Each animal collects things of one kind, which it shows on a sign: fruit for the monkey, tools for the hippo.

namespace content {

namespace {

struct Market {
    Backdrop backdrop;
    // A game with two collectors leaves the last one out.
    std::vector<std::string> categories;
};

const std::vector<Market> markets{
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

constexpr std::array<Amount, 5> amounts{{{2, 2}, {2, 2}, {2, 3}, {3, 2}, {3, 2}}};
// In these the items of a kind are all the same, and are shown on the sign.
constexpr int easyGames = 3;

Game makeGame(Level& level)
{
    const auto [count, each] = amounts[level.ramp(0, amounts.size() - 1)];
    auto market = level.cycle(markets);
    market.categories.resize(count);

    Sorting sorting{
        .sorter = Sorter::PlayingContainers,
        .filling = level.index < easyGames ? Filling::Frames : Filling::Copies,
        .instruction = "sort_by_kind",
        .backdrop = market.backdrop,
        .waiting = onGround(count * each),
    };
    addCollectors(sorting, level.random.shuffled(market.categories), each, level.random);
    return sortingGame(sorting, level.random);
}

}

Recipe sortByKind()
{
    return {"sort_kinds", makeGame};
}

}
