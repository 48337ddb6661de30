/*
 * Draws a runner from the side as a jointed figure and turns poses into clips. The function
 * runner() gathers heads, tail and colours for a child or an animal into one Runner; from then on
 * both kinds share the same body code. A Stance holds the angles of a pose, figure() paints it
 * with the feet near the origin, and the clips step through stances frame by frame. Running and
 * dashing compute theirs from a phase, rejoicing from a rising and falling curve, and jumping uses
 * two fixed ones.
 */
#include "games/trace/running/Runner.h"

#include "games/cast/Hats.h"
#include "games/cast/Pets.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Scene.h"

#include <cmath>

namespace content {

namespace {

constexpr Point hip{0, -76};
constexpr Point shoulder{0, -132};
constexpr Point headCentre{4, -200};
constexpr double legBone = 33;
constexpr double armBone = 29;

// In degrees from hanging straight down; forwards is positive. `bend` is the lower bone's turn against the upper.
struct Limb {
    double swing = 0;
    double bend = 0;

    // With y pointing down, 90 degrees is straight down, so a swing of 0 gives a hanging limb and
    // a swing of 90 one that points forwards. The bend adds to the swing: knees need a negative
    // bend and elbows a positive one to fold the natural way.
    Point joint(Point root, double bone) const { return root + polar(bone, 90 - swing); }
    Point end(Point root, double bone) const { return joint(root, bone) + polar(bone, 90 - swing - bend); }
};

enum class Face { Calm, Happy };

struct Stance {
    Limb nearLeg;
    Limb farLeg;
    Limb nearArm;
    Limb farArm;
    double lean = 0;
    // Sets the limbs' roots apart, as when the body is seen from the front.
    double spread = 0;
    Face face = Face::Calm;
};

// Near leg ahead and far leg behind, with both arms flung up past the horizontal, one to each
// side.
constexpr Stance leaping{{78, -40}, {-48, -55}, {-115, -25}, {112, 25}, 4, 10, Face::Happy};

Art leg(const Runner& runner, Limb limb, Point root, double shade)
{
    const auto knee = limb.joint(root, legBone);
    const auto ankle = limb.end(root, legBone);
    const auto shoe = fill(svgPath("M-14 -8 h22 q22 2 24 16 h-46 z"), runner.shirt.darker(shade))
        + fill(roundedRect({-16, 5, 50, 8}, 4), palette::white.darker(shade));
    // The shoe turns by four fifths of the shin's angle, so it follows the leg without tipping
    // quite as far.
    return line(polyline({root, knee, ankle}), runner.limbs.darker(shade), 22)
        + line(segment(root, between(root, knee, 0.55)), rgb(0x5a5f9e).darker(shade), 33)
        + shoe.turned(-(limb.swing + limb.bend) * 0.8).moved(ankle);
}

Art arm(const Runner& runner, Limb limb, Point root, double shade)
{
    // The sleeve is a shade darker than the shirt, or it would vanish against the torso.
    const auto elbow = limb.joint(root, armBone);
    const auto hand = limb.end(root, armBone);
    return line(polyline({root, elbow, hand}), runner.limbs.darker(shade), 18)
        + fill(circle(hand, 12), runner.limbs.darker(shade))
        + line(segment(root, between(root, elbow, 0.4)), runner.shirt.darker(shade + 0.1), 26);
}

Art figure(const Runner& runner, const Stance& stance)
{
    constexpr double farShade = 0.13;
    const Point apart{stance.spread, 0};
    // Turns around the hip by moving it to the origin and back. The legs are left out of this, so
    // leaning does not shift the feet.
    const auto leaning = [&](const Art& art) { return art.moved(-hip).turned(stance.lean).moved(hip); };
    const auto torso = fill(roundedRect({-34, -156, 68, 86}, 26), runner.shirt)
        + fill(star(15, 5, 0.52, 2).moved({8, -104}), palette::white.withAlpha(0.85));
    const auto& head = stance.face == Face::Happy ? runner.happyHead : runner.head;
    // Painted from the far side to the near one: far arm and tail, legs, torso, head, near arm.
    // The rim goes on after everything is joined, so it follows the outline of the whole figure
    // and not of single parts.
    const auto whole
        = leaning(arm(runner, stance.farArm, shoulder + apart * 2, farShade) + runner.tail.moved(hip + Point{-22, -10}))
        + leg(runner, stance.farLeg, hip + apart, farShade) + leg(runner, stance.nearLeg, hip - apart, 0)
        + leaning(torso + head.moved(headCentre) + arm(runner, stance.nearArm, shoulder - apart * 2, 0));
    return withRim(whole, 4);
}

// `phase` is in degrees; a full turn is two steps.
Stance stride(double phase, double lean, Face face)
{
    const auto legAt = [](double degrees) {
        // The leg swings between -32 and 60 degrees. The knee folds while the leg comes forwards,
        // to -84 at phase 0, and stays at -12 while the leg goes back, from phase 55 to 235, so
        // the foot lifts in one direction and reaches the ground in the other.
        return Limb{14 + polar(46, degrees).y, -12 - std::max(0.0, polar(88, degrees + 35).x)};
    };
    const auto armAt = [](double degrees) { return Limb{polar(58, degrees).y - 14, 75}; };
    // The far leg is half a turn behind the near one, and each arm swings against the leg on its
    // own side.
    return {legAt(phase), legAt(phase + 180), armAt(phase + 180), armAt(phase), lean, 0, face};
}

Art bounds()
{
    // Clear, but it gives all poses the same extent, however far the limbs reach.
    return fill(rect(Runner::box), palette::clear);
}

Art shadow()
{
    return groundShadow(130).moved({0, -8}).faded(0.9);
}

Clip runCycle(const Runner& runner, int frames, double lean, Face face)
{
    std::vector<Symbol> poses;
    for (int frame = 0; frame < frames; ++frame) {
        // Stops short of 360, which would repeat the first pose: 12 frames advance by 30 degrees
        // and end at 330.
        const double phase = 360.0 * frame / frames;
        // Rises twice per turn, once for each step: 4 as the legs pass each other and 11 when they
        // are widest apart. Shadow and bounds are not lifted with the figure.
        const double lift = 4 + 7 * std::abs(polar(1, phase).y);
        poses.push_back(bounds() + shadow() + figure(runner, stride(phase, lean, face)).moved({0, -lift}));
    }
    return flipbook(poses, 1);
}

Runner animal(const std::string& species, Color shirt)
{
    constexpr double scale = 0.5;
    const auto it = pet(species);
    // Puts the centre of the head on the origin, where figure() expects it.
    const auto head = [&](Mood mood) { return it.face(mood).moved(-Pet::headCentre).scaled(scale); };
    return {head(Mood::Calm), head(Mood::Happy), it.tail.flipped().scaled(0.6), colorsOf(it.body).front(), shirt};
}

Runner child(const kid::Kid& child, const kid::Garment& hat, Color shirt)
{
    constexpr double scale = 0.62;
    // Keeps the upper part of the body drawing, with the hair that belongs behind the head.
    const auto hairBehind = clipped(kid::body(child), rect({-200, -600, 400, 285}));
    const auto head = [&](kid::Mood mood) {
        return (hairBehind + kid::head(child, mood) + hat.art).moved(-kid::headCentre).scaled(scale);
    };
    return {head(kid::Mood::Calm), head(kid::Mood::Delighted), {}, child.skin, shirt};
}

}

Art Runner::portrait() const
{
    return figure(*this, stride(100, 8, Face::Calm));
}

Clip Runner::running() const
{
    return runCycle(*this, 12, 8, Face::Calm);
}

Clip Runner::dashing() const
{
    Clip clip;
    for (int index = 0; index < 3; ++index) {
        // The streaks are added before the runner and so lie behind. The middle one is set back by
        // 24.
        clip.add(line(segment({}, {-70, 0}), palette::white, 8))
            .at(-50 - index % 2 * 24, -60 - index * 52)
            .play(Motion().to(5, {.at = {-60, 0}, .alpha = 0.2}, Ease::Linear));
    }
    clip.add(runCycle(*this, 6, 18, Face::Happy));
    return clip;
}

Clip Runner::rejoicing() const
{
    constexpr int frames = 14;
    std::vector<Symbol> poses;
    for (int frame = 0; frame < frames; ++frame) {
        // Goes from 0 up to 1 at frame 7 and back. As it rises, the knees straighten, the arms
        // lift from 70 to 110 degrees and the figure climbs from 4 to 24.
        const double up = polar(1, 180.0 * frame / frames).y;
        const Limb raised{70 + 40 * up, 35};
        const Limb bent{26 * (1 - up), -48 * (1 - up)};
        // The near arm mirrors the far one, so they open to both sides.
        const Stance stance{bent, bent, {-raised.swing, -raised.bend}, raised, 0, 14, Face::Happy};
        poses.push_back(bounds() + shadow() + figure(*this, stance).moved({0, -4 - 20 * up}));
    }
    return flipbook(poses, 1);
}

Clip Runner::jumping(double height, int frames) const
{
    constexpr int landing = 3;
    const auto flight = motion::leapBy({}, height, frames - 1);
    Clip clip;
    // The last 3 frames show the landing pose: with 15 frames, the leap fills 1 to 12 and the
    // landing 13 to 15. `frames` must therefore be greater than 3.
    clip.add(bounds() + figure(*this, leaping)).during(1, frames - landing).play(flight);
    clip.add(bounds() + figure(*this, stride(50, 6, Face::Happy))).from(frames - landing + 1).play(flight);
    return clip.lasts(frames);
}

Runner runner(const std::string& name, Color shirt)
{
    using namespace palette;
    // The numbers pick children whose hair ends above the neck.
    const std::map<std::string, std::pair<int, kid::Garment>> children{
        {"astronaut", {0, kid::spaceHelmet()}},
        {"builder", {1, kid::hardHat(sun)}},
        {"clown", {2, kid::clownNose()}},
        {"explorer", {13, kid::brimmedHat(wood, brown)}},
        {"firefighter", {8, kid::fireHelmet()}},
        {"footballer", {4, kid::headband(coral)}},
        {"pirate", {5, kid::pirateHat()}},
        {"princess", {17, kid::crown()}},
        {"wizard", {16, kid::pointedHat(violet, sun)}},
    };
    // A name that is not listed above is taken for an animal, so a new child has to be added there
    // first.
    if (const auto found = children.find(name); found != children.end())
        return child(kid::number(found->second.first), found->second.second, shirt);
    return animal(name, shirt);
}

}
