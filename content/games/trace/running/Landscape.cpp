/*
 * Paints the country of a running game in layers, on a stage whose y grows downwards. Sky, far
 * skyline, ground and track go into a backdrop, while near hills, landmarks and trimmings go onto
 * strips that pass in front of it. A Landscape is plain data: the helpers read its colours,
 * distance and name lists to choose shapes. Backdrop and strip both measure from the same horizon
 * and track constants, so moving one of these shifts both in step. The helpers for a strip draw in
 * turn from the caller's Random, so the order of their calls is part of the result.
 */
#include "games/trace/running/Landscape.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/backdrops/Scenery.h"
#include "vocabulary/Vocabulary.h"

namespace content {

using namespace sketch;
using Sky = Landscape::Sky;
using Distance = Landscape::Distance;

namespace {

constexpr Rect whole{-20, -10, 1780, 950};
constexpr double horizon = 500;
constexpr double landmarkLine = 556;
constexpr double trackTop = 584;
constexpr double trackBottom = 676;
// Kept free at both ends of a strip, which leaves wide landmarks and shifted trimmings some room
// before the edge.
constexpr double stripMargin = 40;
constexpr double skylinePeriod = 1860;

struct SkyColors {
    Color top;
    Color bottom;
    // What distance turns things into.
    Color haze;
};

SkyColors colorsOf(Sky sky)
{
    // Built once, on the first call. A new Sky needs a row here, because at() throws for a key
    // that is missing.
    static const std::map<Sky, SkyColors> colors{
        {Sky::Day, {rgb(0x7fd2ff), rgb(0xe0f6ff), rgb(0xb5dcf2)}},
        {Sky::Dawn, {rgb(0xc3b5ff), rgb(0xffe6ee), rgb(0xdcc6f0)}},
        {Sky::Sunset, {rgb(0xffab8f), rgb(0xfff0bd), rgb(0xf7bf9f)}},
        {Sky::Night, {rgb(0x2f3380), rgb(0x8478cc), rgb(0x4a4c98)}},
        {Sky::Space, {rgb(0x1f1b4d), rgb(0x4a3a8c), rgb(0x675aa6)}},
        {Sky::Water, {rgb(0x6fd8ee), rgb(0x35a5dc), rgb(0x3a9ad0)}},
    };
    return colors.at(sky);
}

Art band(double top, double bottom, Paint paint)
{
    return box({whole.x, top, whole.width, bottom - top}, std::move(paint));
}

// A smooth hill that rises from the horizon and sinks back to it.
Path hump(double left, double width, double height)
{
    // The curve leaves both feet and passes the top horizontally, since all its control points are
    // shifted sideways only. The feet lie one unit below the horizon, so no gap opens above the
    // ground.
    const Point top{left + width / 2, horizon - height};
    const Point pull{width * 0.22, 0};
    return Path()
        .moveTo({left, horizon + 1})
        .curveTo(Point{left, horizon + 1} + pull, top - pull, top)
        .curveTo(top + pull, Point{left + width, horizon + 1} - pull, {left + width, horizon + 1})
        .close();
}

Art heavens(Sky sky)
{
    switch (sky) {
    case Sky::Day:
        return scenery::glow({700, 170}, 42, rgb(0xffe27a));
    case Sky::Dawn:
        return scenery::glow({760, 270}, 50, rgb(0xfff6d6));
    case Sky::Sunset:
        return scenery::glow({720, 300}, 78, rgb(0xfff3b0));
    case Sky::Night:
        return scenery::glow({720, 170}, 44, rgb(0xfff4c9));
    case Sky::Space:
        return picture("earth", 110).moved({760, 180}) + picture("planet", 130).moved({1180, 150});
    case Sky::Water:
        return repeated(shape("M120 -10 h110 l-150 510 h-190 z", palette::white.withAlpha(0.08)), 5, {380, 0})
            + scenery::stamped(
                thicken(circle(9), 3), scenery::scatter({0, 60, widestStage, 340}, 22), palette::white.withAlpha(0.4));
    }
    return {};
}

Art peak(double x, double height, Color color)
{
    const auto outline = roundedPolygon(
        {{x - height * 1.1, horizon + 30}, {x, horizon - height}, {x + height * 1.1, horizon + 30}}, 26);
    // The pale cap is a disc around the summit, cut to the outline so that it follows the slopes
    // and the rounded tip. The foot reaches 30 below the horizon, where the ground band of the
    // backdrop covers it.
    return fill(outline, color) + clipped(disc({x, horizon - height}, height * 0.3, color.lighter(0.6)), outline);
}

Art tower(double x, double height, Color color, Color windows)
{
    // Two columns of 20 leave 22 of wall at either side of the 106 wide tower. Rows are 42 apart
    // and number height / 46 rounded down, so a tower of 170 gets 3 and one of 250 gets 5, and the
    // lowest row stays above the horizon.
    const auto pair = repeated(box({x + 22, horizon - height + 22, 20, 22}, windows, 4), 2, {42, 0});
    return box({x, horizon - height, 106, height + 20}, color, 10)
        + repeated(pair, static_cast<int>(height / 46), {0, 42});
}

Art mesa(double x, double height, Color color)
{
    const double top = horizon - height;
    return fill(
        roundedPolygon({{x - 170, horizon + 30}, {x - 95, top}, {x + 95, top}, {x + 170, horizon + 30}}, 24), color);
}

// One period of it, which begins at x = 0 and may reach on into the next.
Art farDistance(const Landscape& land)
{
    constexpr std::array heights{170, 240, 140, 210, 120, 250, 180};
    // Half the width of a hill, the widest shape here. Starting the first shape this far in keeps
    // its left edge at or beyond x = 0, so spill happens at the right end alone.
    constexpr double widestHalf = 380;
    const auto colors = colorsOf(land.sky);
    if (land.distance == Distance::Sea) {
        return box({0, horizon - 110, skylinePeriod + 4, 112}, rgb(0x58c4ee).mixed(colors.haze, 0.25))
            + scenery::stamped(roundedRect(Size{54, 5}, 2.5),
                scenery::scatter({40, horizon - 96, skylinePeriod - 80, 70}, 22), palette::white.withAlpha(0.55))
            + picture("sailboat", 70).standingOn({760, horizon - 70});
    }

    Art art;
    const int count = land.distance == Distance::Towers ? 14 : 6;
    for (int index = 0; index < count; ++index) {
        // Hills stand 310 apart but are 760 wide, so they overlap, and the last one ends at 2310,
        // which is 450 into the next period. Towers stand about 133 apart, so their width of 106
        // leaves gaps.
        const double x = widestHalf + index * skylinePeriod / count;
        const double height = heights[index % heights.size()];
        // Neighbours alternate between two tints. Both counts are even, so the alternation also
        // holds where one period meets the next; an odd count would put two equal tints side by
        // side there.
        const auto color = colors.haze.mixed(index % 2 ? colors.top : land.ground, index % 2 ? 0.25 : 0.06);
        if (land.distance == Distance::Peaks)
            art += peak(x, height * 1.15, color);
        else if (land.distance == Distance::Towers)
            art += tower(x, height, color, land.sky == Sky::Night ? rgb(0xe8d590) : color.lighter(0.4));
        else if (land.distance == Distance::Mesas)
            art += mesa(x, height * 0.8, color);
        else
            art += fill(hump(x - widestHalf, 2 * widestHalf, height * 0.8), color.mixed(land.ground, 0.3));
    }
    return art;
}

// It covers the stage for as long as it has moved left by less than its marker `period`.
Clip skyline(const Landscape& land, Landscape::View view)
{
    // The squeeze works about the horizon, which is why the art is moved there and back: a summit
    // at y = 400 comes down to 435, while the horizon itself stays at 500.
    const double squeeze = view == Landscape::View::Low ? 0.65 : 1;
    const Symbol stretch = farDistance(land).moved({0, -horizon}).scaled(1, squeeze).moved({0, horizon});
    Clip clip;
    // The copy at -1 supplies what spills over x = 0 from the period before, and the copy at 1
    // fills the right side as the skyline moves left. Together they cover a stage up to 1860 wide
    // for any shift below one period.
    for (const int lap : {-1, 0, 1})
        clip.add(stretch).at(lap * skylinePeriod, 0);
    clip.mark("period", {skylinePeriod, 0});
    return clip;
}

// Returns the thing standing on the origin, so callers can scale it without lifting its foot and
// then move it into place. Names without a branch here go to the vocabulary as pictures. Only a
// cottage draws from `random`, so putting one in a list changes the choices that follow it on the
// strip.
Art drawn(const Landscape& land, const Landscape::Landmark& landmark, Random& random)
{
    const auto& [name, height] = landmark;
    if (name == "crown-tree")
        return scenery::tree({}, height, land.foliage);
    if (name == "fir")
        return scenery::fir({}, height, land.foliage);
    if (name == "palm")
        return scenery::palm({}, height, land.foliage);
    if (name == "bush")
        return scenery::bush({}, height * 1.9, land.foliage.lighter(0.12));
    if (name == "fence")
        return scenery::fence(-height * 1.5, height * 1.5, 0, height, palette::cream);
    // Turned before it is fitted, so `height` is that of the upright rocket and not of the
    // slanting picture.
    if (name == "upright-rocket")
        return picture("rocket").turned(-45).fitted(height).standingOn({});
    if (name == "cottage") {
        const auto color = random.pick(palette::rainbow);
        return cottage(color.lighter(0.7), color.lighter(0.15), rgb(0xffe89a)).scaled(height / 100);
    }
    return picture(name, height).standingOn({});
}

// The middles of equal places along a strip, each about `step` long.
std::vector<Point> placesAlong(double length, double y, double step)
{
    // A strip of 1800 has 1720 to use: a step of 330 gives 5 places of 344 each. Rounding the
    // count down means places are at least `step` long, except on a strip too short for one step,
    // which still gets a single place.
    const double usable = length - 2 * stripMargin;
    const int count = std::max(1, static_cast<int>(usable / step));
    return row(count, {length / 2, y}, usable / count);
}

Art hillsAlong(const Landscape& land, double length, Random& random)
{
    // The sea rises 110 above the horizon and hills of 96 would hide most of it, so they stay low
    // there and before towers.
    const double tallest = land.distance == Distance::Sea || land.distance == Distance::Towers ? 34 : 96;
    const auto places = placesAlong(length, 0, 560);
    // The same width that the places have, so neighbouring hills meet foot to foot and the outer
    // ones end at the margins.
    const double width = (length - 2 * stripMargin) / static_cast<double>(places.size());
    Art hills;
    for (const auto place : places) {
        const double height = random.real(0.55, 1) * tallest;
        hills += fill(hump(place.x - width / 2, width, height), land.ground);
    }
    return hills;
}

Art landmarksAlong(const Landscape& land, double length, Random& random)
{
    Art art;
    // Starts anywhere in the list and then goes round it in order: three landmarks starting from
    // the last give 2, 0, 1, 2, 0. The list must not be empty, as its size is the divisor.
    int next = random.below(static_cast<int>(land.landmarks.size()));
    for (const auto place : placesAlong(length, landmarkLine, 330)) {
        const auto thing = drawn(land, land.landmarks[next++ % land.landmarks.size()], random);
        // The listed height is an upper limit, since the scale never exceeds 1.
        art += thing.scaled(random.real(0.88, 1)).moved(place);
    }
    return tinted(art, colorsOf(land.sky).bottom, 0.28);
}

Art trimmingsAlong(const Landscape& land, double length, Random& random)
{
    Art art;
    // Specks on the track lie around y = 634, up to 28 off, which keeps them inside its edges.
    for (const auto place : placesAlong(length, (trackTop + trackBottom) / 2 + 4, 130))
        art += oval(place + Point{0, random.real(-28, 28)}, {26, 8}, land.track.darker(0.08));
    bool isInFront = false;
    for (const auto place : placesAlong(length, 0, 190)) {
        // Flips before use, so the first trimming is a larger one in front of the track, at 708,
        // and the next a smaller one behind it, at 579. Shifts of up to 40 cannot make neighbours
        // change places, which are at least 190 apart on a full strip.
        isInFront = !isInFront;
        const auto thing = drawn(land, {random.pick(land.trimmings), isInFront ? 44.0 : 34.0}, random);
        art += thing.moved({place.x + random.real(-40, 40), isInFront ? 708 : trackTop - 5});
    }
    return art;
}

}

Clip Landscape::backdrop(View view) const
{
    const auto colors = colorsOf(sky);
    const bool isStarry = sky == Sky::Night || sky == Sky::Space;
    Clip clip;
    // The sky runs 2 past the horizon and the ground is painted over it, so no line shows between
    // them. Stars appear in both views.
    clip.add(band(whole.top(), horizon + 2, linearGradient({0, 0}, colors.top, {0, horizon}, colors.bottom))
        + (isStarry ? scenery::stars({0, 20, widestStage, 400}, 70) : Art())
        + (view == View::Whole ? heavens(sky) : Art()));
    if (view == View::Whole && !isStarry && sky != Sky::Water)
        clip.add(scenery::clouds().moved({760, 400})).play(motion::drift({-90, 0}, 600));
    // Has to come after the sky and before the ground, which hides the feet of peaks, towers and
    // mesas.
    clip.add("skyline", skyline(*this, view));
    clip.add(band(horizon, whole.bottom(), ground) + band(trackTop, trackBottom + 8, track.darker(0.1))
        + band(trackTop + 4, trackBottom, track) + band(trackBottom + 8, whole.bottom(), ground.darker(0.06)));
    return clip;
}

Clip Landscape::strip(double length, Random& random) const
{
    // Added from back to front. Reordering would change the overlaps and also the random choices.
    Art art = hillsAlong(*this, length, random);
    art += landmarksAlong(*this, length, random);
    art += trimmingsAlong(*this, length, random);
    Clip clip = emptyStrip(length);
    clip.add(art).untouchable();
    return clip;
}

Art Landscape::medallion(double radius) const
{
    const auto colors = colorsOf(sky);
    Random random("medallion");
    // Uses its own proportions instead of the stage's heights. For a radius of 150 the ground
    // starts at y = 60, the first landmark stands at 75 with a height of 127.5, whatever height is
    // listed, and the track runs from 87 to 126.
    const auto view = disc({}, radius, linearGradient({0, -radius}, colors.top, {0, radius / 2}, colors.bottom))
        + box({-radius, radius * 0.4, 2 * radius, radius}, ground)
        + drawn(*this, {landmarks.front().name, radius * 0.85}, random).moved({-radius * 0.52, radius * 0.5})
        + box({-radius, radius * 0.58, 2 * radius, radius * 0.26}, track);
    return clipped(view, circle(radius));
}

Clip emptyStrip(double length)
{
    Clip clip;
    // The clear box gives a strip its full size even where nothing is drawn.
    clip.add(box({0, 0, length, stageHeight}, palette::clear)).untouchable();
    return clip;
}

Art cottage(Color walls, Color roof, Color windows)
{
    const auto window = box({18, -44, 20, 20}, windows, 4) + stroke("M28 -44 v20 M18 -34 h20", palette::white, 2);
    // The order matters: the roof covers the foot of the chimney and the upper corners of the
    // walls.
    return layered({
        box({20, -96, 13, 26}, roof.darker(0.15), 2),
        box({-46, -60, 92, 60}, walls, 3),
        fill(roundedPolygon({{-60, -54}, {0, -103}, {60, -54}}, 7), roof),
        disc({0, -73}, 8, windows),
        mirrored(window),
        shape("M-11 0 v-26 a11 11 0 0 1 22 0 v26 z", roof.darker(0.15)),
    });
}

}
