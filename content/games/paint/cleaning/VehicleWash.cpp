/*
 * Turns a level into a washing game with a vehicle, a driver and a plan of steps. makeGame picks
 * these and gives them to Wash, whose constructor fixes the outline, the dirty spots and the mud
 * that the steps share. build lays out the scenery and walks through the plan, raising m_frame
 * before each step so that the step puts its targets and tool on that frame. The victory takes one
 * frame more. m_scene and m_frame carry on between calls, so a second build on the same Wash would
 * add to the first.
 */
#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Shine.h"
#include "games/paint/cleaning/Tools.h"
#include "games/paint/cleaning/Vehicles.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// A vehicle is cleaned step by step, one step to a frame, and then drives off.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

enum class Step { Rubbish, Leaves, Squirt, Foam, Rinse };
using enum Step;

// Rinse has to come last, since build shows the clean vehicle on the last frame of the plan. Foam
// has to follow Squirt directly, since the blobs of soap stay for just one frame more. Another
// plan means four more games, so three more everyday vehicles and one more aeroplane.
const std::vector<std::vector<Step>> plans{
    {Foam, Rinse},
    {Rubbish, Foam, Rinse},
    {Leaves, Foam, Rinse},
    {Squirt, Foam, Rinse},
    {Rubbish, Squirt, Foam, Rinse},
    {Rubbish, Leaves, Squirt, Foam, Rinse},
};

constexpr int gamesPerPlan = 4;
// On this frame the app sounds a blower, unless it knows the game for one with a shower.
constexpr int blowerFrame = 2;
constexpr int barFramesPerSquirt = 23;
constexpr double mudRadius = 48;
// Larger than mudRadius, because the mud is still there on the foam's frame and has to vanish
// under it.
constexpr double foamRadius = 68;
constexpr Color dustColor = rgb(0xa08560);
constexpr Point binPlace{352, 112};

std::string targetName(int number)
{
    return fmt::format("_target{}", number);
}

std::vector<Art> rubbish()
{
    constexpr Color paper = rgb(0xf1eef6);
    const auto paperBall
        = outlined(
              roundedPolygon({{-40, -14}, {-18, -40}, {8, -32}, {32, -38}, {44, -4}, {32, 32}, {0, 42}, {-34, 28}}, 5),
              paper, palette::grey, 3)
        + stroke("M-18 -38 l8 30 l-28 -4 M-10 -8 l24 10 l28 -6 M14 2 l-12 38", palette::grey, 3);
    const auto appleCore = stroke("M0 -36 l6 -16", palette::brown, 6)
        + shape("M-28 -26 h56 q-30 26 0 52 h-56 q30 -26 0 -52 z", rgb(0xffefc2))
        + shape("M-32 -24 q32 -32 64 0 z M-32 24 q32 36 64 0 z", palette::red)
        + mirrored(oval({5, 0}, {5, 10}, palette::ink));
    const auto bananaPeel = mirrored(shape("M0 -34 h9 q4 50 44 56 q-26 22 -53 -14 z", palette::sun))
        + shape("M-12 -8 h24 q8 32 -12 50 q-20 -18 -12 -50 z", palette::sun.lighter(0.35))
        + box({-8, -44, 16, 14}, palette::brown, 4);
    return {paperBall, appleCore, bananaPeel, picture("can").turned(70), picture("bone").turned(30)};
}

std::vector<Symbol> foams()
{
    return {foam(foamRadius, 0), foam(foamRadius, 1), foam(foamRadius, 2)};
}

Clip progressBar(int squirts)
{
    constexpr Size size{340, 26};
    Clip bar;
    bar.add(outlined(roundedRect(size, 13), palette::cream, palette::white, 10));
    // Drawn from x = 0 to the right, so that scaling holds the left end still and the bar fills
    // rightwards. Four squirts take 4 * 23 = 92 frames.
    bar.add(box({0, -size.height / 2, size.width, size.height}, palette::pink, 13))
        .at(-size.width / 2, 0)
        .play(Motion({.scaleX = 0.02}).to(barFramesPerSquirt * squirts, {}, Ease::Linear).wait(1));
    return bar.stopAt(1).stopAtEnd();
}

Clip squirting(const Art& soapBlob)
{
    // Longer than the bar takes for one squirt.
    constexpr int lastSquirt = barFramesPerSquirt + 2;
    Clip clip;
    clip.add("hitarea", fill(rect(Size{40, 40}), palette::clear));
    clip.add(beacon(46)).on(1);
    clip.add(soapBlob).from(8).play(motion::popIn(12), 8);
    clip.add(sprayBottle().atWork()).during(2, lastSquirt).at(120, 48).play(motion::squash().repeated(2), 2);
    return clip.lasts(lastSquirt + 2).stopAt(1);
}

class Wash {
public:
    // Members are set up in the order of their declaration, so m_vehicle must stay ahead of
    // m_outline, and that ahead of m_spots. The window is cut out first to keep the spots off the
    // driver. random is held by reference and has to outlive this object.
    Wash(Vehicle vehicle, Pet driver, int spotCount, Random& random)
        : m_vehicle(std::move(vehicle))
        , m_driver(std::move(driver))
        , m_random(random)
        , m_outline(coverage(m_vehicle.art))
        , m_spots(spotsOn(subtract(m_outline, m_vehicle.window()), spotCount, random))
    {
        for (const auto spot : m_spots)
            m_mud += splatOn(m_outline, spot, mudRadius, random);
    }

    Art muddyVehicle() const { return m_vehicle.art + m_mud; }

    Scene build(const std::vector<Step>& steps, const std::optional<Tool>& rinser)
    {
        // Each step has one frame, so the size of the plan is also the number of its last frame.
        // With {Foam, Rinse} the dirty vehicle has frame 1 and the clean one frame 2, where it
        // lies under the foam to be rinsed.
        const int rinseFrame = static_cast<int>(steps.size());
        if (!m_vehicle.ground.isEmpty())
            m_scene.add(m_vehicle.ground);
        m_scene.add(dirtyVehicle()).during(1, rinseFrame - 1);
        m_scene.add(puddle(waterColor.lighter(0.4))).from(rinseFrame).at(parkingPlace);
        m_scene.add(cleanVehicle()).on(rinseFrame);
        // Picking up rubbish needs no tool, and the bin stands where the crate would be.
        m_scene.add(toolStand(Stand::Crate, palette::sky)).from(steps.front() == Rubbish ? 2 : 1);
        for (const auto step : steps) {
            ++m_frame;
            addStep(step, rinser);
        }
        addVictory();
        m_scene.stopAt(1);
        return m_scene;
    }

private:
    Clip dirtyVehicle() const
    {
        Clip clip = still(puddle(mudColor.lighter(0.2)).moved(parkingPlace) + tinted(m_vehicle.art, dustColor, 0.22));
        clip.add(m_vehicle.drivenBy(m_driver, Mood::Glum));
        clip.add(m_mud);
        return clip;
    }

    Clip cleanVehicle() const
    {
        Clip clip = still(m_vehicle.art);
        clip.add(m_vehicle.drivenBy(m_driver, Mood::Happy));
        return clip;
    }

    void addStep(Step step, const std::optional<Tool>& rinser)
    {
        // Leaves come second only in the longest plan, where they are blown away; as a first step
        // they are swept. Rinse comes second in {Foam, Rinse} and is then done with the dryer,
        // unless a rinser is given, as for aeroplanes.
        const bool isBlown = m_frame == blowerFrame;
        switch (step) {
        case Rubbish:
            return addRubbish();
        case Leaves:
            return addRemoval({leafHeap(64)}, isBlown ? dryer() : broom(), {-130, 40});
        case Squirt:
            return addSquirts();
        case Foam:
            return addFoam();
        case Rinse:
            return addRemoval(foams(), rinser.value_or(isBlown ? dryer() : hose()), {0, 90});
        }
    }

    // Expects m_frame to be that of the step already. The lather is a part of its own and
    // untouchable, so that a touch goes to the handle around it.
    void addHandle(const Tool& tool, const char* label)
    {
        Clip handle = looks({tool.atRest(), tool.atWork()});
        handle.add("lather", tool.workingEnd()).untouchable();
        m_scene.add("handle", handle).on(m_frame).at(toolHome).touchTarget();
        m_scene.label(m_frame, label);
        if (m_frame == 1)
            m_scene.hand(toolHome, m_spots.front());
        else
            m_scene.add("hand", handHint(m_spots.front())).on(m_frame).untouchable();
    }

    void addRubbish()
    {
        const auto dustbin = bin({150, 160});
        // Half the spots, rounded down: 7 give 3 pieces and 11 give 5, as many as rubbish() has to
        // offer. Below two spots there would be no piece for the hand to start from.
        const int count = static_cast<int>(m_spots.size()) / 2;
        const auto pieces = m_random.sample(rubbish(), count);
        const auto homes = row(count, {parkingPlace.x, 288}, 135);
        // The step shrinks as pieces are added, to 30 for three and 18 for five, so the heap stays
        // narrower than 90.
        const auto heap = row(count, dustbin.mouth + Point{0, -12}, 90.0 / count);

        Clip carrier = still(dustbin.back);
        for (int index = 0; index < count; ++index)
            carrier.add(targetName(index + 1), pieces[index].fitted(70)).at(heap[index]);
        carrier.add(dustbin.front);
        carrier.add("Hitarea", fill(rect(dustbin.whole().bounds()), palette::clear));
        m_scene.add("carrier", carrier).at(binPlace).on(m_frame);
        for (int index = 0; index < count; ++index) {
            m_scene.add(targetName(index + 1), still(idling(padded(withRim(pieces[index].fitted(96), 5), 110), index)))
                .on(m_frame)
                .at(homes[index])
                .touchTarget()
                .apartFrom("carrier");
        }
        m_scene.label(m_frame, "dustbinGame");
        m_scene.hand(homes.back(), binPlace);
    }

    void addSquirts()
    {
        constexpr int count = 4;
        Art blobs;
        for (int index = 0; index < count; ++index) {
            const auto blob = withRim(splat(38, m_random, palette::pink), 3);
            m_scene.add(targetName(index + 1), squirting(blob)).on(m_frame).at(m_spots[index]);
            blobs += blob.moved(m_spots[index]);
        }
        // The same blobs once more, kept through the foam step. They are collected in the loop
        // because splat is random, and a second call would give other shapes.
        m_scene.add("FinalImage", blobs).during(m_frame, m_frame + 1);
        m_scene.add("cmpBar", progressBar(count)).during(m_frame, m_frame + 1).at(parkingPlace.x, -250);
        addHandle(sprayBottle(), "bottlesoap");
    }

    // One on each spot; they take turns.
    void addTargets(const std::vector<Symbol>& looks)
    {
        // Three looks on seven spots go 0, 1, 2, 0, 1, 2, 0. looks must not be empty, or the
        // remainder would divide by zero.
        for (size_t index = 0; index < m_spots.size(); ++index)
            m_scene.add(targetName(index + 1), looks[index % looks.size()]).on(m_frame).at(m_spots[index]);
    }

    void addFoam()
    {
        addTargets(foams());
        addHandle(sponge(), "foamapper");
    }

    // Serves leaves and foam alike, so both run under the label foamremove. A cover fades over 14
    // frames while it moves by way: foam runs 90 down, leaves go 130 left and 40 down.
    void addRemoval(std::vector<Symbol> covers, const Tool& tool, Point way)
    {
        for (auto& cover : covers)
            cover = onCue(cover, Motion().to(14, {.at = way, .alpha = 0}, Ease::In));
        addTargets(covers);
        addHandle(tool, "foamremove");
    }

    // It shines, goes for a spin and comes back to be admired.
    void addVictory()
    {
        constexpr double outOfSight = 1250;
        const auto centre = m_vehicle.art.bounds().centre();
        // The vehicle faces left, so it leaves on that side, jumps to the right within one held
        // frame while out of sight, and rolls back into place. climb is 0 for what stays on the
        // ground; the others leave rising and return sinking. The halo waits until all this is
        // over.
        const auto spin = motion::bounce(26, 10)
                              .wait(8)
                              .to(26, {.at = {-outOfSight, -m_vehicle.climb}}, Ease::In)
                              .to(1, {.at = {outOfSight, -m_vehicle.climb}}, Ease::Hold)
                              .to(28, {}, Ease::Out);
        Clip shining = cleanVehicle();
        shining.add(gleam(m_outline));
        shining.add(glints(m_vehicle.art.bounds().size())).at(centre);
        Clip real;
        real.add(halo()).from(spin.frames()).at(centre).scaled(1.15);
        real.add(shining).play(spin);
        real.add(starBurst(320, 18)).at(centre);

        ++m_frame;
        m_scene.add("real", real.stopAtEnd().solid()).on(m_frame);
        m_scene.add("final", reward("trophy")).on(m_frame).hidden();
        m_scene.label(m_frame, "victory");
    }

    Vehicle m_vehicle;
    Pet m_driver;
    Random& m_random;
    Path m_outline;
    std::vector<Point> m_spots;
    Art m_mud;
    Scene m_scene;
    int m_frame = 0;
};

Game makeGame(Level& level)
{
    // Four games make a round, the last of them with an aeroplane. Index 6 is in round 1 and takes
    // everyday vehicle 6 - 1 = 5, index 7 takes aeroplane 1; subtracting the round leaves out the
    // aeroplanes so far. From index 24 on, plans.at throws.
    const int round = level.index / gamesPerPlan;
    const bool isAeroplane = level.index % gamesPerPlan == gamesPerPlan - 1;
    const auto vehicle = isAeroplane ? aeroplane(round) : everydayVehicle(level.index - round);
    auto steps = plans.at(round);
    // The app sounds a shower for whatever is taken off an aeroplane.
    if (isAeroplane)
        std::erase(steps, Leaves);

    constexpr std::array drivers{"puppy", "pig", "panda", "monkey", "tiger", "bear", "cat"};
    Wash wash(vehicle, pet(level.cycle(drivers)), level.ramp(7, 11), level.random);
    Game game{
        .className = "WashingAct",
        .name = isAeroplane ? fmt::format("Aeroplane_Cleaning_Game{}", 2 * round + 1) : "",
        .instruction = steps.front() == Rubbish ? "wash_rubbish_first" : "wash_vehicle",
        .backdrop = vehicle.backdrop,
        .hand = Hand::Drag,
        .tile = tileOf(wash.muddyVehicle(), sponge()),
        .cast = {vehicle.name},
    };
    game.setScene(wash.build(steps, isAeroplane ? std::optional(hose()) : std::nullopt));
    return game;
}

}

Recipe vehicleWash()
{
    return {"wash", makeGame};
}

}
