/*
 * Paints distant and exotic scenes, from jungle to outer space, as layers from back to front. The
 * plants and stones are small helpers drawn around their foot and then moved there; those that
 * take a height are drawn about 100 high and scaled first. Distance is shown by paler or tinted
 * colours and by earlier places in the list. Scenes with even sides draw the right one and mirror
 * it, while others flip single parts.
 */
#include "kit/backdrops/Places.h"

#include "kit/ArtOperations.h"

namespace content::scenery {

using namespace palette;
using namespace sketch;

namespace {

constexpr Color sand = rgb(0xfbe3a6);

Art acacia(Point foot, double height, Color crown)
{
    Art art = layered({
        stroke("M0 0q3-30-2-46l-20-28M-2-46l22-30M0-50l-1-26", rgb(0xb58a62).mixed(crown, 0.2), 5),
        box({-52, -84, 104, 17}, crown.darker(0.06), 9),
        box({-34, -98, 66, 20}, crown, 10),
    });
    return art.scaled(height / 100).moved(foot);
}

Art cactus(Point foot, double height)
{
    Color green = rgb(0x8cc98a);
    Art art = layered({
        stroke("M0-38h-14q-10 0-10-10v-18M0-26h14q10 0 10-10v-18", green.darker(0.06), 13),
        shape("M-10 0v-90a10 10 0 0 1 20 0V0z", green),
        stroke("M-2-86v74", green.lighter(), 2),
    });
    return art.scaled(height / 100).moved(foot);
}

Art pebbles(Point foot, Color color)
{
    return (shape("M-46 0q0-44 36-44t38 44z", color) + shape("M10 2q2-26 26-26t24 26z", color.lighter(0.25)))
        .moved(foot);
}

Art seaweed(Point foot, double height, Color color)
{
    // The t commands reflect the previous control point, so one q at the start of each blade sets
    // a sway that alternates by itself.
    return stroke("M0 0q-9-14 0-28t0-28t0-28t-1-14M14 0q9-12 2-24t2-24t2-18M-14 0q-9-10-4-20t-4-20", color, 7)
        .scaled(height / 100)
        .moved(foot);
}

Art coralBranch(Point foot, Color color)
{
    return stroke("M0 0v-100M0-26q-40-4-40-50M0-44q36-2 36-44M-30-40q-30 2-34-16M26-52q26 2 32-14", color, 16)
        .moved(foot);
}

Art crater(Point centre, double width)
{
    // The floor is smaller than the rim and set a little lower. At width 100 that leaves 8 of rim
    // above it but only 1 below, so the crater seems to be seen at a slant.
    return oval(centre, {width, width * 0.26}, rgb(0x9d92d6))
        + oval(centre + Point{0, width * 0.035}, {width * 0.82, width * 0.17}, rgb(0xaba1df));
}

}

Art jungle()
{
    Color deep = rgb(0x45ad72);
    Color bright = rgb(0x6cc97c);
    Color far = rgb(0xb1e6bd);
    Art art = wash(canvas.top(), rgb(0xaeeadb), 20, rgb(0xedfad2));
    for (Point place : scatter({-860, 0, 1720, 90}, 8))
        art += tinted(palm({place.x, 20}, 170 + place.y, far), far, 0.8) + bush({place.x + 90, 30}, 190 + place.y, far);
    art += layered({
        band(0, 60, far),
        hills({26, 12, 1100, 0}, rgb(0xa4df8e)),
        hills({190, 16, 1400, -420}, rgb(0x8fd57e)),
        tufts(rgb(0x7cc670)),
    });

    Art side = layered({
        palm({760, 110}, 400, bright),
        stroke("M330-370q110 190 330 90M560-370q-14 120 14 210", deep.lighter(0.15), 7),
        frond({572, -170}, 60, 70, bright),
        bush({610, 110}, 220, bright.lighter(0.1)),
    });
    // Two fans of leaves open from the upper and lower corner: the upper angles run 180, 148, 116,
    // 84 and the lower ones -165, -133, -101, -69. The two greens take turns.
    for (int index = 0; index < 4; ++index) {
        Color color = index % 2 ? bright : deep;
        side += frond({670, -380}, 230, 180 - index * 32, color) + frond({690, 385}, 210, -165 + index * 32, color);
    }
    return art + mirrored(side);
}

Art savanna()
{
    return layered({
        wash(canvas.top(), rgb(0xffd9a0), 20, rgb(0xfff5d6)),
        glow({-360, -200}, 50, rgb(0xfffbe8)),
        cloud({380, -220}, 170, white.withAlpha(0.55)),
        shape("M-20 10L190-104q14-8 30-6h60q14 0 26 8L520 10z", rgb(0xf3d3b0)),
        hills({-14, 14, 1200, -300}, rgb(0xf1e0a0)),
        acacia({-230, -12}, 56, rgb(0xcfd58e)),
        acacia({330, 6}, 66, rgb(0xcfd58e)),
        hills({40, 10, 1500, 460}, rgb(0xecd787)),
        hills({195, 14, 1300, -420}, rgb(0xe5cb76)),
        tufts(rgb(0xcdb660)),
        acacia({-606, 84}, 250, rgb(0x9fc46c)),
        acacia({610, 76}, 210, rgb(0x9fc46c)),
        bush({790, 110}, 140, rgb(0xb4cc74)),
        pebbles({-570, 310}, rgb(0xcfb088)),
    });
}

Art desert()
{
    // The darker triangle from x = 40 to 120 lies over the right part of the whole one and reads
    // as the side in shade.
    Art pyramid = shape("M-120 0L0-120L120 0z", rgb(0xf7d9a4)) + shape("M40 0L0-120L120 0z", rgb(0xefc890));
    return layered({
        daySky(),
        glow({400, -220}, 48, rgb(0xfff8d0)),
        pyramid.moved({-330, 12}),
        pyramid.scaled(0.6).moved({-170, 12}),
        hills({-14, 22, 1000, 280}, sand.lighter(0.25)),
        hills({44, 22, 1300, -480}, sand),
        hills({200, 24, 1400, 420}, rgb(0xf7d68e)),
        cactus({-570, 110}, 220),
        cactus({585, 100}, 160),
        cactus({780, 170}, 230),
        pebbles({-590, 300}, rgb(0xdfb684)),
        pebbles({-780, 170}, rgb(0xdfb684)),
    });
}

Art beach()
{
    // The glints lie between -62 and 14, within the water's -80 to 50, and the sand that follows
    // may cover the lowest.
    Art glints = stamped(roundedRect(Size{56, 4}, 2), scatter({-840, -62, 1680, 76}, 16), white.withAlpha(0.5));
    return layered({
        daySky(),
        glow({-170, -250}, 38, rgb(0xfff6c4)),
        clouds(),
        shape("M170-78q70-50 130-22q50-16 100 22z", rgb(0xa9dfc0)),
        wash(-80, rgb(0x6fcdf0), 50, rgb(0xa5ecee)),
        glints,
        hills({38, 8, 340, 0}, white),
        hills({52, 8, 340, 20}, rgb(0xf3d898)),
        hills({70, 6, 680, 60}, sand.lighter(0.15)),
        hills({230, 14, 1400, -400}, sand),
        stamped(circle(3), scatter({-850, 110, 1700, 240}, 34), rgb(0xebc983)),
        palm({-610, 150}, 380, rgb(0x62c47c)),
        palm({-620, 130}, 300, rgb(0x74cf88)).flipped(),
        palm({780, 170}, 360, rgb(0x62c47c)),
        pebbles({-580, 168}, rgb(0xd8c3a8)),
    });
}

Art sea()
{
    Art art = wash(canvas.top(), rgb(0xb2f1f7), 360, rgb(0x62c8e8));
    // Each beam widens from 90 at the top to 170 at the bottom and leans left. Its white has faded
    // out by y = 280, so the lower edge at 300 does not show.
    for (double x : {-620, -280, 60, 400, 740})
        art += fill(polygon({{x, -370}, {x + 90, -370}, {x - 20, 300}, {x - 190, 300}}),
            linearGradient({0, -360}, white.withAlpha(0.2), {0, 280}, white.withAlpha(0)));
    Art bubbles;
    // The first pair spells out its type, from which the type of the whole list is deduced.
    for (auto [centre, radius] :
        {std::pair{Point{560, -60}, 15}, {{590, -115}, 9}, {{555, -165}, 12}, {{780, -20}, 13}})
        bubbles += outlined(circle(centre, radius), white.withAlpha(0.12), white.withAlpha(0.7), 2.5);
    Color far = rgb(0x58bde0);
    return layered({
        art,
        bubbles,
        bubbles.flipped().moved({0, 50}),
        hills({215, 26, 760, -520}, far),
        seaweed({-380, 250}, 130, far),
        seaweed({330, 230}, 110, far),
        seaweed({-595, 290}, 250, rgb(0x45c497)),
        seaweed({600, 290}, 210, rgb(0x45c497)),
        seaweed({-790, 290}, 180, rgb(0x7fdfb0)),
        coralBranch({770, 280}, rgb(0xc9a7f2)),
        hills({260, 10, 900, 520}, sand),
        hills({325, 9, 1100, -300}, rgb(0xf5d692)),
        coralBranch({-535, 305}, rgb(0xffa3a8)),
        pebbles({-590, 318}, rgb(0xa9b4d8)),
        pebbles({545, 296}, rgb(0xa9b4d8)),
    });
}

Art space()
{
    Color haze = rgb(0x9a6fe0);
    // The arc leaves out 80 degrees at the top, where the ring passes behind the planet. It is
    // flattened first and tilted afterwards, and stroked last, so the line keeps an even width of
    // 7.
    Art ringed
        = disc({}, 44, rgb(0x8f7bd8)) + line(arc({}, 74, -50, 230).scaled(1, 0.26).turned(-18), rgb(0xb9a6ee), 7);
    // Three stripes, 34 apart, run from -80 to 80, wider than the disc of radius 70; the clip
    // trims them to its edge.
    Art banded = disc({}, 70, rgb(0x5674c9))
        + clipped(repeated(stroke("M-80-30q80 24 160-14", rgb(0x6889d6), 14), 3, {0, 34}), circle(70));
    return layered({
        wash(canvas.top(), rgb(0x28256b), 360, rgb(0x54409f)),
        fill(circle({-380, -40}, 420), radialGradient({-380, -40}, 420, haze.withAlpha(0.28), haze.withAlpha(0))),
        stars({-860, -350, 1720, 590}, 72),
        ringed.moved({560, -190}),
        banded.moved({-600, -40}),
        disc({780, 60}, 26, rgb(0x9a72c4)),
        hills({264, 8, 1900, 0}, rgb(0xb9b0e8)),
        crater({-540, 312}, 130),
        crater({-170, 330}, 84),
        crater({210, 300}, 70),
        crater({470, 326}, 120),
        crater({780, 310}, 90),
    });
}

}
