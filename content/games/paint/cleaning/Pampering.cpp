/*
 * Builds two kinds of grooming game on the same five frames: a task, its show, a second task, its
 * show and the reward. makeShampoo and makeManicure put one picture of the pet on each frame, all
 * under the name "mc", and pamperingGame adds what they have in common. Each picture has to begin
 * as the one before it ended, so the same spots, foam and claws are handed from step to step.
 * Points are the pet's until seated() turns them into the scene's.
 */
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Shine.h"
#include "games/paint/cleaning/Tools.h"
#include "kit/ArtOperations.h"
#include "kit/Sketch.h"
#include "shared/Hands.h"

// Two steps that the child sets going and then watches: shampoo and a shower, or the claws of one side and the other.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

// The numbers are the scene's own frames, counted from 1, so the order here is the order of play.
enum Frame { FirstTask = 1, FirstShow, SecondTask, SecondShow, Done };

constexpr int showFrames = 72;
// The app starts the sounds of bubbles and water one second into a show.
constexpr int soundFrame = framesPerSecond;

// It is wider than the mud splats, which have a radius of 36 around the same spots. The mud can
// therefore be left out once the foam is on, without the child seeing it vanish.
constexpr double foamRadius = 54;
// The pole in showerStand() has this x written into its path as -385, so the two must be moved
// together.
constexpr Point knob{-385, 30};
constexpr Point showerHead{-300, -186};

Game pamperingGame(Scene scene, Point firstGoal, Game facts)
{
    // The treat is chosen by the first entry of the cast, so the cast must not be empty and must
    // begin with the species.
    scene.add(reward(treatFor(facts.cast.front()))).on(Done);
    scene.hand(toolHome, firstGoal);
    scene.stopAt(FirstTask);
    facts.className = "TappingGame_withAnimation";
    facts.hand = Hand::Drag;
    facts.setScene(std::move(scene));
    return facts;
}

Clip lathering(const Pet& animal, const Art& mud, const std::vector<Point>& spots)
{
    Clip clip = seated(wearing(animal, Mood::Blinking, mud));
    // It starts late enough to end with the show. It comes before the foam is added, so the foam
    // lies over the face.
    clip.add(seated(giggle(expression(animal, Mood::Happy, mud)))).from(showFrames - giggleFrames);
    for (int index = 0; const auto spot : spots) {
        // The patches pop up one after another, 3 frames apart, the first of them 6 frames before
        // the sound of bubbles.
        const int start = soundFrame - 6 + 3 * index;
        clip.add(foam(foamRadius, index++)).from(start).scaled(petScale).at(seated(spot)).play(motion::popIn(), start);
    }
    // The bottle tips over, waits, sweeps 150 to the left across the head and comes back, as the
    // last step has no place of its own and so returns to the start. That takes 10 + 6 + 16 + 16 =
    // 48 frames.
    const auto pour
        = Motion().to(10, {.turn = -125}).wait(6).to(16, {.at = {-150, 0}, .turn = -125}).to(16, {.turn = -125});
    clip.add(shampoo().atWork()).during(1, pour.frames()).at(seated(Pet::crown) + Point{130, -40}).play(pour);
    return clip.lasts(showFrames);
}

Clip rinsing(const Pet& animal, const std::vector<Point>& spots)
{
    const auto runOff = Motion().to(14, {.at = {0, 70}, .alpha = 0}, Ease::In);
    Clip clip = seated(animal.idle(Mood::Happy));
    for (int index = 0; const auto spot : spots) {
        // Every patch is there from the first frame, to match the picture of the task before, and
        // slides off in its turn once the water is running.
        clip.add(foam(foamRadius, index)).scaled(petScale).at(seated(spot)).play(runOff, soundFrame + 4 + 2 * index);
        ++index;
    }
    // Small drops over a narrow area come first. The full shower takes over at the frame where the
    // app starts the sound of water.
    clip.add(stream(waterDrop(9).turned(-35), showerHead, {90, 90}, 30, 3)).during(1, soundFrame);
    clip.add(stream(waterDrop(14).turned(-35), showerHead, {270, 260}, 150, 36)).during(soundFrame, showFrames);
    return clip;
}

Art showerStand()
{
    constexpr Color steel = rgb(0xa9b2cc);
    const auto rose = shape("M-56 8 a56 50 0 0 1 112 0 z", steel) + box({-62, 2, 124, 20}, steel.darker(), 10);
    return stroke("M-385 290 v-470 q0 -62 40 -56 q10 2 20 18", steel, 20)
        + oval({knob.x, 296}, {84, 26}, steel.darker()) + rose.turned(-42).moved(showerHead);
}

Art tapKnob()
{
    return outlined(circle(54), palette::sky, palette::white, 9) + waterDrop(32).moved({0, -2});
}

Game makeShampoo(const std::string& species, Level& level)
{
    const auto animal = pet(species);
    const auto outline = outlineOf(animal);
    // The count must stay within the fourteen places that spotsOnPet() has.
    const auto spots = spotsOnPet(level.ramp(7, 12), level.random);
    Art mud;
    for (const auto spot : spots)
        mud += splatOn(outline, spot, 36, level.random);

    Scene scene;
    scene.add(showerStand() + tubBack(accentOf(level)) + toolStand(Stand::Stool, accentOf(level)));
    scene.add("mc", seated(wearing(animal, Mood::Glum, mud))).on(FirstTask).apartFrom("handle");
    scene.add("mc", lathering(animal, mud, spots)).on(FirstShow);
    // From here on the pet is clean under its foam, so rinsing() has only the foam to take away.
    scene.add("mc", seated(wearing(animal, Mood::Calm, foamAt(spots, foamRadius)))).on(SecondTask);
    scene.add("mc", rinsing(animal, spots)).on(SecondShow);
    scene.add("mc", seated(petCheer(animal, finery(animal, level)))).on(Done);
    scene.add(tubFront(accentOf(level)));
    // A tap on the shower or on the pet counts as one on the knob.
    scene.add("tapClick", fill(rect({-450, -220, 600, 460}), palette::clear) + tapKnob().moved(knob)).touchTarget();
    // The beacon and the hand lie over the touch target and must let the taps through to it.
    scene.add(beacon(72)).on(SecondTask).at(knob).untouchable();
    scene.add(tapHand()).on(SecondTask).at(knob + Point{8, 16}).untouchable();
    scene.add("handle", shampoo().atRest()).on(FirstTask).at(toolHome).touchTarget();

    return pamperingGame(scene, seated(Pet::headCentre),
        {
            .instruction = "groom_shampoo",
            .backdrop = Backdrop::Bathroom,
            .tile
            = tileOf((animal.art() + foam(90).moved(Pet::crown)).scaled(petScale) + tub(accentOf(level)), shampoo()),
            .cast = {species},
        });
}

// The claws of one side, -1 or 1, in the pet's units.
std::vector<Art> claws(int side)
{
    const auto claw = outlined(
        svgPath("M-11 4 a11 9 0 0 1 22 0 q3 28 -11 44 q-6 3 -6 -4 q2 -20 -5 -40 z"), rgb(0xa79bb5), rgb(0x6f6480), 3);
    std::vector<Art> all;
    // The claws run from the outermost to the innermost and fan out a little: the one at 142 is
    // turned by (40 - 142) / 6 = -17 degrees, the one at 30 by about 2. A side of -1 mirrors the
    // finished claw, place and slant included.
    for (const auto root : {Point{142, -12}, Point{114, -8}, Point{58, -8}, Point{30, -8}})
        all.push_back(claw.turned((40 - root.x) / 6).moved(root).scaled(side, 1));
    return all;
}

Art allClaws(int side)
{
    Art art;
    for (const auto& claw : claws(side))
        art += claw;
    return art;
}

Point pawsOf(int side)
{
    return seated(Point{side * 90, -10});
}

// What is left of the claws of one side: short, and painted in a colour that is nothing like blood.
Art neatNails(int side)
{
    constexpr Color color = palette::violet;
    Art nails;
    // Each nail is placed near the top of its claw's bounds, so it follows when the claws are
    // moved and stays hidden behind the claw until that falls.
    for (const auto& claw : claws(side))
        nails += outlined(ellipse(claw.bounds().at(0.5, 0.16), {19, 22}), color, color.darker(0.15), 2);
    return nails;
}

Clip awaitingClippers(const Pet& animal, Mood mood, int side, const Art& otherPaws)
{
    Clip clip = seated(wearing(animal, mood, allClaws(side) + otherPaws));
    clip.add(beacon(84)).at(pawsOf(side));
    return clip;
}

Clip clipping(const Pet& animal, int side, const Art& nails)
{
    constexpr int framesPerClaw = 11;
    Clip clip = seated(wearing(animal, Mood::Happy, nails));
    // The clippers set out from the middle of the paws, which for the first side is also where the
    // child is told to drag them.
    Motion way({.at = pawsOf(side)});
    int frame = 1;
    for (const auto& claw : claws(side)) {
        const auto place = seated(claw.bounds().centre());
        // For each claw the clippers travel 8 frames and close for 3, and only then does the claw
        // drop. The four fall at frames 12, 23, 34 and 45, and the clippers leave after the last.
        frame += framesPerClaw;
        way.to(framesPerClaw - 3, {.at = place}).to(3, {.at = place, .scaleY = 0.7});
        clip.add(seated(claw)).play(Motion().to(8, {.at = {0, 50}, .alpha = 0}, Ease::In), frame);
        clip.add(starBurst(46, 8)).from(frame).at(place);
    }
    clip.add(withRim(nailClippers().art, 6).moved({70, -14})).during(1, frame).play(way);
    return clip;
}

Game makeManicure(const std::string& species, const std::string& name, Level& level)
{
    const auto animal = pet(species);
    const auto clippers = nailClippers().atRest();
    const auto color = accentOf(level);
    const auto halfDone = neatNails(1);
    const auto done = halfDone + neatNails(-1);
    Scene scene;
    scene.add(salonMirror(color) + cushion(color.lighter(0.3)) + toolStand(Stand::Stool, color));
    scene.add("mc", awaitingClippers(animal, Mood::Glum, 1, allClaws(-1))).on(FirstTask).apartFrom("handle");
    scene.add("mc", clipping(animal, 1, halfDone + allClaws(-1))).on(FirstShow);
    scene.add("mc", awaitingClippers(animal, Mood::Calm, -1, halfDone)).on(SecondTask);
    scene.add("mc", clipping(animal, -1, done)).on(SecondShow);
    scene.add("mc", seated(petCheer(animal, done + finery(animal, level)))).on(Done);
    // Unlike the shampoo, the clippers are offered again for the second task, so they need a
    // handle on both frames.
    for (const auto frame : {FirstTask, SecondTask})
        scene.add("handle", clippers).on(frame).at(toolHome).touchTarget();
    scene.add(handHint(pawsOf(-1))).on(SecondTask).untouchable();

    return pamperingGame(scene, pawsOf(1),
        {
            .name = name,
            .instruction = "groom_nails",
            .backdrop = Backdrop::Playroom,
            .tile = tileOf(animal.art() + allClaws(1) + allClaws(-1), nailClippers()),
            .cast = {species},
        });
}

Game makeGame(Level& level)
{
    constexpr std::array pets{"panda", "pig", "cat", "elephant", "cow", "dog", "tiger", "sheep", "bear", "hippo"};
    const std::string species = level.cycle(pets);
    // The cat and the tiger have their claws cut, and all the others in the list get a shampoo.
    // The two names must match their entries in the list exactly.
    if (species == "cat")
        return makeManicure(species, "Cleaning_game17_Cat", level);
    if (species == "tiger")
        return makeManicure(species, "Cleaning_game33_tiger", level);
    return makeShampoo(species, level);
}

}

Recipe pampering()
{
    return {"pamper", makeGame};
}

Recipe puppyManicure()
{
    return {"puppy_nails", [](Level& level) { return makeManicure("puppy", "Petcare_game04_nailcut_game", level); }};
}

}
