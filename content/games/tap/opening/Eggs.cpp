/*
 * Builds one egg level as a clip whose frames follow the taps. makeGame picks a table row, has
 * shellOf paint the egg once, and cuts that art along seam() into a lid and a lower half. Later
 * frames reuse the same art: cracks over the whole shell, the lid ajar in peeking, then the two
 * halves with the animal between them. The egg stands on the origin with y growing downwards, and
 * the seam, the cracks and the seat are measured from waist. Stretching is applied to finished
 * art, so the helpers that draw it work in unstretched units.
 */
#include "games/tap/Visitor.h"
#include "games/tap/opening/Nests.h"
#include "games/tap/opening/Opening.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// An egg in a nest cracks further at each tap, until its animal jumps out. A child or two pets look on.

namespace content {

namespace {

using namespace sketch;
using enum Backdrop;

struct Hatchling {
    const char* name;
    Backdrop backdrop;
    Nest nest;
    Color shell;
    const char* call;
    // The role of one child, or two pets.
    Names onlookers;
};

std::vector<Hatchling> hatchlings()
{
    return {
        {"chick", Farm, Nest::Straw, palette::sun, "chick", {"farmer"}},
        {"duck", Pond, Nest::LilyPad, palette::coral, "duck", {"frog", "frog"}},
        {"turtle", Beach, Nest::Sand, palette::leaf, "giggle", {"dog", "cat"}},
        {"penguin", Snow, Nest::Snow, palette::violet, "chick", {"polar-bear", "rabbit"}},
        {"dinosaur", Savanna, Nest::Stones, palette::sky, "bear", {"lion", "elephant"}},
        {"owl", Night, Nest::Branch, palette::orange, "owl", {"cat", "mouse"}},
        {"tropical-fish", Sea, Nest::Clam, palette::sun, "bubbles", {"diver"}},
        {"parrot", Jungle, Nest::Branch, palette::coral, "bird", {"monkey", "koala"}},
        {"caterpillar", Garden, Nest::Leaf, palette::pink, "giggle", {"gardener"}},
        {"lizard", Desert, Nest::Stones, palette::violet, "giggle", {"fox", "mouse"}},
        {"swan", Pond, Nest::LilyPad, palette::violet, "duck", {"frog", "mouse"}},
        {"rooster", Meadow, Nest::Basket, palette::red, "rooster", {"pig", "sheep"}},
        {"flamingo", Beach, Nest::Sand, palette::pink, "bird", {"captain"}},
        {"snail", Forest, Nest::Leaf, palette::orange, "giggle", {"bear", "fox"}},
        {"octopus", Sea, Nest::Clam, palette::coral, "bubbles", {"diver"}},
        {"t-rex", Desert, Nest::Stones, palette::leaf, "lion", {"ranger"}},
        {"peacock", Garden, Nest::Blossom, palette::sky, "bird", {"rabbit", "cat"}},
        {"snake", Jungle, Nest::Leaf, palette::sun, "snake", {"tiger", "monkey"}},
        {"goose", Farm, Nest::Basket, palette::violet, "duck", {"cow", "pig"}},
        {"crab", Beach, Nest::Sand, palette::coral, "giggle", {"pirate"}},
        {"dragon", Night, Nest::Stones, palette::pink, "lion", {"bimble", "bear"}},
        {"ladybug", Meadow, Nest::Blossom, palette::orange, "giggle", {"mouse", "rabbit"}},
        {"dove", Sky, Nest::Branch, palette::violet, "bird", {"koala", "panda"}},
        {"flying-saucer", Space, Nest::Moon, palette::leaf, "magic", {"astronaut"}},
    };
}

// Eggs are drawn in one shape, and then stretched: as a hen lays it, round, and slim.
constexpr std::array<Size, 3> stretches{{{1, 1}, {1.14, 0.88}, {0.88, 1.06}}};

// Almost halfway up an egg that reaches from 0 to -420. The break, the eyes, the flying chips and
// the animal's seat depend on it, so they move together when it changes.
constexpr double waist = -205;
constexpr Color crackColor = rgb(0x4a3550);

Path eggShape()
{
    return svgPath("M0 -420 C92 -420 165 -270 165 -160 C165 -58 96 0 0 0 C-96 0 -165 -58 -165 -160 "
                   "C-165 -270 -92 -420 0 -420 z");
}

// The line along which the shell parts, from left to right.
std::vector<Point> seam()
{
    // Nine points run from x -172 to 172, past the egg's 165 on both sides, so the cut goes right
    // through. Odd teeth drop by 24 and even ones rise by 20. As % keeps the sign of a negative
    // number, the last term makes the two sides differ: tooth -4 gives y -230, tooth 4 gives -220.
    std::vector<Point> points;
    for (int tooth = -4; tooth <= 4; ++tooth)
        points.push_back({tooth * 43, waist + (tooth % 2 ? 24 : -20) + tooth % 3 * 5});
    return points;
}

Path aboveSeam()
{
    auto corners = seam();
    // The seam ends at the right, so the right-hand corner must come first; the other order would
    // make the polygon cross itself. Both corners lie beyond the egg's outline.
    corners.insert(corners.end(), {{200, -440}, {-200, -440}});
    return polygon(corners);
}

Art shellOf(const Hatchling& hatchling, Pattern pattern, bool isPale)
{
    const auto strong = hatchling.shell;
    const auto egg = eggShape();
    const auto paint = isPale ? patterned(egg, pattern, strong.lighter(0.8), strong.lighter(0.1))
                              : patterned(egg, pattern, strong, strong.lighter(0.65));
    // Taking away a copy shifted left and up leaves a crescent along the right and lower edge,
    // which becomes the shade.
    return paint + fill(subtract(egg, egg.moved({-26, -20})), palette::ink.withAlpha(0.1))
        + fill(ellipse({34, 84}).turned(28).moved({-72, -325}), palette::white.withAlpha(0.6));
}

// `share` runs from 0, for none, to 1, for all the way round.
Art cracks(double share)
{
    const auto points = seam();
    // The crack grows both ways from the middle of the seam: a share of 0.5 keeps the part from
    // 0.25 to 0.75.
    auto lines = stretch(polyline(points), 0.5 - share / 2, 0.5 + share / 2);
    // Twigs sprout from the five middle points once the crack has run more than 20 past them. With
    // a share of 0.5 the reach is 85 at the middle point, 42 at its neighbours and -1 at points 2
    // and 6, so those two stay bare while the others show about 0.65 and 0.32 of their length.
    for (int index : {4, 3, 5, 2, 6}) {
        const double reach = share * 170 - std::abs(points[index].x);
        const double way = index % 2 ? 1 : -1;
        const auto twig = polyline({{0, 0}, {14, 26 * way}, {-8, 48 * way}, {10, 78 * way}}).moved(points[index]);
        if (reach > 20)
            lines.add(stretch(twig, 0, std::min(reach / 130, 1.0)));
    }
    // The seam overshoots the egg, so without this cut the widest cracks would stick out into the
    // air.
    return fill(intersect(thicken(lines, 8), eggShape()), crackColor);
}

// The lid is ajar, and two eyes look out.
Art peeking(const Art& top, const Art& bottom)
{
    const auto eye = disc({36, waist - 26}, 21, palette::white) + disc({33, waist - 23}, 11, palette::ink);
    // The dark box goes down first and shows through the gap of 70 that the raised lid leaves. The
    // eyes come last, so that neither half covers them.
    return box(Rect::around({0, waist - 24}, {286, 110}), crackColor, 30) + bottom + top.moved({0, -70})
        + mirrored(eye.moved({6, -6}));
}

// The far side of the lower half, seen from within.
Art inside(Color shell)
{
    // Shifted right and up, the lower half rises above the front edge like the back wall of a cup;
    // the intersection drops what would fall outside the egg.
    return fill(intersect(eggShape(), subtract(eggShape(), aboveSeam()).moved({21, -24})),
        shell.mixed(palette::wood, 0.6).lighter(0.4));
}

Clip jolted(const Art& egg, Color shell)
{
    const auto chip = fill(roundedPolygon({{-13, 9}, {0, -15}, {15, 11}}, 3), shell);
    Clip clip;
    clip.add(wobbling(egg)).play(motion::wiggle(9, 12));
    clip.add(burst(250, {chip, tinted(chip.turned(50), palette::white, 0.6)}, 8)).at(0, waist);
    return clip.stopAtEnd();
}

// Their feet are in the egg's units. `side` is where a child stands: -1 is left and 1 is right.
std::vector<Onlooker> onlookersOf(const Hatchling& hatchling, double side, int variant)
{
    // A single name is a child, on the given side. Otherwise the first and the last name are pets
    // on the left and right, and `side` plays no part. The list must hold at least one name.
    const auto& names = hatchling.onlookers;
    const double level = hatchling.nest == Nest::Branch ? 10 : -16;
    if (names.size() == 1)
        return {visitor(variant, names.front(), 0.8).at({side * 430, level})};
    return {Onlooker::ofPet(names.front(), 0.54).at({-350, level}).onNarrowestStage(),
        Onlooker::ofPet(names.back(), 0.54).at({350, level}).onNarrowestStage()};
}

Game makeGame(Level& level)
{
    const auto hatchling = level.cycle(hatchlings());
    const int taps = level.ramp(3, 7);
    // With three taps this is 4: frame 1 holds the whole egg, frame 2 the cracks, frames 3 and 4
    // the peeking egg, and the open egg starts at frame 5.
    const int burstFrame = taps + 1;
    const double side = level.index % 2 ? 1 : -1;
    const auto stretch = stretches[(level.index + level.lap(stretches)) % stretches.size()];
    const auto stretched = [&](const Art& art) { return art.scaled(stretch.width, stretch.height); };
    const auto shell = shellOf(hatchling, level.cycle(allPatterns), (level.index + level.lap(allPatterns)) % 3 == 2);
    const auto top = clipped(shell, aboveSeam());
    const auto bottom = clipped(shell, subtract(eggShape(), aboveSeam()));
    const auto baby = picture(hatchling.name, 280, side < 0 ? Facing::Left : Facing::Right);
    // The waist is scaled because the shell halves are, while the animal is not. A fifth of its
    // height sinks behind the front half: with a stretch of 0.88 and an animal 200 high, y is
    // -180.4 + 40 = -140.4.
    const Point seat{0, waist * stretch.height + baby.height() * 0.2};

    Clip inner;
    for (const auto& onlooker : onlookersOf(hatchling, side, level.index)) {
        // Each onlooker at the pond gets a pad, added first so that it lies under the feet.
        if (hatchling.nest == Nest::LilyPad)
            inner.add(oval(onlooker.feet, {230, 64}, palette::leaf.darker(0.1)));
        onlooker.addTo(inner, burstFrame);
    }
    inner.add(arriving(stretched(shell))).on(1);
    for (int tap = 1; tap < taps; ++tap) {
        // The last tap before the burst shows the peeking egg, so the share stays below 1: with
        // seven taps the five cracked looks run from 1 / 5.4, about 0.19, to 5 / 5.4, about 0.93.
        const auto look = tap == taps - 1 ? peeking(top, bottom) : shell + cracks(tap / (taps - 1.6));
        inner.add(jolted(stretched(look), hatchling.shell)).during(tap + 1, tap == taps - 1 ? burstFrame : tap + 1);
    }
    // The order of these additions sets the depth: far wall, animal, front half, lid. The animal
    // has to come between the walls to look as if it sat in the egg.
    inner.add(stretched(inside(hatchling.shell))).from(burstFrame + 1);
    addPrize(inner, baby, burstFrame, seat);
    inner.add(stretched(bottom)).from(burstFrame + 1);
    // The lid goes to the side away from a lone child.
    addFlyingLid(inner, stretched(top), burstFrame, -side);
    inner.stopAt(1).label(burstFrame, "burst");

    const auto nest = nestOf(hatchling.nest, level.random);
    const bool isOnLowGround = hatchling.backdrop == Sea || hatchling.backdrop == Space;
    Game game{
        .className = "SurpriseEgg",
        .instruction = "crack_egg",
        .backdrop = hatchling.backdrop,
        .sounds = {stockSound("crack"), stockSound("magic"), stockSound(hatchling.call)},
        .tile = baby.standingOn(seat) + stretched(bottom),
        .cast = {hatchling.name},
    };
    // A lone child needs room, so the egg stands 155 off the middle on the other side; between two
    // pets it stays in the middle.
    setOpening(game,
        {.inner = inner,
            .foot = {hatchling.onlookers.size() == 1 ? side * -155 : 0, isOnLowGround ? 290 : 250},
            .touchBox = {-165, -440, 330, 470},
            .behind = nest.back,
            .inFront = nest.front});
    return game;
}

}

Recipe surpriseEggs()
{
    return {"eggs", makeGame};
}

}
