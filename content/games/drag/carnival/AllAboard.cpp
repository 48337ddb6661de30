/*
 * Lays out a train and plays it along a timeline of checkpoints. makeGame turns the species into
 * riders, and a Formation sized for their number gives the place and scale of the leader and the
 * cars, both while boarding and in roundTrip, so the finale starts where the standing train was. A
 * rider's number links its car, its hit area, its animal on the tray and its checkpoint.
 */
#include "games/drag/carnival/Riders.h"
#include "games/fair/Fairground.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Numbered animals board a little train, one after another, and it takes them for a round.

namespace content {

using namespace fair;
using namespace palette;
using namespace sketch;

namespace {

struct Train {
    Art (*leader)(Color);
    Color color;
    Seat (*car)(Color);
    Backdrop backdrop;
    Names species;
};

// The frames on which the class waits, by the number of animals on board. The last is the finale's.
constexpr std::array checkpoints{2, 22, 43, 62, 131};
// The standing train is shown up to the frame before this one. Since this checkpoint is the last
// of five, a train can have at most four animals.
constexpr int finaleFrame = checkpoints.back();
constexpr double railLevel = 140;
constexpr double carLength = 176;
constexpr double leaderLength = 204;
constexpr Point trayCentre{0, 264};
constexpr double trayStep = 160;

const std::vector<Train>& trains()
{
    static const std::vector<Train> all{
        {locomotive, red, wagon, Backdrop::Fair, {"bear", "rabbit"}},
        {motherDuck, rgb(0xffd84a), boat, Backdrop::Pond, {"frog", "cat", "hippo"}},
        {caterpillarHead, leaf, caterpillarCar, Backdrop::Fair, {"mouse", "pig", "fox"}},
        {locomotive, sky, wagon, Backdrop::Savanna, {"lion", "elephant", "monkey", "panda"}},
    };
    return all;
}

Art rails()
{
    constexpr double left = -widestStage / 2;
    return repeated(box({left + 10, railLevel + 4, 30, 18}, brown.lighter(0.2), 5), 32, {54, 0})
        + box({left, railLevel - 2, widestStage, 10}, ink.lighter(0.4));
}

// Where the parts of a train stand, and how large they are.
struct Formation {
    explicit Formation(int cars)
        : length(leaderLength + 20 + cars * carLength)
        , zoom(std::min(1.4, playArea.width / length))
    {
    }

    // The leader is number 0.
    Point placeOf(int number) const
    {
        // Measured from the front, at the left end, to the middle of the part: car 1 is at 224 +
        // 88 = 312 and car 2 at 488. Half the length is then taken off to centre the train.
        const double along = number == 0 ? 120 : leaderLength + 20 + (number - 0.5) * carLength;
        // The height allows for the zoom, so that the track level of a scaled part still falls on
        // the rails.
        return {(along - length / 2) * zoom, railLevel - trackLevel * zoom};
    }
    Child& add(Clip& clip, int number, Symbol part, std::string name = {}) const
    {
        return clip.add(std::move(name), std::move(part)).at(placeOf(number)).scaled(zoom);
    }

    // This must stay declared before `zoom`, whose initializer reads it, because members are
    // initialized in the order of their declaration.
    double length;
    double zoom;
};

Seat carOf(const Train& train, const Rider& rider, int number)
{
    auto seat = train.car(rider.color);
    seat.front += numberBadge(number, rider.color.darker(0.15), 25).moved({0, 4});
    return seat;
}

Clip roundTrip(const Train& train, const std::vector<Rider>& riders, const Formation& formation)
{
    constexpr Point offStage{1400, 0};
    Clip convoy;
    // From the last car to the first, and then the leader, so that each part is drawn over the one
    // behind it. makeGame adds the standing train in the same order.
    for (int number = std::ssize(riders); number > 0; --number)
        formation.add(convoy, number, riders[number - 1].cheeringIn(carOf(train, riders[number - 1], number)));
    formation.add(convoy, 0, looping(train.leader(train.color), motion::bounce(3, 6)));

    Clip clip;
    // The train leaves on the left and comes back from the right, so it ends where it started.
    clip.add(convoy).play(motion::slideBy(-offStage, 46, Ease::In).then(motion::slideIn(offStage, 50)));
    clip.add(festivities());
    return clip.stopAtEnd();
}

void addCar(Scene& scene, const Formation& formation, const Rider& rider, const Seat& seat, int number)
{
    // The car waits empty up to its checkpoint, and the rider lands from the next frame on. Car 2
    // waits on frames 1 to 22 and has its rider from 23 to 130.
    const int turn = checkpoints[number - 1];
    formation.add(scene, number, rider.awaitedIn(seat)).during(1, turn);
    formation.add(scene, number, rider.landingIn(seat)).during(turn + 1, finaleFrame - 1);
    formation.add(scene, number, box({-70, -150, 140, 190}, clear), fmt::format("hitMC_{}", number));
    // The class never shows the hand, so the scene itself says whose turn it is.
    const auto pointer = withRim(arrow(70, rider.color), 6).turned(90).moved({0, -215});
    formation.add(scene, number, looping(pointer, motion::bob(16, 20))).on(turn);
}

Game makeGame(Level& level)
{
    const auto train = level.cycle(trains());
    const auto riders = ridersOf(train.species);
    const int count = static_cast<int>(riders.size());
    const Formation formation(count);
    const auto homes = row(count, trayCentre, trayStep);
    const auto homeOf = level.random.derangement(count);

    Scene scene;
    // Boats are the one kind of car that runs without rails.
    if (train.car != boat)
        scene.add(rails());
    scene.add(tray({count * trayStep + 24, 156})).at(trayCentre).during(1, finaleFrame - 1);
    Clip animals;
    for (int number = count; number > 0; --number) {
        const auto& rider = riders[number - 1];
        const auto home = homes[homeOf[number - 1]];
        addCar(scene, formation, rider, carOf(train, rider, number), number);
        // The glow shows only on this animal's checkpoint. It is added before the panel of
        // animals, so it lies behind the animal.
        scene.add(looping(fill(roundedRect({148, 144}, 26), rider.color.lighter(0.35)), motion::blink(0.25)))
            .at(home)
            .on(checkpoints[number - 1]);
        const auto badge = numberBadge(number, rider.color.darker(0.15), 22).moved({-46, 42});
        animals.add(fmt::format("Animal_{}", number), padded(withRim(rider.art().fitted(130), 4) + badge))
            .at(home)
            .touchTarget();
    }
    formation.add(scene, 0, train.leader(train.color)).during(1, finaleFrame - 1);
    scene.add(twinkling({formation.length * formation.zoom, 300}, 10))
        .at(0, -40)
        .during(checkpoints[checkpoints.size() - 2] + 1, finaleFrame - 1);
    scene.add("panel", animals).apartFrom("hitMC_1");
    scene.add("FinalMC", roundTrip(train, riders, formation)).on(finaleFrame).untouchable();

    auto game = dragGame("DragDrop_TimelineAnim", "all_aboard", train.backdrop, train.species);
    game.tile = riders[0].sittingIn(carOf(train, riders[0], 1)).moved({192, 0}) + train.leader(train.color);
    game.setScene(scene);
    return game;
}

}

Recipe allAboard()
{
    return {"aboard", makeGame};
}

}
