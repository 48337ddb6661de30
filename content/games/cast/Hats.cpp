/*
 * Draws the hats, helmets and face wear that a figure can put on, each as a garment with its place
 * and its art. The functions build layers from outlined shapes, listed from back to front, and
 * pass them to hat or onFace, which move the whole from the middle of the head to where the head
 * is. Later layers often hide the raw edges of earlier ones, so both the order and the overlaps
 * matter.
 */
#include "games/cast/Hats.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

// All are drawn about the middle of the head, which is 196 wide and whose hair ends at y = -104.

namespace content::kid {

using namespace sketch;

namespace {

constexpr Color glass{0x24bfe9ff};
constexpr Color night = rgb(0x3d3654);

// The outline is a darker shade of the fill, so a new colour needs no second one to match.
Art felt(const Path& path, Color color)
{
    return outlined(path, color, color.darker(0.16), 3.5);
}

Art felt(std::string_view path, Color color)
{
    return felt(svgPath(path), color);
}

Garment hat(std::initializer_list<Art> parts)
{
    return {Worn::Head, layered(parts).moved(headCentre)};
}

Garment onFace(std::initializer_list<Art> parts)
{
    return {Worn::Face, layered(parts).moved(headCentre)};
}

// Reaches 104 to each side, past the head's 98, and its top lies near y = -131, so it covers the
// hair.
Art dome(Color color)
{
    return felt("M-104 -44 C-108 -160 108 -160 104 -44 Q0 -62 -104 -44 z", color);
}

Art peak(Color color)
{
    return felt("M-100 -50 Q0 -78 100 -50 Q96 -30 70 -32 Q0 -44 -70 -32 Q-96 -30 -100 -50 z", color);
}

}

Garment chefHat()
{
    // The rectangle fills the gaps below the three circles. It ends at y = -70, behind the band,
    // whose upper edge lies near y = -90.
    const auto puff = circle({-70, -128}, 46)
                          .add(circle({0, -148}, 52))
                          .add(circle({70, -128}, 46))
                          .add(rect({-84, -130, 168, 60}));
    return hat({felt(grow(puff, 1), palette::white), mirrored(stroke("M34 -90 q-2 -24 6 -40", rgb(0xdcd9e6), 5)),
        felt("M-90 -88 Q0 -100 90 -88 L92 -46 Q0 -60 -92 -46 z", palette::white)});
}

Garment hardHat(Color color)
{
    // The brim comes last. It spans y = -60 to -38 and so hides both the dome's lower edge, which
    // lies between -44 and -53, and the end of the ridge at -56.
    return hat({dome(color), felt(roundedRect({-20, -140, 40, 84}, 12), color.lighter(0.3)),
        mirrored(stroke("M56 -108 L62 -70", color.darker(0.16), 6)),
        felt(roundedRect({-120, -60, 240, 22}, 11), color)});
}

Garment fireHelmet()
{
    return hat({dome(palette::red),
        felt("M-140 -24 Q-110 -70 0 -70 Q110 -70 140 -24 Q0 -58 -140 -24 z", palette::red.darker(0.12)),
        felt("M0 -146 L34 -130 C36 -96 22 -78 0 -68 C-22 -78 -36 -96 -34 -130 z", palette::sun),
        plumpStar(19, palette::red).moved({0, -108})});
}

Garment spaceHelmet()
{
    // One path serves as the hole in the shell, the glass and the rim, so the three fit however
    // the window is changed.
    const auto window = roundedRect({-92, -66, 184, 146}, 66);
    return hat({stroke("M96 -60 L122 -124", palette::grey, 6), disc({122, -126}, 11, palette::coral),
        fill(window, glass), felt(subtract(ellipse({0, -8}, {244, 228}), window), palette::white),
        line(window, palette::sky, 7), mirrored(felt(roundedRect({110, -28, 24, 60}, 10), palette::orange)),
        felt(roundedRect({-62, 90, 124, 22}, 10), palette::grey.lighter())});
}

Garment racingHelmet(Color color)
{
    // The opening reaches down to y = 146, well past the shell's lower end at 94, so the helmet is
    // open at the chin.
    const auto shell = subtract(ellipse({0, -14}, {236, 216}), roundedRect({-88, -44, 176, 190}, 44));
    // The stripe starts at y = -130, above the shell's top at -122, and is therefore clipped to
    // it. Its lower end, at -40, lies behind the visor.
    return hat({felt(shell, color), clipped(box({-18, -130, 36, 90}, palette::white), shell),
        felt(roundedRect({-92, -76, 184, 36}, 18), rgb(0x9adcff)), mirrored(disc({102, -36}, 10, palette::white))});
}

Garment peakedCap(Color color, const Art& emblem)
{
    return hat({felt("M-96 -66 L-122 -108 Q0 -170 122 -108 L96 -66 z", color),
        felt("M-98 -78 Q0 -94 98 -78 V-50 H-98 z", night), stroke("M-92 -66 Q0 -82 92 -66", palette::sun, 5),
        peak(night), emblem.fitted(44).moved({0, -110})});
}

Garment cap(Color color, const Art& emblem)
{
    // The emblem may have any size. Fitted to 36 it stays on the white disc, since the corners of
    // such a square are 25.5 from its middle and the disc's radius is 26.
    return hat({disc({0, -132}, 9, color.darker(0.16)), dome(color), peak(color.darker(0.15)),
        disc({0, -96}, 26, palette::white), emblem.fitted(36).moved({0, -96})});
}

Garment clothCap(Color color, const Art& emblem)
{
    return hat({felt("M-98 -50 C-140 -150 140 -150 98 -50 z", color),
        felt("M-100 -66 Q0 -82 100 -66 V-40 Q0 -58 -100 -40 z", color.lighter(0.5)),
        emblem.fitted(40).moved({0, -99})});
}

Garment brimmedHat(Color color, Color band)
{
    // The band is slightly wider than the crown at the bottom, 90 against 88 to each side, so it
    // covers the crown's lower outline.
    return hat({felt("M-156 -50 C-140 -96 140 -96 156 -50 C150 -20 90 -48 0 -48 C-90 -48 -150 -20 -156 -50 z", color),
        felt("M-88 -70 C-92 -170 92 -170 88 -70 Q0 -58 -88 -70 z", color.lighter(0.15)),
        shape("M-86 -94 Q0 -82 86 -94 L90 -70 Q0 -56 -90 -70 z", band)});
}

Garment beeVeil()
{
    const auto net = svgPath("M-126 -50 H126 Q130 80 50 102 H-50 Q-130 80 -126 -50 z");
    // Eighteen copies, 24 apart, shift the pair of crossing threads by up to 408, enough to span
    // the net, which then clips them.
    const auto threads
        = repeated(stroke("M-280 -60 l170 170 M-110 -60 l-170 170", palette::white.withAlpha(0.35), 1.5), 18, {24, 0});
    const auto veil = outlined(net, palette::white.withAlpha(0.15), palette::white, 5) + clipped(threads, net);
    // Does not go through hat, because the art of brimmedHat is already moved to the head and
    // would be moved twice. The brim lies on top to hide the net's upper edge.
    return {Worn::Head, veil.moved(headCentre) + brimmedHat(palette::cream, palette::sun).art};
}

Garment beret(Color color)
{
    return hat({stroke("M10 -128 l6 -20", color.darker(0.16), 10),
        felt("M-88 -50 C-150 -60 -120 -128 0 -132 C100 -136 140 -84 84 -62 Q0 -76 -88 -50 z", color),
        stroke("M-86 -52 Q0 -78 84 -62", color.darker(0.2), 11)});
}

Garment topHat(Color color, Color band)
{
    return hat({felt("M-74 -70 L-84 -182 Q0 -200 84 -182 L74 -70 z", color),
        shape("M-78 -108 H78 L75 -72 H-75 z", band),
        felt("M-126 -78 Q0 -66 126 -78 Q122 -44 0 -48 Q-122 -44 -126 -78 z", color), plumpStar(22).moved({44, -98})});
}

Garment bandHat(Color color)
{
    // The plume comes first, so that the crown hides its foot.
    return hat({felt(ellipse({0, -174}, {36, 56}), palette::white),
        felt("M-94 -56 L-88 -152 Q0 -166 88 -152 L94 -56 z", color),
        stroke("M-86 -130 Q0 -60 86 -130 M-86 -150 Q0 -163 86 -150", palette::sun, 7), plumpStar(20).moved({0, -128}),
        peak(night)});
}

Garment pointedHat(Color color, Color dots)
{
    // Seven balls, 22 apart, run from x = -66 to 66 and cover the base of the cone evenly.
    return hat({felt("M-70 -76 L0 -184 L70 -76 z", color), disc({0, -184}, 15, dots), disc({-18, -108}, 10, dots),
        disc({24, -104}, 8, dots), disc({4, -140}, 8, dots),
        repeated(felt(circle({-66, -72}, 16), palette::white), 7, {22, 0})});
}

Garment pirateHat()
{
    constexpr auto outline = "M-148 -58 Q-120 -108 -82 -112 Q0 -200 82 -112 Q120 -108 148 -58 Q0 -30 -148 -58 z";
    // The red cloth lies behind the hat and shows only as a strip below its edge.
    return hat({felt("M-100 -60 H100 V-34 Q0 -48 -100 -34 z", palette::red),
        outlined(svgPath(outline), night, palette::sun, 7),
        stroke("M0 -122 V-70 M-14 -110 H14 M-26 -88 Q0 -52 26 -88", palette::white, 7),
        line(circle({0, -129}, 7), palette::white, 5)});
}

Garment crown()
{
    return hat({felt("M-66 -70 L-80 -140 L-38 -112 L0 -160 L38 -112 L80 -140 L66 -70 Q0 -84 -66 -70 z", palette::sun),
        mirrored(disc({80, -142}, 9, palette::sky) + disc({42, -92}, 7, palette::white)),
        disc({0, -162}, 10, palette::sky), fill(heart(30).moved({0, -104}), palette::coral)});
}

Garment headMirror()
{
    return hat({stroke("M-94 -44 Q0 -74 94 -44", palette::sky, 16), felt(circle({0, -70}, 34), palette::grey.lighter()),
        disc({0, -70}, 23, palette::white), disc({0, -70}, 7, palette::grey)});
}

Garment headband(Color color)
{
    // The white line runs midway between the band's edges: -47 lies between -62 and -32, and -77
    // between -92 and -62.
    return hat({felt("M-96 -62 Q0 -92 96 -62 L102 -32 Q0 -62 -102 -32 z", color),
        stroke("M-96 -47 Q0 -77 96 -47", palette::white, 6)});
}

Garment glasses(Color color)
{
    // Only one half is drawn and then mirrored. The bridge starts at x = 0, where the halves meet,
    // and ends at 11, the inner edge of a lens with its middle at 41 and a radius of 30.
    return onFace(
        {mirrored(outlined(circle({41, 8}, 30), glass, color, 7) + stroke("M0 2 q6 0 11 4 M72 4 L96 -2", color, 7))});
}

Garment goggles(Color color)
{
    const auto lens
        = svgPath("M-56 -22 H56 C92 -22 92 40 52 40 C20 40 18 22 0 22 C-18 22 -20 40 -52 40 C-92 40 -92 -22 -56 -22 z");
    // The strap pieces start at x = 80, just inside the lens's outer edge near 82, so that the
    // lens, drawn later, covers their ends.
    return onFace({mirrored(box({80, -4, 22, 20}, color.darker(0.25), 4)), outlined(lens, glass, color, 9)});
}

Garment eyeMask(Color color)
{
    // The holes lie at the same height as the lenses of the glasses, and nearly as far apart, so
    // the eyes show through.
    const auto holes = ellipse({-40, 8}, {42, 40}).add(ellipse({40, 8}, {42, 40}));
    const auto mask = svgPath("M0 -16 Q50 -36 104 -26 C96 50 34 50 0 24 C-34 50 -96 50 -104 -26 Q-50 -36 0 -16 z");
    return onFace({felt(subtract(mask, holes), color)});
}

Garment clownNose()
{
    return onFace({disc({0, 28}, 20, palette::red), disc({-6, 21}, 5, palette::white.withAlpha(0.7))});
}

}
