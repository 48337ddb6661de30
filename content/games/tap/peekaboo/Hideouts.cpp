/*
 * Draws the containers that things peek out of, and a small picture to stand in each afterwards. A
 * container is split into a back and a front so that other art can be drawn between them, and its
 * opening belongs on the origin. Pits, puffs and the hat are drawn around the origin from the
 * start, while the crate, the bowl and the box are shifted there by byItsMouth.
 */
#include "games/tap/peekaboo/Hideouts.h"

#include "kit/PathOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content {

namespace {

using namespace sketch;

Container pit(Color earth, Color inside)
{
    const auto opening = ellipse({196, 56});
    const auto heap = blob({{-128, 22}, {-104, -22}, {0, -42}, {104, -22}, {128, 22}, {74, 52}, {0, 58}, {-74, 52}});
    const auto lumps
        = mirrored(oval({84, 30}, {30, 16}, earth.lighter(0.25))) + oval({-14, 43}, {34, 14}, earth.lighter(0.25));
    // The heap's near lip is drawn again in front, so that it covers the lower part of whatever
    // rises from the opening. Starting at y 0 leaves the far lip behind.
    const auto near = intersect(subtract(heap, opening), rect({-140, 0, 280, 70}));
    return {fill(heap.moved({0, 7}), earth.darker(0.16)) + fill(heap, earth) + fill(opening, inside),
        fill(near, earth) + lumps, {}, {}};
}

// The back stays empty: whatever hides here stands behind the lumps, whose top is at 22 - 54 =
// -32.
Container puffs(Color color, Color shade, const Art& trimming)
{
    Path lumps = roundedRect({-100, 30, 200, 66}, 33);
    for (const auto& [centre, radius] :
        {std::pair{Point{-92, 60}, 36.0}, {{-62, 22}, 42}, {{4, 22}, 54}, {{66, 26}, 42}, {{94, 62}, 34}})
        lumps.add(circle(centre, radius));
    return {{}, fill(lumps.moved({0, 8}), shade) + fill(lumps, color) + trimming, {}, {}};
}

Container topHat(Color band)
{
    constexpr Color felt = rgb(0x54467a);
    const auto brim = ellipse({252, 76});
    const auto opening = ellipse({184, 44});
    // As in pit, only the near half of the rim returns in front, here over the crown and its band.
    const auto nearBrim = intersect(subtract(brim, opening), rect({-130, 0, 260, 50}));
    return {groundShadow(210).moved({0, 114}) + fill(brim, felt.lighter(0.15)) + fill(opening, felt.darker(0.5)),
        shape("M-94 22 Q0 40 94 22 L86 104 Q0 132 -86 104 z", felt)
            + shape("M-94 22 Q0 40 94 22 L91 54 Q0 82 -91 54 z", band) + fill(nearBrim, felt.lighter(0.15)),
        {}, {}};
}

Container byItsMouth(Container container)
{
    // The shadow joins the back before the move, so it travels along, and comes first to lie
    // beneath the rest.
    container.back = shadowUnder(container.front) + container.back;
    return container.moved(-container.mouth);
}

// Each hideout needs at least one name, because keepsakeOf takes a remainder by the number of
// names.
Names keepsakeNames(Hideout hideout)
{
    switch (hideout) {
    case Hideout::Burrow:
        return {"tulip", "sunflower", "hyacinth"};
    case Hideout::SandPit:
        return {"sandcastle", "shell", "gem"};
    case Hideout::IceHole:
        return {"snowman", "fir-tree"};
    case Hideout::Crater:
        return {"star", "rocket"};
    case Hideout::Bush:
        return {"hibiscus", "blossom"};
    case Hideout::Cloud:
        return {"rainbow", "sun", "star"};
    case Hideout::TopHat:
        return {"bouquet", "star"};
    case Hideout::Crate:
        return {"pumpkin", "apple", "lettuce", "corn"};
    case Hideout::Basin:
        return {"toy-boat", "bubbles"};
    case Hideout::Carton:
        return {"gift", "beach-ball", "stacking-rings"};
    }
    return {};
}

}

// The four pits and the crate ignore the color, and on the bush it tints only the small discs.
Container hideoutOf(Hideout hideout, Color color)
{
    switch (hideout) {
    case Hideout::Burrow:
        return pit(rgb(0xb07a4e), rgb(0x4d3226));
    case Hideout::SandPit:
        return pit(rgb(0xe9b565), rgb(0x8a5a30));
    case Hideout::IceHole:
        return pit(rgb(0xbfe2fa), rgb(0x2577c4));
    case Hideout::Crater:
        return pit(rgb(0x9486d0), rgb(0x352a66));
    case Hideout::Bush:
        return puffs(rgb(0x35a862), rgb(0x258a4e), mirrored(disc({74, 34}, 10, color)) + disc({0, 12}, 10, color));
    case Hideout::Cloud:
        return puffs(color.lighter(0.72), color.lighter(0.25),
            stroke("M-40 62 q20 18 42 2 q18 14 38 -2", color.lighter(0.4), 6));
    case Hideout::TopHat:
        return topHat(color);
    case Hideout::Crate:
        return byItsMouth(crate({226, 126}));
    case Hideout::Basin:
        return byItsMouth(bowl({240, 126}, color));
    case Hideout::Carton:
        return byItsMouth(content::box({206, 126}, color));
    }
    return {};
}

Art keepsakeOf(Hideout hideout, int variant)
{
    const auto names = keepsakeNames(hideout);
    // Variants beyond the list wrap round: a burrow's variant 4 gives 4 % 3 = 1, the sunflower.
    // The foot at 24 stays inside a pit's opening, which reaches 28 below the origin.
    return picture(names[variant % names.size()], 128).standingOn({0, 24});
}

}
