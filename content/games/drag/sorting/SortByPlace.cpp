#include "games/cast/Postcard.h"
#include "games/cast/ToyTrain.h"
#include "games/drag/sorting/Sorting.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <stdexcept>

// A little train has stopped where two or three lands meet, and each passenger gets off where its own kind lives.

namespace content {

namespace {

using sketch::box;

struct Land {
    Backdrop backdrop;
    // These are there from the start.
    Names natives;
    Names passengers;
};

const Land farm{Backdrop::Farm, {"cow", "pig"}, {"rooster", "horse", "sheep", "goat", "chick", "dog"}};
const Land sea{Backdrop::Sea, {"fish", "octopus"},
    {"whale", "crab", "dolphin", "starfish", "tropical-fish", "jellyfish", "shark"}};
const Land wild{Backdrop::Savanna, {"giraffe", "zebra"}, {"elephant", "hippo", "rhino", "leopard", "monkey"}};
const Land birds{Backdrop::Sky, {"dove", "dove"}, {"parrot", "owl", "crow"}};
const Land bugs{Backdrop::Garden, {"caterpillar", "ant"}, {"ladybug", "snail", "beetle", "grasshopper", "worm"}};
const Land road{Backdrop::Town, {"car", "bus"}, {"bicycle", "truck", "taxi", "fire-engine", "police-car", "ambulance"}};
const Land air{Backdrop::Sky, {"airplane", "hot-air-balloon"}, {"kite", "helicopter", "small-airplane", "parachute"}};
const Land water{Backdrop::Pond, {"sailboat", "canoe"}, {"ship", "speedboat", "toy-boat", "submarine"}};
const Land winter{Backdrop::Snow, {"snowman", "sled"}, {"gloves", "penguin", "scarf", "ice-skate", "ski"}};
const Land summer{
    Backdrop::Beach, {"sandcastle", "parasol"}, {"beach-ball", "sun-hat", "swimsuit", "flip-flop", "crab"}};
const Land space{Backdrop::Space, {"planet", "star"}, {"moon", "rocket", "flying-saucer", "satellite", "comet"}};

// A game with two lands leaves the last one out.
const std::vector<std::vector<Land>> journeys{{farm, sea, road}, {road, air, water}, {wild, sea, birds},
    {winter, summer, space}, {birds, bugs, sea}, {water, road, space}, {farm, wild, sea}, {space, sea, bugs}};

constexpr std::array<Amount, 5> amounts{{{2, 2}, {2, 2}, {2, 3}, {3, 2}, {3, 2}}};
constexpr std::array drivers{"bear", "panda", "fox", "cat", "koala"};

constexpr double top = -stageHeight / 2;
constexpr double embankmentTop = 204;
constexpr double railLine = 346;

// The backdrop above the embankment, from `left` to `right`, in one piece. It is flipped and its right end kept, so
// that its landmark, such as the barn, is seen on the narrowest stage.
Art viewOf(Backdrop place, double left, double right)
{
    constexpr double scale = (embankmentTop - top) / backdropHeight;
    const auto view = backdrop(place, screenBackdropWidth).scaled(scale).flipped();
    if (view.width() < right - left)
        throw std::runtime_error("a land is wider than its backdrop");
    return clipped(view.moved({right - view.width() / 2, (top + embankmentTop) / 2}),
        rect({left, top, right - left, embankmentTop - top}));
}

// The outer plots go on to the ends of the widest stage.
Rect reachOf(const Rect& plot)
{
    constexpr double beyond = (widestStage - narrowestStage) / 2;
    const double middle = plot.centre().x;
    return plot.united(plot.moved({middle < 0 ? -beyond : middle > 0 ? beyond : 0, 0}));
}

// The lands on the right are mirror images, so that they too reach out to the widest stage.
Art landscapeOf(Backdrop place, const Rect& plot)
{
    if (plot.centre().x > 0)
        return landscapeOf(place, plot.moved({-2 * plot.centre().x, 0})).flipped();
    return viewOf(place, reachOf(plot).left(), plot.right());
}

Art embankment()
{
    const Rect bank{-widestStage / 2, embankmentTop, widestStage, -top - embankmentTop};
    return box(bank, rgb(0xf7e6bd)) + box({bank.x, bank.y - 4, bank.width, 10}, palette::white) + rails(railLine);
}

Clip train(const Waiting& waiting, const Level& level)
{
    const double length = waiting.places[1].x - waiting.places[0].x;
    Art wagons;
    int index = level.index;
    for (const auto place : waiting.places) {
        const auto color = palette::rainbow[++index % palette::rainbow.size()];
        const auto wagon = box({-length / 2 - 4, -24, 16, 6}, palette::ink)
            + box({5 - length / 2, -34, length - 10, 22}, color, 8)
            + sketch::mirrored(toyWheel(13, color).moved({length * 0.26, -13}));
        wagons += wagon.moved({place.x, railLine});
    }
    Clip clip;
    clip.add(wagons);
    clip.add(toyEngine(pet(level.cycle(drivers)), level.cycle(palette::rainbow)))
        .at(waiting.places[0].x - length / 2, railLine)
        .scaled(0.42);
    return clip;
}

Host nativesOf(const Land& land, double width)
{
    const bool floats = !hasGround(land.backdrop);
    Host natives;
    int index = 0;
    // Those that fly stay low enough to keep clear of Back at 4:3.
    for (const auto feet : row(2, {0, floats ? -20 : land.backdrop == Backdrop::Town ? 124 : 84}, width * 0.42)) {
        const auto native = picture(land.natives[index], 116, index == 0 ? Facing::Right : Facing::Left);
        const auto art = standingIn(land.backdrop, native, feet - Point{0, floats ? 40 * index : 0});
        natives.waiting.add(floats ? idling(art, index) : looping(art, motion::bounce(12).delayed(40 + 23 * index)));
        natives.rejoicing.add(looping(art, motion::bounce(30).wait(2 + 3 * index++)));
    }
    return natives;
}

Group groupIn(const Land& land, const Rect& plot, Items items)
{
    const int count = static_cast<int>(items.size());
    const double step = std::min(210.0, (plot.width - 16) / count);
    // A land takes its passengers wherever it is seen, also beyond the narrowest stage.
    Art ground = fill(rect(reachOf(plot).moved(-plot.centre())), palette::clear);
    // On the ground they stand in front of the natives, and no taller than the room below their feet.
    const double tallest = hasGround(land.backdrop) ? 148 : 176;
    auto item = items.begin();
    for (const auto feet : row(count, {0, hasGround(land.backdrop) ? 232 : 180}, step)) {
        item->seated = standingIn(land.backdrop, item->look.fitted(std::min(step - 8, tallest)), feet);
        if (land.backdrop == Backdrop::Sky)
            ground += silhouette(picture("cloud", step * 0.9).scaled(1, 0.6), palette::white).moved(feet);
        ++item;
    }
    return {.place = plot.centre(), .back = ground, .items = items, .host = nativesOf(land, plot.width)};
}

Art tileOf(const std::vector<Land>& lands, const std::vector<Group>& groups)
{
    constexpr Size size{160, 190};
    Art tile;
    for (const int index : {0, 1}) {
        const auto ground = colorsOf(scenery(lands[index].backdrop, size)).front();
        const auto shown = card(size, ground) + groups[index].items[0].look.fitted(124);
        tile += shown.turned(index * 14 - 7).moved({index * 150, 0});
    }
    return tile;
}

Game makeGame(Level& level)
{
    const auto [count, each] = amounts[level.ramp(0, amounts.size() - 1)];
    auto lands = level.cycle(journeys);
    lands.resize(count);
    lands = level.random.shuffled(lands);

    Sorting sorting{
        .sorter = Sorter::PlayingPieces,
        .filling = level.index == 0 ? Filling::Frames : Filling::Copies,
        .instruction = "sort_by_place",
        .backdrop = std::nullopt,
        .waiting = onWagons(count * each),
    };
    const double width = narrowestStage / count;
    Art landscape;
    Art borders;
    auto land = lands.begin();
    for (const auto middle : row(count, {0, -70}, width)) {
        const auto plot = Rect::around(middle, {width, 480});
        const auto names = sorting.filling == Filling::Frames ? Names(each, land->natives.front())
                                                              : level.random.sample(land->passengers, each);
        landscape += landscapeOf(land->backdrop, plot);
        if (land != lands.begin())
            borders += box({plot.x - 5, top, 10, embankmentTop - top}, palette::white);
        sorting.groups.push_back(groupIn(*land++, plot, itemsNamed(names)));
    }
    sorting.scenery.add(landscape + borders + embankment());
    sorting.scenery.add(train(sorting.waiting, level));

    auto game = sortingGame(sorting, level.random);
    game.tile = tileOf(lands, sorting.groups);
    return game;
}

}

Recipe sortByPlace()
{
    return {"sort_places", makeGame};
}

}
