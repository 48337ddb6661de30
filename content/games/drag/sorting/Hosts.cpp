/*
 * Draws hat, face and hearts in a pet's own units, then puts them all on the same feet under one
 * scale, so that they stay aligned at whatever size the host sits.
 */
#include "games/drag/sorting/Hosts.h"

#include "vocabulary/Vocabulary.h"

namespace content {

Host sittingHost(const std::string& species, const std::string& hat, Point feet, double scale)
{
    const auto animal = pet(species);
    const auto worn = hat.empty() ? Art() : wornAsHat(hat);
    const auto seated = [&](std::initializer_list<Symbol> parts) {
        Clip clip;
        for (const auto& part : parts)
            clip.add(part).at(feet).scaled(scale);
        return clip;
    };
    // The hat goes on top of the happy face again, because `pleased` is laid over the hat that
    // `waiting` already shows.
    return {seated({animal.idle(), worn}), seated({animal.face(Mood::Happy), worn, fondness()}),
        seated({animal.joyful(worn), fondness()})};
}

Clip fondness()
{
    const auto love = outlined(heart(56), palette::coral, palette::white, 6);
    const auto rise = Motion({.alpha = 0}).to(5, {.at = {0, -24}}).to(22, {.at = {0, -110}, .alpha = 0}, Ease::Linear);
    Clip clip;
    clip.add(love).at(Pet::headCentre + Point{-172, 0}).play(rise);
    clip.add(love).at(Pet::headCentre + Point{172, 20}).play(rise, 16);
    return clip;
}

Art wornAsHat(const std::string& name)
{
    return picture(name).fitted(Size{230, 170}).standingOn(Pet::crown + Point{0, 48});
}

}
