#include "games/cast/Puppy.h"
#include "games/tap/opening/Opening.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <cmath>

// A gift loses its ribbon, its paper and its lid, and a toy jumps out.

namespace content {

namespace {

using namespace sketch;

struct Toy {
    char const* name;
    char const* sound;
};

constexpr std::array<Toy, 23> toys{{{"teddy-bear", "giggle"}, {"car", "horn"}, {"drum", "drum"},
    {"rubber-duck", "duck"}, {"train", "train_whistle"}, {"beach-ball", "boing"}, {"doll", "giggle"},
    {"xylophone", "xylophone"}, {"rocket", "whoosh"}, {"stacking-rings", "sparkle"}, {"fire-engine", "siren"},
    {"trumpet", "trumpet"}, {"carousel-horse", "horse"}, {"toy-boat", "splash"}, {"robot", "slide_up"},
    {"kite", "whoosh"}, {"guitar", "guitar"}, {"tractor", "engine"}, {"spinning-top", "slide_up"},
    {"helicopter", "helicopter"}, {"crown", "applause"}, {"dinosaur", "bear"}, {"bicycle", "bell"}}};

constexpr std::array rooms{Backdrop::Party, Backdrop::Playroom, Backdrop::Garden, Backdrop::Bedroom, Backdrop::Snow,
    Backdrop::Stage, Backdrop::Fair};

struct Wrap {
    Color paper;
    Color ribbon;
    Color box;
};

constexpr std::array<Wrap, 5> wraps{{{palette::coral, palette::sun, palette::sky},
    {palette::sky, palette::coral, palette::orange}, {palette::violet, palette::sun, palette::pink},
    {palette::leaf, palette::red, palette::violet}, {palette::orange, palette::violet, palette::coral}}};

constexpr std::array<Size, 4> boxSizes{{{340, 300}, {420, 250}, {280, 340}, {380, 290}}};
constexpr double lidHeight = 72;

/// What one tap takes off, in the parts that fly away.
using Wrapping = std::vector<Art>;

struct Gift {
    Art box;
    /// What shows of the box once the lid is off.
    Art lining;
    Art lid;
    /// The outermost first.
    std::vector<Wrapping> wrappings;

    Art wrapped() const
    {
        auto all = box + lid;
        for (auto wrapping = wrappings.rbegin(); wrapping != wrappings.rend(); ++wrapping) {
            for (auto const& part : *wrapping)
                all += part;
        }
        return all;
    }
};

Art bow(Color color)
{
    auto const loop = shape("M0 -12 C30 -110 135 -120 128 -50 C124 -2 50 4 0 -12 z", color)
        + shape("M16 -18 C44 -66 92 -76 90 -48 C86 -26 50 -18 16 -18 z", color.darker(0.2));
    auto const tail = shape("M-4 -14 L58 72 L68 42 L100 44 L26 -22 z", color.darker(0.1));
    return mirrored(tail + loop) + box({-27, -46, 54, 52}, color.lighter(0.2), 18);
}

Wrapping tornInTwo(Art const& paper, Halves halves)
{
    // Each half reaches a little under the other, so that no seam shows before the tear.
    auto const parts = cutHalves(paper, halves, CutEdge::Zigzag);
    return {clipped(paper, grow(parts[0].outline, 2)), parts[1].art};
}

Art liningOf(Rect const& body, Wrap const& wrap)
{
    auto liner = box({body.x + 6, body.y - 24, body.width - 12, 50}, wrap.box.darker(0.3), 14);
    for (int index = 0; auto const place : row(4, body.at(0.5, 0), body.width / 5))
        liner += disc(place, body.width / 7.5, wrap.ribbon.lighter(index++ % 2 ? 0.45 : 0.7));
    return liner;
}

Gift giftOf(Size size, Wrap const& wrap, Pattern pattern, int steps)
{
    Rect const body{-size.width / 2, -size.height + lidHeight / 2, size.width, size.height - lidHeight / 2};
    Rect const lid{body.x - 18, -size.height, size.width + 36, lidHeight};
    auto const outline = grow(unite(roundedRect(body, 16), roundedRect(lid.united(lid.moved({0, 8})), 16)), 2);
    auto const lidShade = box({body.x, lid.bottom() + 10, body.width, 12}, palette::ink.withAlpha(0.14));
    auto const band = [&](Rect const& strip) {
        return box(strip, wrap.ribbon, 4) + box(strip.grown(-17), wrap.ribbon.lighter(0.3));
    };
    Wrapping const ribbon{band(Rect::around({0, body.centre().y + 16}, {size.width + 8, 50})),
        band({-27, lid.top() - 4, 54, size.height + 8})};
    auto const knot = bow(wrap.ribbon).moved({0, lid.top()});

    Gift gift{
        .box = box(body, wrap.box, 16) + plumpStar(62, palette::cream).moved(body.at(0.5, 0.58)),
        .lining = liningOf(body, wrap),
        .lid = box(lid.moved({0, 8}), wrap.box.darker(0.12), 16) + box(lid.grown(-1), wrap.box.lighter(0.3), 16),
    };
    if (steps >= 3)
        gift.wrappings = {{knot}, ribbon};
    else
        gift.wrappings = {{ribbon[0], ribbon[1], knot}};
    auto const paper = patterned(outline, pattern, wrap.paper, wrap.paper.lighter(0.6));
    gift.wrappings.push_back(tornInTwo(paper + lidShade, Halves::LeftAndRight));
    if (steps >= 4) {
        auto const tissue = patterned(outline, Pattern::Dots, palette::cream, wrap.ribbon.lighter(0.45));
        gift.wrappings.push_back(tornInTwo(tissue + lidShade, Halves::TopAndBottom));
    }
    return gift;
}

/// Every tap before `step` gives the child a squeeze.
void squeezeBefore(Child& child, int step)
{
    for (int earlier = 0; earlier < step; ++earlier)
        child.play(motion::squash(0.08, 10), Rests().before(earlier));
}

void addWrapping(Clip& inner, Wrapping const& parts, int step)
{
    Rests const rests;
    int const start = rests.before(step);
    double side = step % 2 ? -1 : 1;
    for (auto const& part : parts) {
        auto const middle = part.bounds().centre();
        side = std::abs(middle.x) > 20 ? std::copysign(1, middle.x) : -side;
        squeezeBefore(inner.add(part).during(1, start), step);
        inner.add(part.centred())
            .during(start + 1, start + rests.stepLength())
            .at(middle)
            .play(tumble({.at = {side * 380, 60}, .scale = 0.7, .turn = side * 70, .alpha = 0}, 130, 14), start);
    }
}

Opening unwrapping(Gift const& gift, Art const& toy)
{
    int const steps = static_cast<int>(gift.wrappings.size());
    Clip inner;
    int const burstFrame = Rests().label(inner, steps);
    addPrize(inner, toy, burstFrame, {0, -60});

    auto const setAside = [&](Art const& part, Pose landing, double height) {
        Point const foot{0, part.bounds().bottom()};
        landing.at += -foot;
        inner.add(part.moved(-foot)).from(burstFrame + 1).at(foot).play(tumble(landing, height, 16), burstFrame + 3);
    };
    squeezeBefore(inner.add(gift.box + gift.lid).during(1, burstFrame), steps);
    setAside(gift.lining + gift.box, {.at = {-335, 0}, .scale = 0.5}, 30);
    setAside(gift.lid, {.at = {335, -20}, .scale = 0.5, .turn = 352}, 240);
    for (int step = steps - 1; step >= 0; --step)
        addWrapping(inner, gift.wrappings[step], step);
    return {.inner = inner,
        .foot = {0, 240},
        .touchBox = gift.wrapped().bounds().grown(30),
        .shadow = shadowUnder(gift.box)};
}

Game giftGame(Gift const& gift, Toy const& toy, Backdrop room)
{
    return {
        .className = "GiftBox",
        .instruction = "open_gift",
        .backdrop = room,
        .sounds = {stockSound("pop"), stockSound("magic"), stockSound(toy.sound)},
        .tile
        = gift.wrapped().fitted(150).standingOn({-34, 0}) + withRim(picture(toy.name, 104), 4).standingOn({44, 14}),
        .cast = {toy.name},
    };
}

Game makeGame(Level& level)
{
    auto const toy = level.cycle(toys);
    auto const gift = giftOf(level.cycle(boxSizes), level.cycle(wraps), level.cycle(allPatterns), level.ramp(2, 4));
    auto game = giftGame(gift, toy, level.cycle(rooms));
    setOpening(game, unwrapping(gift, picture(toy.name, 350)));
    return game;
}

Game makePuppyGame(Level&)
{
    constexpr Point seat{-335, 30};
    constexpr double puppyScale = 0.8;
    Toy const bone{"bone", "cheer"};
    auto const gift = giftOf({280, 260}, wraps[1], Pattern::Hearts, 2);
    auto opening = unwrapping(gift, picture(bone.name, 260));
    opening.foot.x = 40;
    opening.companion.emplace().add(puppy().idle()).at(seat).scaled(puppyScale);
    opening.behind = groundShadow(280).moved(seat);
    auto const hat = picture("party-hat", 130).standingOn(Pet::crown + Point{0, 24});
    opening.inner.add("innerDogMC", puppy().joyful(hat)).at(seat).scaled(puppyScale).hidden();

    auto game = giftGame(gift, bone, Backdrop::Playroom);
    game.name = "Petcare_game12_giftbox_tapping games";
    game.instruction = "open_puppy_gift";
    game.tile = puppy().art(Mood::Happy) + gift.wrapped().scaled(0.75).moved({190, 20});
    setOpening(game, opening);
    return game;
}

}

Recipe giftBoxes()
{
    return {"gifts", makeGame};
}

Recipe puppyGift()
{
    return {"puppy_gift", makePuppyGame};
}

}
