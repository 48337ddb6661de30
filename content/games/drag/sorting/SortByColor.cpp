/*
 * Builds a colour-sorting game from the level's index and random source. Even levels step through
 * the subjects and paint one picture in several hues, while odd levels step through the settings
 * and draw different things for each hue. Either way the hues are chosen first, then each gets a
 * vessel, items and a face that together form one group. The finished groups go to sortingGame,
 * and the second one is used again for the tile.
 */
#include "games/cast/ToyTrain.h"
#include "games/drag/sorting/Sorting.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// Things go into the smiling container of their colour: in one game the same thing in several colours, in the next
// different things that each have a colour of their own.

namespace content {

namespace {

using enum Hue;

Container wagon(Size size, Color color)
{
    // The wheels take their room out of the given height, so a wagon is as tall as any other
    // vessel. At height 200 the radius is 30: the crate is 170 tall and ends at 70, and the
    // wheels, centred there, end at 100.
    const double radius = size.height * 0.15;
    auto cart = crate({size.width, size.height - radius}, color).moved({0, -radius / 2});
    const Point axle{size.width * 0.33, size.height / 2 - radius};
    cart.front += sketch::mirrored(toyWheel(radius, color).moved(axle));
    return cart;
}

struct Setting {
    Backdrop backdrop;
    MakeVessel vessel;
};

struct Subject {
    const char* name;
    Setting setting;
};

// Used on even levels by half the index, so the 22 subjects last 44 levels before the first
// returns. Each picture has to stay recognisable when its main colour is replaced.
const std::vector<Subject> subjects{
    {"fish", {Backdrop::Beach, bucket}},
    {"car", {Backdrop::Playroom, box}},
    {"t-shirt", {Backdrop::Bedroom, basket}},
    {"balloon", {Backdrop::Party, box}},
    {"ladybug", {Backdrop::Garden, bucket}},
    {"star", {Backdrop::Night, bowl}},
    {"cup", {Backdrop::Kitchen, crate}},
    {"dinosaur", {Backdrop::Jungle, wagon}},
    {"rubber-duck", {Backdrop::Bathroom, bowl}},
    {"gloves", {Backdrop::Snow, basket}},
    {"block", {Backdrop::Playroom, bin}},
    {"heart", {Backdrop::Party, basket}},
    {"egg", {Backdrop::Farm, basket}},
    {"yarn", {Backdrop::Bedroom, bowl}},
    {"starfish", {Backdrop::Beach, bucket}},
    {"puzzle-piece", {Backdrop::Playroom, box}},
    {"umbrella", {Backdrop::Fair, bin}},
    {"teapot", {Backdrop::Shop, crate}},
    {"dress", {Backdrop::Bedroom, bin}},
    {"bell", {Backdrop::Snow, wagon}},
    {"backpack", {Backdrop::Shop, box}},
    {"blossom", {Backdrop::Meadow, basket}},
};

const std::vector<Setting> settings{
    {Backdrop::Meadow, basket},
    {Backdrop::Fair, wagon},
    {Backdrop::Shop, crate},
    {Backdrop::Forest, bucket},
    {Backdrop::Playroom, box},
    {Backdrop::Farm, wagon},
    {Backdrop::Workshop, bin},
};

// Only pictures whose colour nobody would argue about.
const std::map<Hue, Names> thingsOfHue{
    {Red, {"apple", "strawberry", "cherries", "tomato", "ladybug", "crab", "heart", "balloon", "car", "teapot"}},
    {Yellow, {"banana", "lemon", "chick", "rubber-duck", "star", "cheese", "bell", "cup", "moon"}},
    {Green, {"broccoli", "turtle", "cucumber", "clover", "dinosaur", "t-shirt", "peas", "caterpillar", "lettuce"}},
    {Blue, {"fish", "whale", "dolphin", "jeans", "dress", "gem", "raindrop", "yarn", "snowflake"}},
    {Orange, {"orange", "carrot", "pumpkin", "basketball", "starfish", "peach", "comb"}},
    {Purple, {"grapes", "eggplant", "blueberries", "umbrella", "gloves", "yo-yo", "towel"}},
    {Pink, {"pig", "flamingo", "blossom", "soap", "blouse", "tulip", "ballet-shoes"}},
};

bool areEasilyConfused(Hue one, Hue other)
{
    // Each pair must begin with the hue that has the lower enum value, since the arguments are put
    // in that order before the search. A pair written the other way round would never match.
    constexpr std::array<std::pair<Hue, Hue>, 4> pairs{{{Red, Orange}, {Red, Pink}, {Orange, Yellow}, {Purple, Pink}}};
    return std::ranges::count(pairs, std::pair{std::min(one, other), std::max(one, other)});
}

// The first games keep to the four colours that children learn first.
std::vector<Hue> huesOf(Level& level, int count)
{
    std::vector<Hue> known{Red, Yellow, Green, Blue};
    // The division is whole: with 30 levels, 30 / 7 is 4, so levels 0 to 3 keep to four hues.
    if (level.index >= level.count / 7)
        known.insert(known.end(), {Orange, Purple, Pink});

    std::vector<Hue> hues;
    for (const auto hue : level.random.shuffled(known)) {
        if (std::ranges::none_of(hues, [&](Hue other) { return areEasilyConfused(hue, other); }))
            hues.push_back(hue);
    }
    // This only ever shortens the list, as at least four hues get through. Even if Orange and Pink
    // come first and shut out Red, Yellow and Purple, Green and Blue remain. A game with five
    // containers could be filled up with a zero Hue.
    hues.resize(count);
    return hues;
}

Items painted(const std::string& name, Hue hue, int count)
{
    // The hue is part of the name, so that a red fish and a blue fish differ, while the copies of
    // one hue share a name.
    const auto role = fmt::format("{}:{}", static_cast<int>(hue), name);
    return Items(count, {role, withMainColor(picture(name), colorOf(hue)), {}});
}

// They are tied to a container as soon as it has taken something.
Clip balloonsOn(const Container& vessel, Color color)
{
    // Both balloons are placed from the vessel's front: the left one is tied 30 above its top and
    // the right one 10, so they don't hang level.
    const auto body = vessel.front.bounds();
    const auto tied = balloon(color, 80).standingOn({});
    Clip clip;
    for (const int side : {-1, 1})
        clip.add(idling(tied, 2 + side)).at(body.width * 0.36 * side, body.top() - 20 + 10 * side);
    return clip;
}

Game makeGame(Level& level)
{
    constexpr std::array<Amount, 6> amounts{{{2, 2}, {2, 3}, {3, 2}, {3, 2}, {2, 4}, {4, 2}}};
    const auto [count, each] = amounts[level.ramp(0, amounts.size() - 1)];
    const bool isOneThing = level.index % 2 == 0;
    const auto& subject = subjects[level.index / 2 % subjects.size()];
    const auto& setting = isOneThing ? subject.setting : settings[level.index / 2 % settings.size()];

    // Where things wait is settled before any vessel is made, because the foot line, the vessel
    // size and the balloons all depend on it.
    Sorting sorting{
        .filling = isOneThing ? Filling::Frames : Filling::Copies,
        .instruction = "sort_by_color",
        .backdrop = setting.backdrop,
        .waiting = isOneThing || count * each > mostOnGround ? inBubbles(count * each) : onGround(count * each),
    };
    const auto feet = feetInRow(count, sorting.waiting.footLine);
    int index = 0;
    for (const auto hue : huesOf(level, count)) {
        const auto items = isOneThing ? painted(subject.name, hue, each)
                                      : itemsNamed(level.random.sample(thingsOfHue.at(hue), each));
        const auto vessel = setting.vessel(vesselSize(count, sorting.waiting), colorOf(hue));
        auto group = inVessel(vessel, feet[index++], items);
        // The face is a square that stops growing at 170: a vessel face 160 wide gives 147.2, and
        // one of 200 gives 170 instead of 184.
        const double faceWidth = std::min(vessel.face.width * 0.92, 170.0);
        group.face = Rect::around(vessel.face.at(0.5, 0.45), {faceWidth, faceWidth});
        if (sorting.waiting.on == Waiting::On::Ground)
            group.host.pleased = balloonsOn(vessel, colorOf(hue));
        sorting.groups.push_back(group);
    }
    auto game = sortingGame(sorting, level.random);
    // Every entry in amounts has at least two containers, so the second group exists. The groups
    // are still needed here, so sorting can't be moved into sortingGame.
    game.tile = sorting.groups[1].full().fitted(100).moved({72, -34}) + game.tile.fitted(112);
    return game;
}

}

Recipe sortByColor()
{
    return {"sort_colors", makeGame};
}

}
