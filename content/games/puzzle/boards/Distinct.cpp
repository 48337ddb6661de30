/*
 * Picks things greedily: a candidate is kept if its first colour is far enough from that of each
 * one kept before, until there are enough.
 */
#include "games/puzzle/boards/Distinct.h"

#include "kit/ArtOperations.h"

#include <algorithm>

namespace content::boards {

namespace {

// At a glance a child goes by colour more than by shape.
bool haveLikeColors(const std::string& first, const std::string& second)
{
    constexpr double leastDifference = 0.16;
    return difference(colorsOf(picture(first)).front(), colorsOf(picture(second)).front()) < leastDifference;
}

}

Names distinctThings(const Theme& theme, int count, Random& random)
{
    constexpr int bestKnown = 7;
    auto candidates = theme.things;
    // Only the first seven change places, so the theme must have at least that many. Later things
    // keep their order and serve when these seven yield too few.
    std::ranges::copy(random.shuffled(Names(candidates.begin(), candidates.begin() + bestKnown)), candidates.begin());

    Names chosen;
    for (const auto& name : candidates) {
        if (std::ranges::none_of(chosen, [&](const auto& other) { return haveLikeColors(name, other); }))
            chosen.push_back(name);
        if (std::ssize(chosen) == count)
            return chosen;
    }
    throw std::runtime_error("too many things of the theme " + theme.name + " look alike");
}

}
