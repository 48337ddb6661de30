#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/cast/ToyTrain.h"
#include "games/puzzle/Audience.h"
#include "games/tap/popping/Balloons.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

// Each balloon carries a passenger, who drops into a wagon of a toy train when it is popped. In the bathroom the
// balloons are bubbles.

namespace content {

namespace {

using namespace popping;

// Scenes of their own: the passengers come from one theme and the place from another, so that no scene is one that
// the finding games show.
struct Outing {
    Backdrop place;
    const char* passengers;
};

using enum Backdrop;
constexpr std::array outings{Outing{Fair, "farm"}, Outing{Party, "toys"}, Outing{Bathroom, "sea"},
    Outing{Savanna, "jungle"}, Outing{Playroom, "music"}, Outing{Forest, "birds"}, Outing{Night, "space"},
    Outing{Beach, "sweets"}, Outing{Garden, "flowers"}, Outing{Beach, "sea"}, Outing{Snow, "forest"},
    Outing{BuildingSite, "vehicles"}, Outing{Playroom, "pets"}, Outing{Fair, "fruit"}, Outing{Bathroom, "toys"},
    Outing{Farm, "vegetables"}, Outing{Meadow, "garden"}, Outing{Desert, "savanna"}, Outing{Stage, "party"},
    Outing{Fair, "sports"}};
constexpr std::array shapes{
    BalloonShape::Pear, BalloonShape::Heart, BalloonShape::Round, BalloonShape::Bear, BalloonShape::Star};

// The app lifts every balloon to this one height; a zigzag is drawn into the balloons themselves. It is low enough,
// and the row narrow enough, for the first balloon to keep clear of Back at 4:3.
constexpr double floatingLine = -58;
constexpr double zigzag = 68;
// A single row floats a little higher, and the first balloon of a zigzag goes up, so that the train's driver stays in
// sight.
constexpr double lift = 30;
constexpr int mostInOneRow = 4;
constexpr int burstFrames = 26;

// The train runs above the Next button.
constexpr double railLine = 226;
constexpr double deck = railLine - 58;
constexpr double coupling = -232;
constexpr double wagonsLength = 700;

struct Floater {
    Art passenger;
    Art whole;
    Clip bursting;
    // From the point that the app lifts.
    Point middle;
    Point feet;
};

bool hasBubbles(Backdrop place)
{
    return place == Backdrop::Bathroom;
}

// Fails a scene that a finding game shows too: the same place with mostly the same things in it.
void checkOwnScene(Backdrop place, const Names& passengers)
{
    for (const auto& found : allThemes()) {
        const auto shown = found.backdrop == Backdrop::Town ? found.backdrop : asPlaceToStay(found.backdrop);
        const auto shared = std::ranges::count_if(
            passengers, [&](const auto& name) { return std::ranges::find(found.things, name) != found.things.end(); });
        if (shown == place && 2 * shared >= std::ssize(passengers))
            throw std::runtime_error(
                fmt::format("the scene is that of the finding game of {}, with {} of its things", found.name, shared));
    }
}

// A balloon that has landed would look as if it were still to be popped, and a head has nothing to stand on.
Names passengersFrom(const Theme& setting, int count)
{
    auto names = setting.things;
    std::erase_if(names, [](const auto& name) { return name == "balloon" || thing(name).body == Body::Face; });
    names.resize(count);
    return names;
}

// Takes the first colour in the queue against which the passenger stands out, and sends it to the back.
Color takeColorFor(const Art& passenger, std::vector<Color>& queue)
{
    constexpr double leastContrast = 0.25;
    const auto own = colorsOf(passenger).front();
    const auto found = std::find_if(
        queue.begin(), queue.end() - 1, [&](Color color) { return difference(color, own) > leastContrast; });
    std::rotate(found, found + 1, queue.end());
    return queue.back();
}

// The origin is the middle of its deck.
Art wagon(double length, Color color)
{
    using namespace sketch;
    constexpr double wheelRadius = 19;
    return box({-length / 2, 18, length, 8}, palette::ink) + box({6 - length / 2, -2, length - 12, 38}, color, 10)
        + box({3 - length / 2, -4, length - 6, 12}, color.lighter(0.45), 6)
        + mirrored(toyWheel(wheelRadius, color).moved({length * 0.26, railLine - deck - wheelRadius}));
}

Clip waitingTrain(const std::vector<Point>& seats, const std::vector<Color>& colors, int variant)
{
    constexpr std::array drivers{"dog", "panda", "cat", "lion", "bear", "rabbit", "bimble", "pig", "fox"};
    Clip train;
    train.add(rails(railLine));
    for (size_t index = 0; index < seats.size(); ++index)
        train.add(wagon(wagonsLength / seats.size(), colors[index])).at(seats[index]);
    train.add(toyEngine(pet(drivers[variant % drivers.size()]), colors.back())).at(coupling, railLine).scaled(0.6);
    return train;
}

Art balloonWith(const Art& passenger, BalloonShape shape, Color color, double width)
{
    const auto body = knottedBalloon(shape, color, width);
    const auto string = line(svgPath("M0 -4 q-13 18 0 34 t0 34"), palette::white, 4).moved({0, body.bounds().bottom()});
    return string + body + passenger.fitted(width * 0.62).moved({0, -2});
}

// Whole, bursting, and with the passenger landed.
Clip statesOf(const Floater& floater, int variant)
{
    const auto landing = floater.feet - Point{0, floater.passenger.height() / 2};
    const auto start = floater.middle - landing;

    Clip falling;
    falling.add(floater.passenger)
        .at(landing)
        .play(Motion({.at = start, .scale = 0.6})
                  .to(4, {.at = start - Point{0, 36}}, Ease::Out)
                  .to(burstFrames - 6, {}, Ease::Bounce));
    falling.add(floater.bursting).at(floater.middle);

    Clip states;
    states.add(looping(floater.whole, motion::bob(10, 50 + variant % 4 * 9))).at(floater.middle).on(1);
    states.add(falling.lasts(burstFrames).stopAtEnd()).on(2).untouchable();
    states.add(looping(floater.passenger, motion::cheer(26).wait(30 + variant * 7))).at(landing).on(3).untouchable();
    return states.stopAt(1);
}

Game makeGame(Level& level)
{
    const auto outing = level.cycle(outings);
    const Backdrop place = outing.place;
    const int count = level.ramp(3, 7);
    const auto names = level.random.shuffled(passengersFrom(theme(outing.passengers), count));
    checkOwnScene(place, names);
    const auto shape = level.cycle(shapes);
    const bool zigzags = count > mostInOneRow;
    const double width = zigzags ? 215.0 - 9 * count : 300.0 - 28 * count;
    const double step = std::min(310.0, (880 - width) / (count - 1));
    const auto places = row(count, {0, floatingLine}, step);
    const double seatWidth = wagonsLength / count;
    const auto seats = row(count, {coupling + wagonsLength / 2, deck}, seatWidth);

    Game game{
        .className = "Ballon_Pop_Act",
        .instruction = hasBubbles(place) ? "pop_the_bubbles" : "pop_the_balloons",
        .backdrop = place,
        .sounds = {.right = fmt::format("CommonSounds/Popping/{}.mp3", hasBubbles(place) ? "bubble" : "balloon")},
        .cast = names,
    };
    Scene scene;
    scene.add("bg", fill(rect(Rect::around({0, -floatingLine}, {narrowestStage, stageHeight})), palette::clear))
        .at(0, floatingLine);
    auto colors = level.random.shuffled(std::vector(palette::rainbow.begin(), palette::rainbow.end()));
    std::vector<Color> worn;
    for (const auto& name : names)
        worn.push_back(takeColorFor(picture(name), colors));
    scene.add(waitingTrain(seats, worn, level.index)).untouchable();
    for (int index = 0; index < count; ++index) {
        Floater floater{
            .passenger = withRim(picture(names[index], std::min(190.0, seatWidth * 0.88)), 4),
            .middle = {0, zigzags ? (index % 2 ? zigzag : -zigzag) : -lift},
            .feet = seats[index] - places[index],
        };
        const auto color = worn[index];
        if (hasBubbles(place)) {
            floater.whole = bubbleWith(floater.passenger, color, width * 0.54);
            floater.bursting = droplets(color, width * 0.7, 10);
        } else {
            floater.whole = balloonWith(floater.passenger, shape, color, width);
            floater.bursting = shreds(color, width * 0.85, 14);
        }

        Clip balloon;
        balloon.add(statesOf(floater, index));
        scene.add(fmt::format("bub{}", index + 1), balloon).at(places[index]).touchTarget();
        if (index == 0) {
            scene.hand(places[index] + floater.middle + Point{10, 24});
            game.tile = floater.whole;
        }
    }
    game.setScene(scene);
    return game;
}

}

Recipe risingBalloons()
{
    return {"balloons", makeGame};
}

}
