#include "games/drag/sorting/Waiting.h"

#include "kit/Props.h"
#include "kit/Scene.h"

#include <algorithm>

namespace content {

namespace {

constexpr double widthBetweenButtons = 672;
constexpr int mostBelow = 6;

}

Waiting onTray(int count)
{
    bool const isBelow = count <= mostBelow;
    Point const centre{0, isBelow ? 266 : -188};
    double const step = std::min(165.0, (isBelow ? widthBetweenButtons - 12 : 912) / count);
    double const side = std::min(122.0, step - 8);
    return {
        tray({count * step + 24, side + 30}).moved(centre), row(count, centre, step), side, isBelow ? 148.0 : 226.0};
}

Waiting onFloor(int count)
{
    double const step = std::min(175.0, widthBetweenButtons / count);
    auto places = row(count, {0, 250}, step);
    for (int index = 0; index < count; ++index)
        places[index].y += index % 2 ? 34 : -14;
    return {{}, places, std::min(124.0, step - 4), 140};
}

Clip draggable(Item const& item, double side)
{
    auto const art = item.look.fitted(side);
    return looks({padded(art, side), held(art)});
}

std::string voiceLabel(Item const& item)
{
    static std::map<std::string, std::string> const otherSounds{{"car", "horn"}, {"taxi", "horn"}, {"bus", "horn"},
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
