/*
 * Builds levels in which a gift is unwrapped tap by tap. giftOf turns outlines, colours and a step
 * count into a box, a lid and layers of wrapping, and the number of layers made sets how many taps
 * unwrapping lays out. For each tap, unwrapping shows the gift without the layers already removed,
 * while addFlyingWrapping throws the latest one aside. Both take their frame numbers from a
 * default Rests, which keeps them in step. Then the lid flies off and the toy comes up between
 * lining and box. makePuppyGame reuses all this and adds a dog.
 */
#include "games/cast/Puppy.h"
#include "games/tap/opening/Opening.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <cmath>

// A gift loses its ribbon, its paper and its lid, and a toy jumps out for the child or the pet who has been waiting.

namespace content {

namespace {

using namespace sketch;
using enum Backdrop;

struct Present {
    const char* toy;
    const char* sound;
    Backdrop backdrop;
    // Whom it is for: a child dressed for a role, or else a pet.
    std::string_view role;
    // Read when `role` is empty, so a row for a pet leaves the role blank and a row for a child
    // leaves this out.
    const char* pet = "";
};

// The size must match the number of rows: one row too many does not compile, and one too few
// leaves a last entry whose toy and sound are null.
constexpr std::array<Present, 23> presents{{
    {"teddy-bear", "giggle", Party, "fairy"},
    {"car", "horn", Playroom, "", "fox"},
    {"drum", "drum", Stage, "musician"},
    {"rubber-duck", "duck", Bathroom, "", "hippo"},
    {"train", "train_whistle", Snow, "", "polar-bear"},
    {"beach-ball", "boing", Beach, "diver"},
    {"doll", "giggle", Bedroom, "dancer"},
    {"xylophone", "xylophone", Party, "", "panda"},
    {"rocket", "whoosh", Night, "astronaut"},
    {"stacking-rings", "sparkle", Playroom, "", "koala"},
    {"fire-engine", "siren", Garden, "firefighter"},
    {"trumpet", "trumpet", Savanna, "", "elephant"},
    {"carousel-horse", "horse", Fair, "clown"},
    {"toy-boat", "splash", Beach, "pirate"},
    {"robot", "slide_up", Bedroom, "", "bimble"},
    {"kite", "whoosh", Meadow, "hero"},
    {"guitar", "guitar", Stage, "", "monkey"},
    {"tractor", "engine", Farm, "farmer"},
    {"spinning-top", "slide_up", Party, "", "cat"},
    {"helicopter", "helicopter", Meadow, "pilot"},
    {"crown", "applause", Savanna, "", "lion"},
    {"dinosaur", "bear", Jungle, "ranger"},
    {"bicycle", "bell", Garden, "", "bear"},
}};

// The box is of the paper's colour, so that the gift the child unwraps is still the one that came.
struct Wrap {
    Color paper;
    Color ribbon;
};

constexpr std::array<Wrap, 5> wraps{{{palette::coral, palette::sun}, {palette::sky, palette::coral},
    {palette::violet, palette::sun}, {palette::leaf, palette::red}, {palette::orange, palette::violet}}};

// The outlines of a box and of its lid, standing on the origin.
struct BoxShape {
    const char* body;
    const char* lid;
};

// Here and in the shapes below, the lid reaches 8 or 10 units below the top of the body, so that
// no gap opens between them. This lid ends at -232 and its body starts at -240.
constexpr BoxShape cube{"M-160 -240 H160 V0 H-160 z", "M-180 -300 H180 V-232 H-180 z"};
constexpr BoxShape ball{"M-186 -186 A186 186 0 0 0 186 -186 z", "M-190 -178 V-186 A190 176 0 0 1 190 -186 V-178 z"};
constexpr BoxShape flat{"M-205 -185 H205 V0 H-205 z", "M-222 -245 H222 V-177 H-222 z"};
constexpr BoxShape house{"M-155 -215 H155 V0 H-155 z", "M-215 -205 L-40 -365 H40 L215 -205 z"};
constexpr BoxShape tub{"M-180 -250 H180 L125 0 H-125 z", "M-200 -242 V-290 Q0 -340 200 -290 V-242 z"};
constexpr BoxShape sweetheart{"M-205 -215 C-185 -120 -80 -40 -30 0 H30 C80 -40 185 -120 205 -215 z",
    "M-206 -207 C-235 -370 -60 -400 0 -305 C60 -400 235 -370 206 -207 z"};
constexpr BoxShape chest{"M-195 -195 H195 V0 H-195 z", "M-205 -187 C-205 -370 205 -370 205 -187 z"};
constexpr std::array boxShapes{cube, ball, flat, house, tub, sweetheart, chest};

// What one tap takes off, in the parts that fly away.
using Wrapping = std::vector<Art>;

struct Gift {
    Art box;
    // What shows of the box once the lid is off.
    Art lining;
    Art lid;
    // The outermost first.
    std::vector<Wrapping> wrappings;

    // As it looks once that many wrappings are off.
    Art wrapped(int removed = 0) const
    {
        auto all = box + lid;
        // Goes from the innermost layer outwards, because what is added later covers what came
        // before. With three layers and one removed, it adds layer 2 and then layer 1. Once all
        // are removed the loop does not run, and the bare box and lid remain. The cast keeps the
        // index signed, so that it can pass below 0 and end the loop.
        for (int index = static_cast<int>(wrappings.size()) - 1; index >= removed; --index) {
            for (const auto& part : wrappings[index])
                all += part;
        }
        return all;
    }
};

Art bow(Color color)
{
    const auto loop = shape("M0 -12 C30 -110 135 -120 128 -50 C124 -2 50 4 0 -12 z", color)
        + shape("M16 -18 C44 -66 92 -76 90 -48 C86 -26 50 -18 16 -18 z", color.darker(0.2));
    const auto tail = shape("M-4 -14 L58 72 L68 42 L100 44 L26 -22 z", color.darker(0.1));
    // One loop and one tail are drawn and then mirrored; the knot goes on last and hides where the
    // two sides meet.
    return mirrored(tail + loop) + box({-27, -46, 54, 52}, color.lighter(0.2), 18);
}

Wrapping tornInTwo(const Art& paper, Halves halves)
{
    // Each half reaches a little under the other, so that no seam shows before the tear.
    const auto parts = cutHalves(paper, halves, CutEdge::Zigzag);
    // The first half is the one widened, by 2. As wrapped() draws it before the second, the second
    // covers the overlap.
    return {clipped(paper, grow(parts[0].outline, 2)), parts[1].art};
}

Art liningOf(const Rect& body, const Wrap& wrap)
{
    Art tissue;
    // Five ovals along the top edge of the body, in two shades by turns. For a body 320 wide they
    // are about 84 wide and 55 apart, so they overlap into one crumpled row.
    for (int index = 0; const auto place : row(5, body.at(0.5, 0), body.width / 5.8))
        tissue += oval(place, {body.width / 3.8, 84}, wrap.ribbon.lighter(index++ % 2 ? 0.45 : 0.7));
    return tissue;
}

Gift giftOf(const BoxShape& form, const Wrap& wrap, Pattern pattern, int steps)
{
    const auto body = soften(svgPath(form.body), 14);
    const auto lid = soften(svgPath(form.lid), 14);
    // Two units larger than box and lid together, so that their edges stay hidden under the paper.
    // The ribbon is cut 3 units wider still, and so laps over the paper's edge.
    const auto outline = grow(unite(body, lid), 2);
    // A strip up to 14 deep on the body, just below the lid. It is laid over the paper and the
    // tissue as well, so the lid can still be made out while the gift is wrapped.
    const auto lidShade = fill(intersect(subtract(lid.moved({0, 14}), lid), body), palette::ink.withAlpha(0.14));
    const auto band = [&](const Rect& strip) {
        return clipped(box(strip, wrap.ribbon) + box(strip.grown(-17), wrap.ribbon.lighter(0.3)), grow(outline, 3));
    };
    const Wrapping ribbon{band(Rect::around(body.bounds().centre(), {600, 50})), band(Rect::around({}, {54, 900}))};
    // The bow sits on the lid's top edge at the very middle, found by cutting a strip 4 wide out
    // of it. The top of the whole lid would not do: the sweetheart's dips to about -305 there, and
    // its bow would float.
    const auto knot = bow(wrap.ribbon).moved({0, intersect(lid, rect(Size{4, 900})).bounds().top()});

    Gift gift{
        .box = fill(body, wrap.paper) + plumpStar(56, palette::cream).moved(body.bounds().centre()),
        .lining = liningOf(body.bounds(), wrap),
        .lid = lidShade + fill(lid, wrap.paper.lighter(0.3)),
    };
    // Two steps give bow and ribbon together, then paper; three give bow, ribbon, paper; four add
    // tissue under the paper. A count below two still gives two layers, and one above four gives
    // four. The order of adding matters, as the first layer is the first to come off.
    if (steps >= 3)
        gift.wrappings = {{knot}, ribbon};
    else
        gift.wrappings = {{ribbon[0], ribbon[1], knot}};
    const auto paper = patterned(outline, pattern, wrap.paper, wrap.paper.lighter(0.6));
    gift.wrappings.push_back(tornInTwo(paper + lidShade, Halves::LeftAndRight));
    if (steps >= 4) {
        const auto tissue = patterned(outline, Pattern::Dots, wrap.paper.lighter(0.7), wrap.paper.lighter(0.35));
        gift.wrappings.push_back(tornInTwo(tissue + lidShade, Halves::TopAndBottom));
    }
    return gift;
}

void addFlyingWrapping(Clip& inner, const Wrapping& parts, int step)
{
    const Rests rests;
    const int start = rests.before(step);
    double side = step % 2 ? -1 : 1;
    for (const auto& part : parts) {
        const auto middle = part.bounds().centre();
        // A part whose middle lies more than 20 off centre flies to its own side, as torn left and
        // right halves do. Parts nearer the centre take turns: at step 1 the first goes right and
        // the second left.
        side = std::abs(middle.x) > 20 ? std::copysign(1, middle.x) : -side;
        // Centred on its own middle and then put back in place, so that it tumbles about itself
        // and not about the gift's foot.
        inner.add(part.centred())
            .during(start + 1, start + rests.stepLength())
            .at(middle)
            .play(tumble({.at = {side * 380, 60}, .scale = 0.7, .turn = side * 70, .alpha = 0}, 130, 14), start);
    }
}

// The gift stands off the middle, to leave room on one `side`: -1 is left and 1 is right.
Opening unwrapping(const Gift& gift, const Art& toy, double side, const std::optional<Onlooker>& receiver = {})
{
    const Rests rests;
    const int steps = static_cast<int>(gift.wrappings.size());
    Clip inner;
    const int burstFrame = rests.label(inner, steps);
    if (receiver) {
        auto& waiting = receiver->at({side * 425, -30}).addTo(inner, burstFrame + 1);
        // Whoever waits gives a hop at each tap, on the same frame as the layer comes off.
        for (int step = 0; step < steps; ++step)
            waiting.play(motion::bounce(26, 12), rests.before(step));
    }

    inner.add(arriving(gift.wrapped())).during(1, rests.first);
    for (int step = 0; step < steps; ++step) {
        const int start = rests.before(step);
        // Shows what is left after this tap, and holds it until the next one. After the last step
        // that is the bare box with its lid on, which stays up to the burst frame.
        inner.add(wobbling(gift.wrapped(step + 1)))
            .during(start + 1, rests.before(step + 1))
            .play(motion::squash(0.08, 10), start);
        addFlyingWrapping(inner, gift.wrappings[step], step);
    }

    inner.add(shadowUnder(gift.box) + gift.lining).from(burstFrame + 1);
    // The toy's foot is sunk by 0.12 of its height behind the box, which is added after it: a box
    // top at -240 and a toy 300 high give -204.
    addPrize(inner, toy, burstFrame, {0, gift.box.bounds().top() + toy.height() * 0.12});
    inner.add(gift.box).from(burstFrame + 1);
    addFlyingLid(inner, gift.lid, burstFrame, -side);
    // The gift stands 135 off the middle, opposite the receiver. The touch box takes its top and
    // height from the wrapped gift, so the bow can be tapped too.
    return {.inner = inner,
        .foot = {side * -135, 275},
        .touchBox = {-185, gift.wrapped().bounds().top(), 370, gift.wrapped().height()},
        .shadow = shadowUnder(gift.box)};
}

Game giftGame(const Gift& gift, const Present& present)
{
    const auto toy = withRim(picture(present.toy, 104), 4);
    return {
        .className = "GiftBox",
        .instruction = "open_gift",
        .backdrop = present.backdrop,
        .sounds = {stockSound("pop"), stockSound("magic"), stockSound(present.sound)},
        .tile = gift.wrapped().fitted(150).standingOn({-34, 0}) + toy.standingOn({44, 14}),
        .cast = {present.toy},
    };
}

Game makeGame(Level& level)
{
    const auto present = level.cycle(presents);
    const auto gift = giftOf(level.cycle(boxShapes), level.cycle(wraps), level.cycle(allPatterns), level.ramp(2, 4));
    // An empty role means that the gift is for a pet.
    const auto receiver = present.role.empty() ? Onlooker::partyGuest(present.pet, 0.8)
                                               : Onlooker::ofChild(level.index, present.role, 0.88);
    auto game = giftGame(gift, present);
    setOpening(game, unwrapping(gift, picture(present.toy, 300), level.index % 3 == 1 ? 1 : -1, receiver));
    return game;
}

Game makePuppyGame(Level&)
{
    constexpr Point seat{-440, -10};
    constexpr double puppyScale = 0.9;
    const Present bone{"bone", "cheer", Playroom, ""};
    const auto gift = giftOf(house, wraps[1], Pattern::Hearts, 2);
    // No receiver is passed, since the dog takes that place: side -1 puts the gift at 135, right
    // of the middle, and leaves the left to the dog.
    auto opening = unwrapping(gift, picture(bone.toy, 260), -1);
    opening.dog.emplace().add(puppy().idle()).at(seat).scaled(puppyScale);
    opening.behind = groundShadow(300).moved(seat);
    // A second, joyful dog starts hidden. It has the same seat and scale as the idle one, and the
    // two must be changed together.
    opening.inner.add("innerDogMC", puppy().joyful(partyHat())).at(seat).scaled(puppyScale).hidden();

    auto game = giftGame(gift, bone);
    // These replace values that giftGame has just set, so they have to come after it and before
    // setOpening.
    game.name = "Petcare_game12_giftbox_tapping games";
    game.instruction = "open_puppy_gift";
    game.tile = puppy().art(Mood::Happy) + gift.wrapped().scaled(0.7).moved({210, 20});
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
