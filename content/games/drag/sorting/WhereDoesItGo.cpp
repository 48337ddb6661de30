#include "games/drag/sorting/IndoorHomes.h"
#include "games/drag/sorting/OutdoorHomes.h"
#include "games/drag/sorting/Sorting.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <algorithm>

// An animal brings a pile of crates, and each thing in them is taken to its home. In the first games its shadow waits
// there.

namespace content {

using namespace homes;

namespace {

// Dwellings that look right side by side.
struct Neighbourhood {
    Backdrop backdrop;
    // The species of who carries the crates.
    const char* porter;
    // These stand on the ground or the floor.
    std::vector<Dwelling (*)()> dwellings;
    // In a room: those that belong on a shelf.
    std::vector<Dwelling (*)()> onShelves;
};

const std::vector<Neighbourhood> neighbourhoods{
    {Backdrop::Meadow, "fox", {kennel, barn, hive, coop, pond}},
    {Backdrop::Bedroom, "koala", {bed, wardrobe, catBasket, bookshelf}, {fishBowl, pencilPot, vase}},
    {Backdrop::BuildingSite, "hippo", {garage, fireStation, railway, hospital, hangar, postbox}},
    {Backdrop::Kitchen, "pig", {fridge, stove, catBasket}, {fruitBowl, cookieJar, vase}},
    {Backdrop::Forest, "panda", {hollowTree, burrow, cave, web, pond, hive}},
    {Backdrop::Bathroom, "polar-bear", {bathtub, washingMachine, toilet}, {toothMug, vase}},
    {Backdrop::Garden, "monkey", {nest, kennel, goal, burrow, postbox, garage}},
};

// The middle of what the crates leave free.
constexpr double sceneMiddle = -82;
constexpr Color sand = rgb(0xf6e5b8);
constexpr Color asphalt = rgb(0xb9b6cb);

Art crateOf(Size size, Color color)
{
    const auto box = Rect::around({}, size);
    const auto nail = sketch::disc(box.at(1, 0) + Point{-9, 9}, 3, color.darker(0.35));
    return block(box.grown(-1), color, 14) + block(box.grown(-11), color.lighter(0.72), 8) + sketch::mirrored(nail);
}

// Only its head and paws show, under a load whose bottom is at the origin.
Clip porter(const Pet& animal)
{
    const auto fur = colorsOf(animal.body).front();
    const auto arms = sketch::mirrored(sketch::stroke("M90 -170 q70 -60 56 -230", fur.darker(0.1), 46));
    constexpr double scale = 0.44;
    Clip clip;
    clip.add(arms).at(-Pet::crown * scale).scaled(scale);
    clip.add(animal.idle()).at(-Pet::crown * scale).scaled(scale);
    return clip.mask(rect({-100, -50, 200, 178}));
}

void addCrates(Sorting& sorting, const Neighbourhood& neighbourhood, int count)
{
    // The lowest crate stays above the line of the Next button.
    constexpr Point bottom{-84, 232};
    const double height = std::min(164.0, 580.0 / count);
    const auto places = column(count, bottom - Point{0, count * height / 2}, height);
    // A little off the middle of the crates, since a tail or an ear would reach off the narrowest stage.
    sorting.panel.add(porter(pet(neighbourhood.porter))).at(bottom - Point{20, 0});
    int index = 0;
    for (const auto place : places)
        sorting.panel.add(crateOf({164, height}, index++ % 2 ? palette::wood : palette::orange.lighter(0.15)))
            .at(place);
    sorting.waiting = {Waiting::On::Card, places, std::min(144.0, height - 14)};
}

struct Plot {
    enum class On { Ground, Shelf };

    Point foot;
    double scale;
    On on = On::Ground;
};

// Three or four stand on both sides of the way, and the nearer ones are clear of the Next button and the edges of the
// narrowest stage.
std::vector<Plot> plotsOutdoors(int count)
{
    if (count == 2)
        return {{{-250, 126}, 1.16}, {{112, 126}, 1.16}};
    if (count == 3)
        return {{{-316, 104}, 1.04}, {{148, 104}, 1.02}, {{sceneMiddle, 330}, 0.98}};
    return {{{-164, 96}, 0.94}, {{162, 96}, 0.94}, {{-328, 332}, 0.88}, {{8, 332}, 0.86}};
}

// Furniture stands in one line, and the small things on shelves along the wall. What stands on the right keeps clear
// of Next, which makes way for the crates.
std::vector<Plot> plotsInRoom(int count)
{
    using enum Plot::On;
    if (count == 2)
        return {{{-256, 226}, 1.44}, {{132, 4}, 1.04, Shelf}};
    if (count == 3)
        return {{{-302, 250}, 1.08}, {{110, 172}, 1.06}, {{sceneMiddle, -134}, 0.72, Shelf}};
    return {{{-314, 270}, 1}, {{-6, 270}, 1}, {{-156, -96}, 0.78, Shelf}, {{186, -96}, 0.78, Shelf}};
}

// Across the stage, with a path up to every door behind it.
Art laneTo(const std::vector<Plot>& plots, Color surface)
{
    const auto lane = smoothCurve({{-816, 250}, {-440, 206}, {0, 222}, {420, 196}, {816, 240}});
    Path paths;
    for (const auto& plot : plots) {
        if (plot.foot.y < 200)
            paths.add(segment(plot.foot + Point{0, 10}, {plot.foot.x + 16, 206}));
    }
    const auto paved = [&](Color color, double width) { return line(lane, color, width) + line(paths, color, width); };
    return paved(surface.darker(0.07), 86) + paved(surface, 76);
}

// The animals that the app draws itself look livelier than their pictures.
Item residentNamed(const std::string& name)
{
    constexpr std::array pets{"bear", "cat", "cow", "dog", "frog", "pig", "rabbit", "sheep"};
    return std::ranges::count(pets, name) ? Item{name, pet(name).art().fitted(200), {}} : itemNamed(name);
}

Art shelfUnder(const Plot& plot)
{
    const double half = 152 * plot.scale;
    const auto bracket = sketch::shape("M-8 0 h16 v44 q-16 -10 -16 -44 z", palette::brown).moved({half * 0.6, 10});
    return (sketch::mirrored(bracket) + raised(roundedRect({-half, -4, 2 * half, 14}, 7), palette::wood))
        .moved(plot.foot);
}

Group homeOf(const Dwelling& dwelling, Item item, const Plot& plot)
{
    const auto [foot, scale, on] = plot;
    const auto& seat = dwelling.seat;
    const auto toGroup = Transform::move(-seat.centre()).then(Transform::scale(scale, scale));
    item.seated = withRim(item.look.fitted(seat.size()).standingOn(seat.at(0.5, 1)).transformed(toGroup), 3);

    const auto shadow = on == Plot::On::Ground ? shadowUnder(dwelling.back + dwelling.front) : Art();
    return {foot + seat.centre() * scale, (shadow + dwelling.back).transformed(toGroup),
        dwelling.front.transformed(toGroup), {item}};
}

Game makeGame(Level& level)
{
    constexpr std::array counts{2, 3, 3, 4, 4};
    const int count = counts[level.ramp(0, counts.size() - 1)];
    const auto& neighbourhood = level.cycle(neighbourhoods);

    Sorting sorting{
        .sorter = Sorter::OneEachFromPanel,
        .filling = level.index % 6 == 3 ? Filling::Copies : Filling::Frames,
        .instruction = "where_does_it_go",
        .backdrop = neighbourhood.backdrop,
    };
    addCrates(sorting, neighbourhood, count);

    const bool isOutdoors = neighbourhood.onShelves.empty();
    const auto plots = isOutdoors ? plotsOutdoors(count) : plotsInRoom(count);
    if (isOutdoors)
        sorting.scenery.add(laneTo(plots, neighbourhood.backdrop == Backdrop::BuildingSite ? asphalt : sand));

    // Each visit to a neighbourhood begins at another house.
    int next = level.lap(neighbourhoods);
    for (const auto& plot : plots) {
        const bool isShelf = plot.on == Plot::On::Shelf;
        const auto& dwellings = isShelf ? neighbourhood.onShelves : neighbourhood.dwellings;
        const auto dwelling = dwellings[next++ % dwellings.size()]();
        if (isShelf)
            sorting.scenery.add(shelfUnder(plot));
        sorting.groups.push_back(homeOf(dwelling, residentNamed(level.random.pick(dwelling.residents)), plot));
        sorting.groups.back().showsShadows = level.lap(neighbourhoods) == 0;
    }
    return sortingGame(sorting, level.random);
}

}

Recipe whereDoesItGo()
{
    return {"homes", makeGame};
}

}
