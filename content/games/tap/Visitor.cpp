/*
 * Dresses a child for a role through kid::outfitOf, and changes the outfit only for the diver.
 */
#include "games/tap/Visitor.h"

#include "games/cast/Outfits.h"
#include "kit/PathOperations.h"
#include "kit/Sketch.h"

namespace content {

namespace {

using namespace sketch;

// The window is cut out of the metal shell and glazed at an alpha of 0.15, so the face stays
// visible behind it. Drawn about the origin, then moved to the head's centre.
kid::Garment divingHelmet()
{
    constexpr Color brass = palette::sun;
    const auto window = circle({0, 10}, 94);
    const auto helmet = layered({
        mirrored(box({116, -30, 34, 70}, brass.darker(0.2), 12)) + box({-26, -152, 52, 36}, brass.darker(0.2), 10),
        fill(subtract(circle(132), window), brass) + box({-84, 108, 168, 30}, brass.darker(0.2), 14),
        outlined(window, palette::sky.withAlpha(0.15), palette::orange, 12),
        line(arc({0, 10}, 74, 205, 240), palette::white, 9),
    });
    return {kid::Worn::Head, helmet.moved(kid::headCentre), {}};
}

}

Onlooker visitor(int variant, std::string_view role, double scale)
{
    if (role != "diver")
        return Onlooker::ofChild(variant, role, scale);
    // A copy of the role's outfit is altered: whatever is worn on the face goes, since the
    // helmet's window takes that space, and the helmet is added last.
    auto outfit = kid::outfitOf(role);
    std::erase_if(outfit, [](const kid::Garment& garment) { return garment.worn == kid::Worn::Face; });
    outfit.push_back(divingHelmet());
    return Onlooker::ofChild(variant, outfit, scale);
}

}
