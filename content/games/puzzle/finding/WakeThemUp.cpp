/*
 * Builds one level in which a crowd of sleepers is woken tap by tap. makeGame takes a row from the
 * table, draws a Sleeper for each name, lets crowdOf place them by their waking looks, and turns
 * each into a clip through wakingClip. A separate carrier clip made by sunrise holds the darkness,
 * the tally and the guide's final cheer. The two kinds of clip agree by frame number: a sleeper
 * rests on frame 1 until it is moved on, and the carrier shows on frame k + 1 the state after k
 * have woken.
 */
#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/puzzle/finding/Choices.h"
#include "games/puzzle/finding/Clearing.h"
#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <fmt/core.h>
#include <optional>

// Everybody is asleep. The one whom the guide shows wakes at a tap, calls and moves, and the night grows lighter.

namespace content {

namespace {

using namespace finding;

// The animals are pets, since those can close their eyes. Things are given a pair.
enum class Cast { Pets, Things };

// One level. The number of names is the number to be woken, and their order is the order of the
// figures, portraits and object numbers in makeGame. Names under Pets go to pet(), names under
// Things to picture() and thing().
struct Sleepers {
    Backdrop place;
    Cast cast;
    Names names;
};

const std::vector<Sleepers>& allSleepers()
{
    using enum Backdrop;
    using enum Cast;
    // The crowds never shrink from row to row, from two names at the top to six at the end, so a
    // new row belongs among those of its own length.
    static const std::vector<Sleepers> sleepers{
        {Farm, Pets, {"cow", "pig"}},
        {Town, Things, {"car", "bus"}},
        {Bedroom, Pets, {"cat", "puppy", "bear"}},
        {Savanna, Pets, {"elephant", "lion", "monkey"}},
        {Sky, Things, {"airplane", "helicopter", "hot-air-balloon"}},
        {Garden, Pets, {"frog", "rabbit", "cat"}},
        {Snow, Pets, {"fox", "polar-bear", "rabbit"}},
        {Stage, Things, {"drum", "trumpet", "guitar", "xylophone"}},
        {Jungle, Pets, {"monkey", "tiger", "panda", "frog"}},
        {Town, Things, {"fire-engine", "taxi", "van", "tractor"}},
        {Meadow, Pets, {"sheep", "puppy", "pig", "mouse"}},
        {Space, Things, {"rocket", "flying-saucer", "earth", "comet"}},
        {Forest, Pets, {"bear", "fox", "rabbit", "mouse", "frog"}},
        {BuildingSite, Things, {"lorry", "pickup", "tractor", "moped", "van"}},
        {Playroom, Pets, {"bimble", "koala", "monkey", "pig", "puppy"}},
        {Savanna, Pets, {"tiger", "elephant", "monkey", "hippo", "lion"}},
        {Town, Things, {"police-car", "racing-car", "truck", "motorcycle", "ambulance", "bus"}},
        {Farm, Pets, {"dog", "sheep", "pig", "cat", "rabbit", "cow"}},
        {Stage, Things, {"piano", "violin", "flute", "bell", "bongo", "banjo"}},
        {Fair, Pets, {"panda", "lion", "bear", "elephant", "bimble", "tiger"}},
    };
    return sleepers;
}

// Fills the tally discs that still show the moon.
constexpr Color dusk = rgb(0x6a63b8);

Art snore(double height)
{
    return withRim(lettering("z", height, palette::violet), 4);
}

Clip snoring()
{
    // The rise takes 8 + 24 + 8 = 40 frames and ends transparent; the rest of the 60 is a pause
    // before the next z. All three legs climb at about the same speed, so only the fading marks
    // where one ends.
    constexpr int period = 60;
    const auto rising = Motion({.alpha = 0})
                            .to(8, {.at = {5, -9}}, Ease::Linear)
                            .to(24, {.at = {20, -38}}, Ease::Linear)
                            .to(8, {.at = {25, -47}, .alpha = 0}, Ease::Linear);
    Clip clip;
    clip.add(snore(40));
    clip.add(snore(54)).at(22, -26).play(rising);
    return clip.lasts(period);
}

// With the middle of its brim on the origin.
Art nightcap(Color color)
{
    using namespace sketch;
    // The brim is 192 wide, which comes to about 127 at the 0.66 of a pet and 81 at the 0.42 of a
    // thing.
    return layered({
        shape("M-84 0 c6 -80 60 -118 120 -108 c50 8 84 52 96 104 l-22 8 c-8 -20 -18 -36 -32 -44 q8 20 6 40 z", color),
        disc({-30, -50}, 10, palette::cream),
        disc({18, -78}, 10, palette::cream),
        disc({36, -36}, 10, palette::cream),
        box({-96, -14, 192, 36}, palette::cream, 18),
        disc({124, 10}, 24, palette::cream),
    });
}

struct Sleeper {
    // For the request.
    Art portrait;
    // These three share one size and place.
    Art asleep;
    // The reference for the other two: wakingClip fits the bounds of this look into the box and
    // applies the same transform to all three.
    Art awake;
    // Seen only while `waking` plays.
    Art delighted;
    // Follows a short squash. It should end at rest, since `awake` takes over on the next frame
    // without a transition.
    Motion waking;
    // Where a thing's eyes are, in the frame of `awake`. A pet's lie in its head, clear of the snore.
    std::optional<Point> eyes;
};

// Puts the sleeping pose together from the pet's parts, because the head has to droop on its own.
// `eyes` stays empty, which makes snoreAt choose the right side.
Sleeper sleepingPet(const std::string& species, Color capColor)
{
    const auto animal = pet(species);
    const auto mouth = sketch::oval(animal.mouth + Point{0, 14}, {22, 26}, palette::ink);
    // The nose comes after the open mouth and the cap comes last, so that neither is covered.
    const auto head = animal.mouthless(Mood::Blinking) + mouth + animal.nose
        + nightcap(capColor).scaled(0.66).moved(Pet::crown + Point{0, 8});
    // Moving the neck to the origin first makes the head turn about the neck. It is put back 16
    // lower, so the head sinks into the body.
    return {
        .portrait = animal.face(),
        .asleep = animal.tail.moved(Pet::tailRoot) + animal.body
            + head.moved(-Pet::neck).turned(-13).moved(Pet::neck + Point{0, 16}),
        .awake = animal.art(),
        .delighted = animal.art(Mood::Happy),
        .waking = motion::cheer(60),
    };
}

Motion wakingOf(const Thing& sleeper)
{
    if (sleeper.kind == Kind::Instrument)
        return motion::wiggle(14, 14).repeated(2);
    // Mirrors the lurch. A thing that faces right draws back to x = -14 and then darts to 50; any
    // other goes to 14 and then to -50. The last leg brings it back to rest.
    const double ahead = sleeper.facing == Facing::Right ? 1 : -1;
    return Motion()
        .to(5, {.at = {-14 * ahead, 0}})
        .to(10, {.at = {50 * ahead, -10}, .turn = -8 * ahead}, Ease::Out)
        .to(12, {});
}

Art eyesOfThing(Mood mood)
{
    using namespace sketch;
    // One eye is drawn about the origin, then moved aside and mirrored into a pair. The calm pupil
    // sits 2 to the left of its centre, so both pupils look slightly inwards.
    auto eye = outlined(ellipse({}, {40, 44}), palette::white, palette::ink, 3);
    // Calm is the open eye and Happy an upward arch; every other mood gets the closed lid, which
    // is how Blinking comes to look asleep.
    if (mood == Mood::Calm)
        eye += disc({-2, 2}, 11, palette::ink) + disc({1, -2}, 4, palette::white);
    else
        eye += stroke(mood == Mood::Happy ? "M-11 5 q11 -18 22 0" : "M-12 1 q12 16 24 0", palette::ink, 5);
    return mirrored(eye.moved({21, 0}));
}

// Its eyes sit where it is plumpest.
Sleeper sleepingThing(const std::string& name, Color capColor)
{
    const auto art = picture(name);
    // Only the part of the picture in a narrow strip along its upper edge is measured, so the cap
    // sits on the highest part even where that is not above the middle.
    const auto top = clipped(art, rect(Rect::around(art.bounds().at(0.5, 0), {art.width(), 24}))).bounds().at(0.5, 0);
    const auto cap = nightcap(capColor).scaled(0.42).moved(top + Point{0, 10});
    const auto plumpest = innerPoint(coverage(art)).point;
    const auto looking = [&](Mood mood) { return art + eyesOfThing(mood).moved(plumpest); };
    const auto awake = looking(Mood::Calm);
    // Given by position, so the order has to follow the fields of Sleeper. The request shows the
    // thing with its eyes open.
    return {awake, looking(Mood::Blinking) + cap, awake, looking(Mood::Happy), wakingOf(thing(name)), plumpest};
}

// Beside the top of the sleeper, on the side away from its eyes, so that the snore never covers its face.
Point snoreAt(const Sleeper& sleeper, const Transform& placing, const Rect& box)
{
    const Point right = box.at(0.92, 0.14);
    if (!sleeper.eyes)
        return right;
    // The eyes are stored in the frame of `awake`, so they need the same placing before they can
    // be compared with points of the box.
    const Point eyes = placing.apply(*sleeper.eyes);
    const Point left = box.at(0.08, 0.14);
    // The first term grows with the drawn eyes, the second is fixed room for the snore. At half
    // size the clearance is 64 * 0.5 + 40 = 72: a right corner 60 away loses to a left one 90
    // away, but stays if the left is only 50 away.
    const double clearance = 64 * placing.magnification() + 40;
    return distance(right, eyes) >= clearance || distance(right, eyes) >= distance(left, eyes) ? right : left;
}

// Asleep on frame 1, and awake for good on the last. `box` is where it is when awake.
Clip wakingClip(const Sleeper& sleeper, const Rect& box, const std::string& call, int variant)
{
    // One transform for all looks, so the body does not jump when they are swapped. The nightcap
    // is not measured and may reach out of the box.
    const auto placing = Transform::fit(sleeper.awake.bounds(), box);
    const auto waking = motion::squash(0.18, 8).then(sleeper.waking);
    // Frame 1 is sleep and the motion starts on frame 2. With 35 frames of waking, the delighted
    // look fills 2 to 36 and this is 37.
    const int awake = waking.frames() + 2;
    Clip clip;
    clip.add(touchable(sleeper.asleep.transformed(placing))).on(1);
    clip.add(sleeper.delighted.transformed(placing)).during(2, awake - 1).play(waking, 2);
    // Each further sleeper waits 5 frames longer between its bounces, so the crowd does not hop in
    // step.
    clip.add(looping(sleeper.awake.transformed(placing), motion::bounce(14, 10).wait(14 + variant * 5))).from(awake);
    clip.add(snoring()).at(snoreAt(sleeper, placing, box)).scaled(0.8).on(1).untouchable();
    if (!call.empty())
        clip.label(2, fmt::format("PS_Stock/{}.mp3", call));
    return clip.stopAt(1).stopAtEnd();
}

// The carrier: count + 1 frames, of which the first has everybody asleep and the last has no
// darkness left.
Clip sunrise(int count, const Asker& guide)
{
    constexpr Color midnight = rgb(0x2426a8);
    constexpr double deepestDark = 0.46;
    Clip clip;
    for (int woken = 0; woken < count; ++woken) {
        // For four sleepers the alpha goes 0.46, 0.345, 0.23, 0.115. The double comes first in the
        // product, so the division is not one of integers.
        const auto dark = midnight.withAlpha(deepestDark * (count - woken) / count);
        clip.add(fill(rect({widestStage, stageHeight}), dark)).on(woken + 1);
    }
    // The moons are there from the start. The sun at place `index` pops up over its moon on frame
    // index + 2, when index + 1 have woken.
    for (int index = 0; const auto place : tallyPlaces(count, 108)) {
        const auto night = outlined(circle(44), dusk, palette::white, 6) + picture("moon", 52);
        const auto day = outlined(circle(44), palette::sky.lighter(0.5), palette::white, 6) + picture("sun", 70);
        clip.add(night).at(place);
        clip.add(playingOnce(day, motion::popIn())).at(place).from(index + 2);
        ++index;
    }
    clip.add(guide.cheering).from(count + 1);
    return clip.stopAt(1);
}

Game makeGame(Level& level)
{
    constexpr std::array capColors{palette::sky, palette::coral, palette::violet, palette::leaf, palette::orange};
    const auto [place, cast, names] = level.cycle(allSleepers());
    const int count = static_cast<int>(names.size());
    std::vector<Sleeper> sleepers;
    std::vector<Art> figures;
    std::vector<Art> portraits;
    for (const auto& name : names) {
        // sleepers.size() is the place of the one about to be added. On level 3 the third takes (3
        // + 2) % 5 = 0, sky. Neighbours always differ, and only a sixth sleeper repeats the first
        // one's colour.
        const auto capColor = capColors[(level.index + sleepers.size()) % capColors.size()];
        sleepers.push_back(cast == Cast::Pets ? sleepingPet(name, capColor) : sleepingThing(name, capColor));
        figures.push_back(sleepers.back().awake);
        portraits.push_back(sleepers.back().portrait);
    }
    // crowd.things is read below with the same index as `names` and `sleepers`, so all three have
    // to keep one order.
    const auto crowd = crowdOf(figures, place, level.random);
    const auto guide = guideIn(place, level.index + 3);

    Scene scene;
    scene.add("carrier", sunrise(count, guide)).untouchable();
    // Levels with index 3, 7, 11 and so on hold the request back for a popup.
    addRequests(scene, guide, portraits, level.index % 4 == 3 ? Suspense::Popup : Suspense::None);
    for (int index = 0; index < count; ++index) {
        const auto& [art, shadow, at] = crowd.things[index];
        // Nothing calls in space: there they wake to the game's right sound.
        const auto call = place == Backdrop::Space ? "" : callOf(names[index]);
        scene.add(shadow).at(at);
        scene.add(fmt::format("obj{}", index + 1), wakingClip(sleepers[index], art.bounds(), call, index))
            .at(at)
            .touchTarget();
    }
    addMarkers(scene, guide, crowd.side);
    scene.hand(crowd.things.front().at);

    Game game{
        .className = "FindObjToPlay_Act",
        .n = count,
        .instruction = "wake_them_up",
        .backdrop = place,
        .tile = sleepers.front().asleep.fitted(pictureSide) + snore(52).moved({84, -88}) + snore(72).moved({130, -124}),
        .cast = names,
    };
    game.setScene(scene);
    return game;
}

}

Recipe wakeThemUp()
{
    return {"wake", makeGame};
}

}
