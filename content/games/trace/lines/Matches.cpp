#include "games/trace/lines/Matches.h"

#include "games/cast/Outfits.h"
#include "games/cast/Pets.h"
#include "games/trace/Folk.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Random.h"
#include "vocabulary/Vocabulary.h"

namespace content {

namespace {

constexpr double figureSide = 360;

Art standing(std::string const& name)
{
    return picture(name, figureSide, Facing::Left).standingOn({});
}

Art sticker(Art const& gift, Rect const& box)
{
    return withRim(gift.fittedInto(box), 8);
}

Clip hopping(Art const& art, int delay = 0)
{
    return looping(art, motion::bounce(34, 12).repeated(2).wait(6).delayed(delay));
}

Clip breathing(Art const& art)
{
    return looping(art, motion::squash(0.05, 14).delayed(30 + static_cast<int>(art.layers().size()) % 7 * 6));
}

/// The gift comes to stand in front, and the two hop out of step.
Match sideBySide(Art const& gift, Art const& host)
{
    auto const box = gift.fitted(240).standingOn({-62, 0}).bounds();
    Clip glad;
    glad.add(hopping(withRim(host.scaled(0.8), 8).moved({40, -60})));
    glad.add(hopping(sticker(gift, box), 5));
    return {gift, host, breathing(withRim(host, 8)), glad, box};
}

Match inItsPaws(Art const& gift, Pet const& animal)
{
    constexpr Rect paws = Rect::around({0, -112}, {240, 216});
    return {gift, animal.art(), animal.idle(), animal.joyful(sticker(gift, paws)), paws};
}

Match matchTwin(std::string const& name)
{
    return sideBySide(standing(name).centred(), standing(name));
}

Match matchShadow(std::string const& name)
{
    auto const real = standing(name);
    auto const shade = withRim(silhouette(real, palette::ink.lighter(0.15)), 8);
    return {real.centred(), shade, breathing(shade), hopping(withRim(real, 8)), real.bounds()};
}

/// The bears are all alike, so that only their buckets differ.
Match matchColor(std::string const& name)
{
    constexpr Rect brim = Rect::around({0, -190}, {210, 190});
    auto const bear = pet("polar-bear");
    auto const pail = bucket({330, 170}, colorOf(thing(name).hue)).moved({0, -85});
    auto const behindThePail = [&](Clip const& who, Art const& inside) {
        Clip clip;
        clip.add(who).at(0, -74).scaled(0.92);
        clip.add(inside + pail.front);
        return clip;
    };
    return {picture(name), bear.art().moved({0, -50}) + pail.front, behindThePail(bear.idle(), {}),
        behindThePail(bear.joyful(), sticker(picture(name), brim)), brim};
}

Match matchForm(std::string const& name)
{
    auto const body = plump(pathOf(thing(name).form, 400), palette::violet.lighter(0.15));
    auto const figure = [&](Mood mood) { return withLimbs(body, mood).standingOn({}); };
    constexpr Rect atTheFeet{-250, -220, 220, 220};
    return {picture(name), figure(Mood::Calm), breathing(figure(Mood::Calm)),
        hopping(figure(Mood::Happy) + sticker(picture(name), atTheFeet)), atTheFeet};
}

Match matchPartner(std::string const& name)
{
    return sideBySide(picture(name, pictureSide, Facing::Right), standing(thing(name).partner));
}

Match matchFood(std::string const& species)
{
    return inItsPaws(picture(thing(species).food), pet(species));
}

Match matchParent(std::string const& species)
{
    auto const parent = pet(species);
    return inItsPaws(parent.art(Mood::Happy).centred(), parent);
}

Match matchTrade(std::string const& trade)
{
    constexpr Rect atTheFeet{-190, -230, 260, 230};
    auto const child = kid::number(Random(trade).below(24));
    auto const& outfit = kid::outfitOf(trade);
    auto const gift = picture(thing(trade).partner);
    Clip glad;
    glad.add(kid::rejoicing(child, outfit));
    glad.add(sticker(gift, atTheFeet));
    return {gift, kid::standing(child, outfit), kid::waiting(child, outfit), glad, atTheFeet};
}

}

namespace by {

Link const twin{"line_to_the_same", matchTwin};
Link const shadow{"line_to_the_shadow", matchShadow};
Link const color{"line_to_the_color", matchColor};
Link const form{"line_to_the_shape", matchForm};
Link const partner{"line_to_the_partner", matchPartner};
Link const food{"line_to_the_food", matchFood};
Link const parent{"line_to_the_partner", matchParent};
Link const trade{"line_to_the_partner", matchTrade};

}

}
