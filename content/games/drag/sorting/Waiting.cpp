#include "games/drag/sorting/Waiting.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Scene.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Of the room along the bottom, which ends at the Next button. Things on the ground end short of it by the margin that
// keeps a finger that misses off it; the wagons end lower, where their loads are clear of it.
constexpr double rightEnd = 336;
constexpr double groundRightEnd = 312;
constexpr double leftEnd = -464;
// Of the toy engine that pulls the wagons.
constexpr double engineLength = 192;
constexpr double rimWidth = 5;
constexpr double largestSide = 144;
constexpr int mostInMiddle = 5;

// Nearly opaque, so that any colour shows true in it.
Art whiteBubble(double radius)
{
    return outlined(circle(radius - 2), palette::white.withAlpha(0.88), palette::sky.lighter(0.55), 4)
        + line(arc({}, radius * 0.84, 200, 245), palette::sky.lighter(0.7), 5);
}

// It is centred if it can be, and else reaches out to the left from `end`.
Waiting bottomRow(Waiting::On on, int count, double room, double end)
{
    const double width = std::min(count * 180.0, room);
    const double step = width / count;
    return {on, row(count, {std::min(0.0, end - width / 2), 273}, step), std::min(largestSide, step - 4), 152, 446};
}

}

Waiting onGround(int count)
{
    auto waiting = bottomRow(Waiting::On::Ground, count,
        count <= mostInMiddle ? 2 * groundRightEnd : groundRightEnd - leftEnd, groundRightEnd);
    // The zigzag is too shallow to let neighbours overlap: each keeps a gap to the next, so that a child sees it whole.
    if (count > 1)
        waiting.side = std::min(waiting.side, waiting.places[1].x - waiting.places[0].x - 14);
    for (int index = 0; index < count; ++index)
        waiting.places[index].y += (index % 2 ? 1 : -1) * (78 - waiting.side / 2);
    return waiting;
}

Waiting onWagons(int count)
{
    constexpr double deck = 314;
    auto waiting = bottomRow(Waiting::On::Wagon, count, rightEnd - leftEnd - engineLength, rightEnd);
    waiting.side = std::min(waiting.side, 132.0);
    for (auto& place : waiting.places)
        place.y = deck - waiting.side / 2;
    return waiting;
}

Waiting inBubbles(int count)
{
    // The containers end above the Next button.
    constexpr double footLine = 222;
    // Many only fit in a deep zigzag. It begins low, under the Back button. A shallow one begins a little lower and
    // narrower, so that its first bubble keeps clear of Back at 4:3.
    const bool areMany = count > 6;
    const double top = areMany ? -276 : -254;
    const double largest = areMany ? 140 : 156;
    const double drop = areMany ? 96 : 32;
    const double step = std::min(200.0, ((areMany ? 926 : 880) - largest) / (count - 1));
    // Neighbours keep a gap, so that no bubble hides a part of the next one.
    const double side = std::min(largest, std::hypot(step, drop) - 14);
    auto places = row(count, {0, top + side / 2}, step);
    for (int index = 0; index < count; index += 2)
        places[index].y += drop;
    return {Waiting::On::Bubble, places, side, footLine, footLine - (top + drop + side) - 16};
}

Art Waiting::look(const Item& item) const
{
    if (on == On::Bubble)
        return whiteBubble(side / 2) + item.look.fitted(side * 0.76);
    if (on == On::Card)
        return fill(roundedRect(Size{side, side}, 10), palette::cream) + item.look.fitted(side * 0.92);
    const auto art = withRim(item.look.fitted(side - 2 * rimWidth), rimWidth);
    if (on == On::Wagon)
        return art.standingOn({0, side / 2});
    return (shadowUnder(art) + art).fitted(side);
}

Art Waiting::paddedLook(const Item& item) const
{
    return fill(rect(Size{side, side}), palette::clear) + look(item);
}

Clip Waiting::draggable(const Item& item, int variant) const
{
    const auto art = paddedLook(item);
    return looks({on == On::Bubble ? Symbol(idling(art, variant)) : Symbol(art), held(item.look.fitted(side * 0.92))});
}

std::string voiceLabel(const Item& item)
{
    static const std::map<std::string, std::string> otherSounds{{"car", "horn"}, {"taxi", "horn"}, {"bus", "horn"},
        {"truck", "engine"}, {"tractor", "engine"}, {"fire-engine", "siren"}, {"ambulance", "siren"},
        {"police-car", "siren"}, {"train", "train_whistle"}, {"rubber-duck", "duck"}, {"fish", "bubbles"},
        {"whale", "splash"}, {"dolphin", "splash"}, {"octopus", "bubbles"}};
    constexpr std::array ownSounds{"bee", "bird", "cat", "chick", "cow", "dog", "duck", "elephant", "frog", "goat",
        "horse", "monkey", "owl", "pig", "rooster", "sheep", "bell", "drum", "flute", "guitar", "piano", "trumpet",
        "violin", "xylophone", "helicopter"};

    if (std::ranges::count(ownSounds, item.name))
        return "PS_Stock/" + item.name;
    return otherSounds.contains(item.name) ? "PS_Stock/" + otherSounds.at(item.name) : "";
}

}
