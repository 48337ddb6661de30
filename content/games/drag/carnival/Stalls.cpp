/*
 * Builds one drag game per level, in which wares are dragged onto a fairground stall. The stall
 * picked for the level gives the color, the keeper and the wares. Each ware becomes a spot with a
 * shadow target and a cheering picture for the finale, both at one place, and Attraction makes the
 * scene of them.
 */
#include "games/drag/carnival/Attraction.h"
#include "games/fair/Fairground.h"
#include "vocabulary/Vocabulary.h"

// The shelves of a stall are stocked with sweets or prizes.

namespace content {

using namespace fair;

namespace {

struct Stall {
    Color color;
    std::string keeper;
    Names wares;
};

const std::vector<Stall>& stalls()
{
    static const std::vector<Stall> all{
        {palette::pink, "polar-bear", {"ice-cream", "lollipop", "popcorn"}},
        {palette::orange, "dog", {"teddy-bear", "drum", "rubber-duck", "trophy", "toy-boat"}},
    };
    return all;
}

Game makeGame(Level& level)
{
    constexpr double wareSide = 160;
    constexpr double step = 212;
    constexpr int onShelf = 3;
    const auto stall = level.cycle(stalls());
    const Booth booth{Rect::around({Attraction::middle, -30}, {660, 430}), stall.color};
    const Point shelf{Attraction::middle, -40};
    const Point counter{Attraction::middle, booth.opening.bottom()};
    // Three places on the shelf, then two on the counter at twice the step. A stall can have at
    // most five wares, and needs three because the tile reads wares[2].
    auto feet = row(onShelf, shelf, step);
    for (const auto foot : row(2, counter, 2 * step))
        feet.push_back(foot);

    Attraction attraction{.front = booth.frame(), .color = stall.color};
    const Rider keeper{stall.keeper, palette::sky, 0.48};
    attraction.back.add(booth.wall() + booth.shelf(shelf.y));
    attraction.back.add(keeper.waiting()).at(counter + Point{0, 30});
    std::vector<Art> wares;
    for (const auto& name : stall.wares) {
        const auto ware = picture(name, wareSide);
        // The ware is not in the list yet, so the list's size is the index of its place. Half the
        // height is taken off so that its bottom edge, not its middle, rests there.
        const auto place = feet[wares.size()] - Point{0, ware.height() / 2};
        attraction.spots.push_back({ware, shadowTarget(ware, palette::ink.withAlpha(0.45)), place});
        attraction.finale.add(looping(ware, motion::cheer(22))).at(place);
        wares.push_back(ware);
    }
    // What the child need not bring is there already.
    for (size_t index = wares.size(); index < feet.size(); ++index)
        attraction.back.add(picture(index % 2 ? "cupcake" : "sundae", 130).standingOn(feet[index]));

    auto game = dragGame("DragDrop_Carnival", "fill_the_stall", Backdrop::Fair, stall.wares);
    game.tile = booth.tile({wares[0], wares[2]});
    game.setScene(attraction.scene(level.random));
    return game;
}

}

Recipe fairStalls()
{
    return {"stalls", makeGame};
}

}
