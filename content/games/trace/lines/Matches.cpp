/*
 * Builds, for each way of pairing, the pictures and clips of a gift and of the one who waits for
 * it. The game reaches the match functions through the Link constants and calls them with a
 * vocabulary name. They share one rule: the box returned is where the glad clip shows the gift.
 * LineMatching.cpp flies the gift to that box and then uncovers the glad clip, so a box that
 * differs would make the gift jump.
 */
#include "games/trace/lines/Matches.h"

#include "games/cast/Outfits.h"
#include "games/cast/Pets.h"
#include "games/trace/Folk.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Random.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

namespace content {

namespace {

constexpr double figureSide = 360;

Art standing(const std::string& name)
{
    return picture(name, figureSide, Facing::Left).standingOn({});
}

Art sticker(const Art& gift, const Rect& box)
{
    return withRim(gift.fittedInto(box), 8);
}

Clip hopping(const Art& art, int delay = 0)
{
    return looping(art, motion::bounce(34, 12).repeated(2).wait(6).delayed(delay));
}

Clip breathing(const Art& art)
{
    // The delay depends on the number of layers, so that hosts of different make do not all
    // breathe in step: 10 layers give 30 + 3 * 6 = 48.
    return looping(art, motion::squash(0.05, 14).delayed(30 + static_cast<int>(art.layers().size()) % 7 * 6));
}

// The gift comes to stand beside the host, not in front of it, and the two hop out of step with a gap between them
// that their rims and their hops do not close.
Match sideBySide(const Art& gift, const Art& host)
{
    constexpr double halfGap = 16;
    const auto arriving = gift.fitted(200);
    const auto shown = host.fitted(200);
    // A wide picture is pushed outwards, a narrow one keeps a fixed distance: a gift 200 wide has
    // its middle at -116 and its edge at -16, one 100 wide has its middle at -83.
    const double giftMiddle = -std::max(83.0, arriving.width() / 2 + halfGap);
    const double hostMiddle = std::max(84.0, shown.width() / 2 + halfGap);
    const auto box = arriving.standingOn({giftMiddle, 0}).bounds();
    Clip glad;
    glad.add(hopping(withRim(shown.moved({hostMiddle - shown.bounds().centre().x, -20 - shown.bounds().bottom()}), 8)));
    glad.add(hopping(sticker(gift, box), 5));
    return {gift, host, breathing(withRim(host, 8)), glad, box};
}

Match inItsPaws(const Art& gift, const Pet& animal)
{
    constexpr Rect paws = Rect::around({0, -112}, {240, 216});
    return {gift, animal.art(), animal.idle(), animal.joyful(sticker(gift, paws)), paws};
}

Match matchTwin(const std::string& name)
{
    return sideBySide(standing(name).centred(), standing(name));
}

Match matchShadow(const std::string& name)
{
    const auto real = standing(name);
    const auto shade = withRim(silhouette(real, palette::ink.lighter(0.15)), 8);
    // The real thing appears just where its shadow stood, so the gift's box is the whole figure.
    return {real.centred(), shade, breathing(shade), hopping(withRim(real, 8)), real.bounds()};
}

// The bears are all alike, so that only their buckets differ.
Match matchColor(const std::string& name)
{
    constexpr Rect brim = Rect::around({0, -190}, {210, 190});
    const auto bear = pet("polar-bear");
    const auto pail = bucket({330, 170}, colorOf(thing(name).hue)).moved({0, -85});
    const auto behindThePail = [&](const Clip& who, const Art& inside) {
        Clip clip;
        clip.add(who).at(0, -74).scaled(0.92);
        // Over the bear and under the front of the pail, so that the gift seems to sit inside. It
        // is not scaled with the bear, so the brim box holds as it is.
        clip.add(inside + pail.front);
        return clip;
    };
    return {picture(name), bear.art().moved({0, -50}) + pail.front, behindThePail(bear.idle(), {}),
        behindThePail(bear.joyful(), sticker(picture(name), brim)), brim};
}

Match matchForm(const std::string& name)
{
    const auto body = plump(pathOf(thing(name).form, 400), palette::violet.lighter(0.15));
    const auto figure = [&](Mood mood) { return withLimbs(body, mood).standingOn({}); };
    constexpr Rect atTheFeet{-250, -220, 220, 220};
    return {picture(name), figure(Mood::Calm), breathing(figure(Mood::Calm)),
        hopping(figure(Mood::Happy) + sticker(picture(name), atTheFeet)), atTheFeet};
}

Match matchPartner(const std::string& name)
{
    // In sideBySide the gift stands on the left, so it faces right, towards its partner.
    return sideBySide(picture(name, pictureSide, Facing::Right), standing(thing(name).partner));
}

Match matchFood(const std::string& species)
{
    return inItsPaws(picture(thing(species).food), pet(species));
}

Match matchParent(const std::string& species)
{
    const auto parent = pet(species);
    return inItsPaws(parent.art(Mood::Happy).centred(), parent);
}

Match matchTrade(const std::string& trade)
{
    constexpr Rect atTheFeet{-190, -230, 260, 230};
    // Seeded by the trade alone, so that a trade keeps its child from level to level.
    const auto child = kid::number(Random(trade).below(24));
    const auto& outfit = kid::outfitOf(trade);
    const auto gift = picture(thing(trade).partner);
    Clip glad;
    glad.add(kid::rejoicing(child, outfit));
    glad.add(sticker(gift, atTheFeet));
    return {gift, kid::standing(child, outfit), kid::waiting(child, outfit), glad, atTheFeet};
}

}

namespace by {

// The extern declarations in the header give these constants external linkage; without them each
// would be private to this file.
const Link twin{"line_to_the_same", matchTwin};
const Link shadow{"line_to_the_shadow", matchShadow};
const Link color{"line_to_the_color", matchColor};
const Link form{"line_to_the_shape", matchForm};
const Link partner{"line_to_the_partner", matchPartner};
const Link food{"line_to_the_food", matchFood};
const Link parent{"line_to_the_partner", matchParent};
const Link trade{"line_to_the_partner", matchTrade};

}

}
