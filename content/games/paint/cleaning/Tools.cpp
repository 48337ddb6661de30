/*
 * Defines the cleaning tools, the stand they rest on, and the clips that surround them. A tool is
 * a picture, a looping lather and a sound; Tool::clip() combines the first two into a resting
 * frame and a working loop. Tools, stand and prize are all placed from `toolHome` and `standTop`,
 * so they line up without knowing of one another. Most lathers come from stream(), whose extent
 * also decides where a tool's working end lies.
 */
#include "games/paint/cleaning/Tools.h"

#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Shine.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "shared/Hands.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>

namespace content::cleaning {

using namespace sketch;
using namespace palette;

namespace {

constexpr double toolSide = 164;
constexpr double touchSide = 72;
// How far below `toolHome` the top of a stand is.
constexpr double standTop = 78;
constexpr Color steel = rgb(0xb9c0d4);

constexpr auto brushing = "CommonSounds/Stock/brush.mp3";
constexpr auto rubbing = "CommonSounds/Stock/rub.mp3";
constexpr auto rustling = "CommonSounds/Stock/rustle.mp3";
constexpr auto snipping = "CommonSounds/Stock/snip.mp3";
constexpr auto puffing = "CommonSounds/Stock/puff.mp3";
constexpr auto bubbling = "CommonSounds/Brushing&Cleaning/Bubble blast.mp3";
constexpr auto showering = "CommonSounds/Brushing&Cleaning/Water shower.mp3";
constexpr auto blowing = "CommonSounds/Brushing&Cleaning/Hair Dryer.mp3";

// Bits that rise from a tool's working end.
Clip rising(const Art& bit, Point end = {})
{
    // Bits start 45 below the working end and travel 90 upwards, so their path is centred on it.
    return stream(bit, end + Point{0, 45}, {0, -90}, 70, 7);
}

Art bubble()
{
    return disc({}, 15, white.withAlpha(0.85)) + soapBubble(16);
}

Art dust()
{
    return disc({}, 8, rgb(0xdcc29d));
}

Art droplet()
{
    return outlined(circle(8), waterColor, white, 2);
}

Art stackOfPlates(Color color)
{
    const auto plate = shape("M-92 8 h184 q-14 22 -44 22 h-96 q-30 0 -44 -22 z", white)
        + box({-104, 0, 208, 13}, color.lighter(0.2), 6);
    // The plates are 24 apart, and the fourth is at 72 - 3 * 24 = 0, level with the top of the
    // other stands.
    return groundShadow(200).moved({0, 100}) + repeated(plate.moved({0, 72}), 4, {0, -24});
}

}

Clip Tool::clip() const
{
    const auto wobble = motion::wiggle(9, 12);
    Clip tool;
    // Frame 1 is the tool at rest. A wobble of N frames fills frames 2 to N + 1, and the jump from
    // N + 1 back to 2 repeats it without showing the resting tool again. The lather starts at
    // frame 2 as well, so nothing rises from a tool that lies on its stand.
    tool.add(atRest()).on(1);
    tool.add(held(art, 1.08)).from(2).play(wobble, 2);
    tool.add(lather).from(2).untouchable();
    tool.add("lather", workingEnd()).hidden().untouchable();
    return tool.stopAt(1).jump(wobble.frames() + 1, 2).solid();
}

Art Tool::workingEnd() const
{
    // The rectangle spans from the tool's origin to the centre of its lather, but is never
    // narrower or lower than 72. A lather centred on (-100, -30) gives a size of 100 by 72 around
    // (-50, -15), so x runs from -100 to 0 and y from -51 to 21.
    const auto way = lather.bounds().centre();
    const Size size{std::max(touchSide, std::abs(way.x)), std::max(touchSide, std::abs(way.y))};
    return fill(rect(Rect::around(way / 2, size)), clear);
}

Clip Tool::atRest() const
{
    // The clear square makes the whole 164 by 164 area part of the resting tool, however thin its
    // picture is.
    Clip tool = still(fill(rect(Size{toolSide, toolSide}), clear));
    tool.add(withRim(art, 5).standingOn({})).at(0, standTop + 6).play(motion::wiggle(6).delayed(2 * framesPerSecond));
    return tool;
}

Clip Tool::atWork() const
{
    Clip tool;
    tool.add(withRim(art, 6));
    tool.add(lather);
    return tool;
}

Clip stream(const Art& bit, Point from, Point way, double spread, int count)
{
    Clip clip;
    // An invisible triangle from the source to the two far corners. It gives the stream a fixed
    // extent wherever the bits are in their flight, and workingEnd() relies on that extent.
    clip.add(fill(
        polygon({from, from + way + polar(spread, way.angle() + 90), from + way - polar(spread, way.angle() + 90)}),
        clear));
    for (int index = 0; index < count; ++index) {
        // Spreads the bits evenly from one side to the other: with 7 of them, index 0 gives -1,
        // index 3 gives 0 and index 6 gives 1. The division needs a count of at least 2.
        const auto side = polar(spread, way.angle() + 90) * (2.0 * index / (count - 1) - 1);
        // Flights of different lengths soon fall out of step.
        const int frames = 7 + index * 4 % 7;
        // A bit covers four fifths of its way at a steady pace and the rest in 2 frames while it
        // fades, so the loop's return to the start is hardly seen. Seven bits take 7, 11, 8, 12,
        // 9, 13 and 10 frames.
        const auto flight = Motion({.at = side * 0.25})
                                .to(frames, {.at = (way + side) * 0.8}, Ease::Linear)
                                .to(2, {.at = way + side, .alpha = 0.1}, Ease::Linear);
        clip.add(looping(bit.scaled(0.7 + index % 3 * 0.2), flight)).at(from);
    }
    return clip;
}

Tool scrubbingBrush()
{
    const auto art = layered({
        box({-72, 4, 144, 48}, rgb(0xf7d774), 8),
        repeated(stroke("M-60 10 v38", rgb(0xd9a93f), 4), 9, {15, 0}),
        stroke("M-40 -24 q40 -52 80 0", coral, 15),
        box({-82, -28, 164, 42}, rgb(0xc98850), 21),
        stroke("M-60 -14 h70", rgb(0xe3ad78), 6),
    });
    // The lather is not turned with the picture, so its point has to be given where the bristles
    // end up after the turn. The same holds for the other turned tools.
    return {art.turned(-12), rising(dust(), {0, 20}), brushing};
}

Tool soap()
{
    return {picture("soap", toolSide - 10), rising(bubble()), bubbling};
}

Tool sponge()
{
    return {picture("sponge", toolSide), rising(bubble()), bubbling};
}

Tool shower()
{
    const auto art = layered({
        stroke("M0 -14 v-22 q0 -26 26 -26 h66", sky, 28),
        shape("M-56 30 a56 52 0 0 1 112 0 z", steel),
        stroke("M-36 10 q6 -16 20 -20", white, 6),
        box({-62, 24, 124, 20}, steel.darker(), 10),
        repeated(disc({-40, 34}, 4, white), 5, {20, 0}),
    });
    // The picture is turned and shifted so that the head faces down to the left, and the stream's
    // direction has to match it by hand.
    return {art.turned(35).moved({-22, 6}), stream(droplet(), {-46, 42}, {-42, 72}, 40, 13), showering};
}

Tool hose()
{
    const auto art = layered({
        stroke("M36 50 q6 34 40 26", leaf, 18),
        stroke("M18 -24 l18 70", orange, 34),
        stroke("M-14 -8 q-4 24 12 36", ink.lighter(), 9),
        box({-62, -58, 112, 46}, sun, 20),
        box({-84, -66, 30, 62}, sky, 10),
    });
    return {art, stream(droplet(), {-88, -35}, {-100, 14}, 48, 15), showering};
}

Tool towel()
{
    const auto art = layered({
        box({-52, -66, 118, 140}, coral.darker(0.14), 16),
        box({-66, -72, 122, 128}, coral, 16),
        repeated(box({-66, 10, 122, 9}, white), 2, {0, 17}),
        fill(heart(38).moved({-5, -30}), white),
    });
    return {art.turned(-10), rising(sparkle(12)), rubbing};
}

Tool dryer()
{
    const auto gust
        = stroke("M-22 0 q11 -10 22 0 t22 0", sky.lighter(0.2), 9) + stroke("M-22 0 q11 -10 22 0 t22 0", white, 5);
    // The gust is a wide pale stroke under a narrow white one, and it is blown straight to the
    // left from the nozzle.
    return {picture("hair-dryer", toolSide - 10), stream(gust, {-100, -38}, {-100, 0}, 52, 7), blowing};
}

Tool toothbrush()
{
    const auto art = layered({
        box({-86, -36, 62, 34}, rgb(0xd5f0ff), 6),
        repeated(stroke("M-76 -32 v28", sky.lighter(0.3), 3), 5, {10.5, 0}),
        stroke("M-80 -42 q8 -12 17 -3 t17 0 t16 -6", rgb(0x6fdcc0), 15),
        stroke("M-82 4 h70 q20 0 34 4 h62", coral, 20),
        stroke("M34 8 h40", white, 6),
    });
    // The lather starts at the bristles on the left, away from the handle, so the working end
    // reaches out to that side.
    return {art.turned(20), rising(bubble(), {-46, -38}), brushing};
}

Tool squeegee()
{
    const auto art = layered({
        stroke("M0 -20 v90", orange, 30),
        shape("M-44 -44 h88 l-30 38 h-28 z", sun),
        box({-78, -68, 156, 14}, ink.lighter(), 6),
        box({-74, -58, 148, 22}, sun, 9),
    });
    return {art.turned(-18), rising(bubble(), {-14, -44}), rubbing};
}

Tool rake()
{
    return {picture("rake", toolSide + 10), rising(dust(), {-36, 48}), rustling};
}

Tool broom()
{
    return {picture("broom", toolSide + 16), rising(dust(), {-36, 52}), rustling};
}

Tool sprayBottle()
{
    // Gives no count, so the number of drops is the default of stream().
    return {picture("spray-bottle", toolSide), stream(disc({}, 8, pink), {-46, -64}, {-70, 20}, 30), bubbling};
}

Tool shampoo()
{
    return {withMainColor(picture("shampoo", toolSide), violet), rising(bubble(), {0, -60}), bubbling};
}

Tool powderShaker()
{
    const auto art = layered({
        box({-34, -78, 68, 44}, coral, 16),
        repeated(disc({-17, -62}, 4.5, white), 3, {17, 0}),
        box({-48, -46, 96, 122}, pink.lighter(0.3), 26),
        disc({0, 16}, 33, white),
        fill(heart(38).moved({0, 18}), coral),
    });
    const auto cloud = outlined(circle(16), white, pink.lighter(0.6), 2);
    return {art.turned(-40), stream(cloud, {-52, -58}, {-70, 50}, 50, 11), puffing};
}

Tool comb()
{
    return {picture("comb", toolSide + 10), rising(sparkle(11, sun)), brushing};
}

Tool scissors()
{
    // The picture is turned by 90 degrees, and the glints rise 50 to the left of its middle.
    return {picture("scissors", toolSide - 20).turned(90), rising(sparkle(11, sun), {-50, 0}), snipping};
}

Tool nailClippers()
{
    const auto art = layered({
        stroke("M-72 24 q-4 14 12 16 l130 -8", steel.darker(), 16),
        stroke("M-72 8 q-4 -14 12 -14 l130 36", steel, 18),
        stroke("M-44 -22 v66", steel.darker(0.35), 10),
        stroke("M-44 -20 q40 -4 108 -40", coral, 22),
        disc({66, 31}, 6, white),
    });
    return {art, rising(sparkle(11, sun), {-66, 10}), snipping};
}

Art toolStand(Stand stand, Color color)
{
    // The parts are drawn with the stand's top at y = 0 and moved into place at the end.
    const auto cloth = box({-74, -4, 148, 40}, color.lighter(0.15), 10) + stroke("M-62 24 h124", white, 5);
    const auto plank = box({-104, 0, 208, 24}, wood, 12);
    Art support;
    // A stand without a case here keeps an empty support and is just the plank with its cloth.
    switch (stand) {
    case Stand::Stool:
        support = groundShadow(220).moved({0, 160}) + stroke("M-66 108 h132", wood.darker(0.25), 14)
            + mirrored(stroke("M54 16 L78 152", wood.darker(0.12), 20));
        break;
    case Stand::Plates:
        // Returns early because the plates are the whole stand and take neither plank nor cloth.
        return stackOfPlates(color).moved(toolHome + Point{0, standTop});
    case Stand::Crate:
        support = groundShadow(224).moved({0, 158}) + box({-88, 16, 176, 142}, wood.darker(0.3), 6)
            + repeated(box({-94, 28, 188, 38}, wood, 6), 3, {0, 46})
            + mirrored(box({70, 16, 24, 144}, wood.darker(0.12), 6));
        break;
    }
    return (support + plank + cloth).moved(toolHome + Point{0, standTop});
}

Clip reward(std::string_view name)
{
    Clip clip;
    const auto prize = withRim(picture(name, 140), 5).standingOn({});
    // The position is already in stage coordinates, so the clip itself is added to a scene without
    // one. The prize then stands where the tool rested.
    clip.add(looping(prize, motion::bounce(18).then(motion::squash()))).at(toolHome + Point{0, standTop + 4});
    clip.add(glints({170, 150}, 3)).at(toolHome);
    return clip;
}

Clip beacon(double radius)
{
    // The white ring is 14 wide and the yellow one 8, which leaves a white rim of 3 on either
    // side.
    const auto ring = line(circle(radius), white, 14) + line(circle(radius), sun, 8);
    return looping(ring, motion::pulse(1.14, 20));
}

Clip handHint(Point goal)
{
    Clip clip;
    clip.add(dragHand())
        .at(toolHome)
        .turned((goal - toolHome).angle())
        .play(motion::slideBy(goal - toolHome, 32).wait(8));
    return clip;
}

Art tileOf(const Art& subject, const Tool& tool)
{
    // Uses the tool's bare picture, without lather, at half the subject's size and towards the
    // lower right.
    return subject.fitted(200) + withRim(tool.art.fitted(100), 5).moved({92, 44});
}

}
