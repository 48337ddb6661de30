#include "games/Game.h"
#include "games/StockSound.h"
#include "games/tap/Flight.h"
#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Instruments play, sleeping animals wake and call, and vehicles set off, each at a tap.

namespace content {

namespace {

using namespace sketch;

enum class Act { Band, WakeUp, Drive };

struct Show {
    Act act;
    Backdrop backdrop;
    /// Each has a sound of its own name.
    Names performers;
    Names decoys;
};

std::vector<Show> shows()
{
    using enum Act;
    using enum Backdrop;
    return {
        {Band, Stage, {"drum", "trumpet"}, {}},
        {WakeUp, Farm, {"cow", "pig", "sheep"}, {}},
        {Drive, Town, {"car", "fire-engine", "tractor"}, {}},
        {Band, Playroom, {"xylophone", "guitar", "bell"}, {}},
        {WakeUp, Garden, {"dog", "cat", "duck", "rooster"}, {}},
        {Band, Fair, {"piano", "violin", "flute", "banjo"}, {"boot"}},
        {Drive, Town, {"bus", "police-car", "racing-car", "truck"}, {}},
        {WakeUp, Jungle, {"elephant", "monkey", "tiger", "parrot", "snake"}, {}},
        {Band, Stage, {"accordion", "guitar", "drum", "trumpet", "xylophone"}, {"banana", "socks"}},
    };
}

constexpr int actFrames = 40;
/// Where a thing is left once it has played.
constexpr int parkedFrame = actFrames - 1;

Art note(Color color)
{
    return withRim(oval({-10, 20}, {30, 24}, color) + stroke("M2 18 V-26 q6 16 22 18", color, 7), 3);
}

/// Marks that float up from the origin, one after another, for ever.
Clip rising(std::vector<Art> const& marks, double spread, int gap)
{
    Clip clip;
    int index = 0;
    for (auto const place : row(static_cast<int>(marks.size()), {}, spread)) {
        auto const way = Motion({.alpha = 0}).to(4, {.at = {4, -16}}).to(16, {.at = {18, -76}, .alpha = 0}, Ease::In);
        clip.add(marks[index]).at(place).play(way, 1 + index * gap);
        ++index;
    }
    return clip;
}

Clip notes(double spread)
{
    return rising({note(palette::coral), note(palette::sky), note(palette::orange)}, spread, 5);
}

Clip snores()
{
    auto const letter = [](double height) { return withRim(lettering("Z", height, palette::violet), 4); };
    return rising({letter(24), letter(32), letter(40)}, 26, 9);
}

/// All stand on the origin.
Clip performer(Act act, Art const& art, std::string const& name)
{
    Point const top{0, -art.height()};
    Clip clip;
    clip.add(fill(rect(padded(art).bounds()), palette::clear)).touchTarget();
    if (act == Act::WakeUp) {
        clip.add(tinted(art, rgb(0x8f86c9), 0.4).scaled(1.03, 0.88)).on(1);
        clip.add(snores()).on(1).at(top * 0.85).untouchable();
    } else {
        clip.add(looping(art, motion::bounce(8, 10).delayed(24 + static_cast<int>(name.size()) * 3))).on(1);
    }

    auto& acting = clip.add(withRim(art, 6)).during(2, parkedFrame - 1);
    if (act == Act::Drive) {
        auto const puff = disc({}, 22, palette::white.withAlpha(0.8));
        acting.play(motion::squash(0.1, 8)).play(motion::slideBy({1400, 0}, parkedFrame - 10, Ease::In), 9);
        clip.add(burst(110, {puff, puff.scaled(0.6)}, 7, 20)).from(8).at(-art.width() / 2, -30).untouchable();
    } else {
        acting.play(motion::cheer(50).then(motion::pulse(1.2, 12)));
        clip.add(act == Act::Band ? notes(art.width() / 2.6) : starBurst(art.width() * 0.8, 20))
            .from(2)
            .at(act == Act::Band ? top : top / 2)
            .untouchable();
        clip.add(looping(withRim(art, 6), motion::cheer(16))).from(parkedFrame);
    }
    return clip.label(2, "PS_" + name).lasts(actFrames).stopAt(1).stopAtEnd().solid();
}

Art standFor(Act act, double width, Color color)
{
    if (act == Act::Drive)
        return {};
    if (act == Act::WakeUp)
        return groundShadow(width);
    Size const top{width * 1.06, width * 0.24};
    return oval({0, 26}, top, color.darker(0.1)) + box({-top.width / 2, 0, top.width, 26}, color.darker(0.1))
        + oval({}, top, color.lighter(0.45));
}

/// The middles of the feet, the back row first.
std::vector<Point> placesFor(Act act, int count)
{
    if (act == Act::Drive && count > 3)
        return {{-130, 165}, {330, 165}, {-340, 305}, {130, 305}};
    if (count <= 4)
        return row(count, {0, act == Act::Drive ? 225 : 190}, std::min(400, 930 / count));
    double const step = 920.0 / (count - count / 2);
    auto places = row(count - count / 2, {0, 95}, step);
    for (auto const place : row(count / 2, {0, 300}, step))
        places.push_back(place);
    return places;
}

Game makeGame(Level& level)
{
    constexpr std::array sideByCount{0, 0, 310, 260, 205, 195, 170, 170};
    auto const show = level.cycle(shows());
    auto names = show.performers;
    int const playing = static_cast<int>(names.size());
    names.insert(names.end(), show.decoys.begin(), show.decoys.end());
    int const count = static_cast<int>(names.size());
    double const side = sideByCount.at(count);
    auto const places = placesFor(show.act, count);
    auto const order = level.random.derangement(count);

    Scene scene;
    Clip closing;
    std::vector<Art> tile;
    for (int place = 0; place < count; ++place) {
        int const index = order[place];
        auto const art
            = picture(names[index], side, show.act == Act::Drive || places[place].x < 0 ? Facing::Right : Facing::Left)
                  .standingOn({});
        scene.add(standFor(show.act, side, palette::rainbow[(place * 2 + place / 3 + level.index) % 6]))
            .at(places[place]);
        if (index >= playing) {
            scene.add(fmt::format("objwrong{}", index), padded(art.scaled(0.8))).at(places[place]).touchTarget();
            continue;
        }
        scene.add(fmt::format("obj{}", index + 1), performer(show.act, art, names[index])).at(places[place]);
        if (show.act == Act::Drive)
            closing.add(idling(art, place)).from(2).at(places[place]).play(motion::slideIn({-1300, 0}, 22), 2);
        if (index == 0)
            scene.hand(places[place] - Point{0, art.height() / 2});
        if (index < 3)
            tile.push_back(art);
    }
    closing.add(confetti(420)).from(2);
    scene.add("final", closing.stopAtEnd()).hidden().untouchable();

    constexpr std::array instructions{"play_instruments", "wake_animals", "start_vehicles"};
    Game game{
        .className = "TapToPlay_Act",
        .n = playing,
        .instruction = instructions.at(static_cast<size_t>(show.act)),
        .backdrop = show.backdrop,
        .sounds = {.right = stockSound("pop")},
        .tile = collage(tile),
        .cast = names,
    };
    game.setScene(scene);
    return game;
}

}

Recipe performers()
{
    return {"performers", makeGame};
}

}
