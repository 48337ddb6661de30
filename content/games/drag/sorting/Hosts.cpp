#include "games/drag/sorting/Hosts.h"

#include "vocabulary/Vocabulary.h"

namespace content {

Host sittingHost(std::string const& species, std::string const& hat, Point feet, double scale)
{
    auto const animal = pet(species);
    auto const worn = hat.empty() ? Art() : wornAsHat(hat);
    auto const seated = [&](std::initializer_list<Symbol> parts) {
        Clip clip;
        for (auto const& part : parts)
            clip.add(part).at(feet).scaled(scale);
        return clip;
    };
    return {seated({animal.idle(), worn}), seated({animal.face(Mood::Happy), worn, fondness()}),
        seated({animal.joyful(worn), fondness()})};
}

Clip fondness()
{
    auto const love = outlined(heart(56), palette::coral, palette::white, 6);
    auto const rise = Motion({.alpha = 0}).to(5, {.at = {0, -24}}).to(22, {.at = {0, -110}, .alpha = 0}, Ease::Linear);
    Clip clip;
    clip.add(love).at(Pet::headCentre + Point{-172, 0}).play(rise);
    clip.add(love).at(Pet::headCentre + Point{172, 20}).play(rise, 16);
    return clip;
}

Art wornAsHat(std::string const& name)
{
    return picture(name).fitted(Size{230, 170}).standingOn(Pet::crown + Point{0, 48});
}

}
