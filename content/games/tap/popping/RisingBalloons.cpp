#include "games/Game.h"
#include "games/tap/popping/Balloons.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Themes.h"

#include <fmt/core.h>

// Each balloon carries a passenger, who drops to the ground when it is popped and stays there.

namespace content {

namespace {

using namespace popping;

constexpr std::array themes{"farm", "party", "sea", "savanna", "toys", "garden", "space", "fruit", "forest", "beach",
    "snow", "vehicles", "jungle", "fair", "bathroom", "pets", "sweets", "pond", "music", "birds"};
constexpr std::array shapes{
    BalloonShape::Pear, BalloonShape::Heart, BalloonShape::Round, BalloonShape::Bear, BalloonShape::Star};

/// The app lifts every balloon to this one height; a zigzag is drawn into the balloons themselves.
constexpr double floatingLine = -85;
constexpr double zigzag = 68;
constexpr int mostInOneRow = 4;
constexpr int burstFrames = 18;

struct Floater {
    Art passenger;
    Art whole;
    Clip bursting;
    /// From the point that the app lifts.
    Point middle;
    Point feet;
};

bool hasBubbles(Backdrop place)
{
    return place == Backdrop::Sea || place == Backdrop::Bathroom;
}

/// A balloon that has landed would look as if it were still to be popped.
Names passengersFrom(Theme const& setting, int count)
{
    auto names = setting.things;
    std::erase(names, "balloon");
    names.resize(count);
    return names;
}

Art balloonWith(Art const& passenger, BalloonShape shape, Color color, double width)
{
    auto const body = knottedBalloon(shape, color, width);
    auto const string = line(svgPath("M0 -4 q-13 18 0 34 t0 34"), palette::white, 4).moved({0, body.bounds().bottom()});
    return string + body + withRim(passenger.fitted(width * 0.52), 4).moved({0, -2});
}

/// Whole, bursting, and with the passenger landed.
Clip statesOf(Floater const& floater, int variant)
{
    auto const landing = floater.feet - Point{0, floater.passenger.height() / 2};
    auto const start = floater.middle - landing;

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
    states.add(shadowUnder(floater.passenger)).at(landing).on(3).untouchable();
    states.add(looping(floater.passenger, motion::cheer(26).wait(30 + variant * 7))).at(landing).on(3).untouchable();
    return states.stopAt(1);
}

Game makeGame(Level& level)
{
    auto const& setting = theme(level.cycle(themes));
    int const count = level.ramp(3, 8);
    auto const names = level.random.shuffled(passengersFrom(setting, count));
    auto const shape = level.cycle(shapes);
    bool const zigzags = count > mostInOneRow;
    double const width = zigzags ? 215.0 - 9 * count : 190;
    double const ground = setting.backdrop == Backdrop::Sea || setting.backdrop == Backdrop::Space ? 325 : 270;
    double const step = std::min(280.0, (930 - width) / (count - 1));
    auto const places = row(count, {0, floatingLine}, step);

    Game game{
        .className = "Ballon_Pop_Act",
        .instruction = hasBubbles(setting.backdrop) ? "pop_the_bubbles" : "pop_the_balloons",
        .backdrop = setting.backdrop,
        .sounds
        = {.right = fmt::format("CommonSounds/Popping/{}.mp3", hasBubbles(setting.backdrop) ? "bubble" : "balloon")},
        .cast = names,
    };
    Scene scene;
    scene.add("bg", fill(rect(Rect::around({0, -floatingLine}, {narrowestStage, stageHeight})), palette::clear))
        .at(0, floatingLine);
    for (int index = 0; index < count; ++index) {
        auto const color = palette::rainbow[(level.index + index * 5) % palette::rainbow.size()];
        // The last one lands at the back, clear of the Next button.
        bool const landsInFront = zigzags && (count - index) % 2 == 0;
        Floater floater{
            .passenger = picture(names[index], std::min(width * 0.9, step * 1.08)),
            .middle = {0, zigzags ? (index % 2 ? -zigzag : zigzag) : 0},
            .feet = {-places[index].x * 0.06, ground - floatingLine + (zigzags ? (landsInFront ? 22 : -38) : 0)},
        };
        if (hasBubbles(setting.backdrop)) {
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
