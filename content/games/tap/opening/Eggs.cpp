#include "games/tap/opening/Opening.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// An egg in a nest cracks further at each tap, until its animal jumps out.

namespace content {

namespace {

using namespace sketch;
using enum Backdrop;

struct Hatchling {
    char const* name;
    Backdrop backdrop;
    Color shell;
    char const* call;
};

constexpr std::array<Hatchling, 24> hatchlings{{
    {"chick", Farm, palette::sun, "chick"},
    {"duck", Pond, palette::coral, "duck"},
    {"turtle", Beach, palette::leaf, "giggle"},
    {"penguin", Snow, palette::violet, "chick"},
    {"dinosaur", Savanna, palette::sky, "bear"},
    {"owl", Night, palette::orange, "owl"},
    {"parrot", Jungle, palette::coral, "bird"},
    {"tropical-fish", Sea, palette::sun, "bubbles"},
    {"lizard", Desert, palette::violet, "giggle"},
    {"caterpillar", Garden, palette::pink, "giggle"},
    {"swan", Pond, palette::violet, "duck"},
    {"rooster", Meadow, palette::red, "rooster"},
    {"flamingo", Beach, palette::pink, "bird"},
    {"snail", Forest, palette::orange, "giggle"},
    {"octopus", Sea, palette::coral, "bubbles"},
    {"t-rex", Desert, palette::leaf, "lion"},
    {"peacock", Savanna, palette::sky, "bird"},
    {"snake", Jungle, palette::sun, "snake"},
    {"goose", Farm, palette::violet, "duck"},
    {"crab", Beach, palette::coral, "giggle"},
    {"dragon", Night, palette::pink, "lion"},
    {"ladybug", Garden, palette::orange, "giggle"},
    {"dove", Forest, palette::sky, "bird"},
    {"flying-saucer", Space, palette::leaf, "magic"},
}};

constexpr double waist = -205;
constexpr Color crackColor = rgb(0x4a3550);

Path eggShape()
{
    return svgPath("M0 -420 C92 -420 165 -270 165 -160 C165 -58 96 0 0 0 C-96 0 -165 -58 -165 -160 "
                   "C-165 -270 -92 -420 0 -420 z");
}

/// The line along which the shell parts, from left to right.
std::vector<Point> seam()
{
    std::vector<Point> points;
    for (int tooth = -4; tooth <= 4; ++tooth)
        points.push_back({tooth * 43, waist + (tooth % 2 ? 24 : -20) + tooth % 3 * 5});
    return points;
}

Path aboveSeam()
{
    auto corners = seam();
    corners.insert(corners.end(), {{200, -440}, {-200, -440}});
    return polygon(corners);
}

Art shellOf(Hatchling const& hatchling, Pattern pattern, bool isPale)
{
    auto const strong = hatchling.shell;
    auto const egg = eggShape();
    auto const paint = isPale ? patterned(egg, pattern, strong.lighter(0.8), strong.lighter(0.1))
                              : patterned(egg, pattern, strong, strong.lighter(0.65));
    return paint + fill(subtract(egg, egg.moved({-26, -20})), palette::ink.withAlpha(0.1))
        + fill(ellipse({34, 84}).turned(28).moved({-72, -325}), palette::white.withAlpha(0.6));
}

/// `share` runs from 0, for none, to 1, for all the way round.
Art cracks(double share)
{
    auto const points = seam();
    auto lines = stretch(polyline(points), 0.5 - share / 2, 0.5 + share / 2);
    for (int index : {4, 3, 5, 2, 6}) {
        double const reach = share * 170 - std::abs(points[index].x);
        double const way = index % 2 ? 1 : -1;
        auto const twig = polyline({{0, 0}, {14, 26 * way}, {-8, 48 * way}, {10, 78 * way}}).moved(points[index]);
        if (reach > 20)
            lines.add(stretch(twig, 0, std::min(reach / 130, 1.0)));
    }
    return fill(intersect(thicken(lines, 8), eggShape()), crackColor);
}

/// The lid is ajar, and two eyes look out.
Art peeking(Art const& top, Art const& bottom)
{
    auto const eye = disc({36, waist - 26}, 21, palette::white) + disc({33, waist - 23}, 11, palette::ink);
    return box(Rect::around({0, waist - 24}, {286, 110}), crackColor, 30) + bottom + top.moved({0, -70})
        + mirrored(eye.moved({6, -6}));
}

Color nestColor(Backdrop backdrop)
{
    if (backdrop == Sea || backdrop == Pond)
        return rgb(0x5cb87a);
    return backdrop == Snow || backdrop == Space ? rgb(0xaab4dc) : rgb(0xd9a05b);
}

Art straws(Color color, double from, double to, Random& random)
{
    Art twigs;
    for (double angle = from; angle < to; angle += 4) {
        auto const along = polar(1, angle);
        Point const place{along.x * random.real(185, 225), along.y * 34 + random.real(-34, 6)};
        auto const twig = svgPath("M-36 0 q36 14 72 0").turned(random.real(-22, 22) - along.x * 25).moved(place);
        twigs += line(twig, random.chance() ? color.lighter(0.35) : color.darker(0.14), 8);
    }
    return twigs;
}

Clip jolted(Art const& egg, Color shell)
{
    auto const chip = fill(roundedPolygon({{-13, 9}, {0, -15}, {15, 11}}, 3), shell);
    Clip clip;
    clip.add(egg).play(motion::wiggle(9, 12));
    clip.add(burst(250, {chip, tinted(chip.turned(50), palette::white, 0.6)}, 8)).at(0, waist);
    return clip.stopAtEnd();
}

Game makeGame(Level& level)
{
    auto const hatchling = level.cycle(hatchlings);
    int const taps = level.ramp(3, 7);
    int const burstFrame = taps + 1;
    auto const shell = shellOf(hatchling, level.cycle(allPatterns), (level.index + level.lap(allPatterns)) % 3 == 2);
    auto const top = clipped(shell, aboveSeam());
    auto const bottom = clipped(shell, subtract(eggShape(), aboveSeam()));

    Clip inner;
    inner.add(shell).on(1);
    for (int tap = 1; tap < taps; ++tap) {
        auto const look = tap == taps - 1 ? peeking(top, bottom) : shell + cracks(tap / (taps - 1.6));
        inner.add(jolted(look, hatchling.shell)).during(tap + 1, tap == taps - 1 ? burstFrame : tap + 1);
    }
    addPrize(inner, picture(hatchling.name, 350), burstFrame, {0, -120});
    auto const throwAside = [&](Art const& half, Pose landing, double height) {
        auto const middle = half.bounds().centre();
        landing.at += -middle;
        inner.add(half.centred()).from(burstFrame + 1).at(middle).play(tumble(landing, height, 16), burstFrame + 1);
    };
    throwAside(bottom, {.at = {-345, -30}, .scale = 0.55, .turn = -20}, 90);
    throwAside(top, {.at = {345, -50}, .scale = 0.55, .turn = 160}, 170);
    inner.stopAt(1).label(burstFrame, "burst");

    auto const straw = nestColor(hatchling.backdrop);
    auto const nestBack = groundShadow(560).moved({0, 40}) + oval({0, -14}, {470, 110}, straw.darker(0.3))
        + straws(straw, 180, 360, level.random);
    auto const nestFront = shape("M-240 -22 Q0 40 240 -22 Q232 62 0 64 Q-232 62 -240 -22 z", straw)
        + straws(straw, 0, 184, level.random).moved({0, 16});

    Game game{
        .className = "SurpriseEgg",
        .instruction = "crack_egg",
        .backdrop = hatchling.backdrop,
        .sounds = {stockSound("crack"), stockSound("magic"), stockSound(hatchling.call)},
        .tile = picture(hatchling.name, 310).standingOn({0, waist + 60}) + bottom,
        .cast = {hatchling.name},
    };
    setOpening(game,
        {.inner = inner,
            .foot = {0, 250},
            .touchBox = {-190, -440, 380, 470},
            .behind = nestBack,
            .inFront = nestFront});
    return game;
}

}

Recipe surpriseEggs()
{
    return {"eggs", makeGame};
}

}
