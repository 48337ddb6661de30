#include "games/Game.h"

// Nothing here calls it. It is included so that a change to the checks or the packing makes every game again.
#include "games/Packing.h"

namespace content {

Recipe::Recipe(std::string name, std::function<Game(Level&)> make, Source source)
    : name(std::move(name))
    , make(std::move(make))
    , source(std::move(source))
{
}

Art collage(const std::vector<Art>& pictures)
{
    constexpr int most = 4;
    constexpr double side = 100;
    const int count = std::min(static_cast<int>(pictures.size()), most);
    Art art;
    auto picture = pictures.begin();
    for (const auto place : grid(count, 2, {}, {side * 1.06, side * 1.06}))
        art += (picture++)->fitted(side).moved(place);
    return art;
}

}
