#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Pets.h"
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
        {Drive, Meadow, {"car", "fire-engine", "tractor"}, {}},
        {Band, Playroom, {"xylophone", "guitar", "bell"}, {}},
        {WakeUp, Bedroom, {"dog", "cat", "mouse", "frog"}, {}},
        {Band, Fair, {"piano", "violin", "flute", "banjo"}, {"boot"}},
        {Drive, Desert, {"bus", "police-car", "racing-car", "truck"}, {}},
        {WakeUp, Night, {"elephant", "monkey", "tiger", "lion", "bear"}, {}},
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

/// A timeline that is ready for its act, which begins on frame 2. All performers stand on the origin.
Clip waitingAs(Symbol look, Art const& art, std::string const& name)
{
    Clip clip;
    clip.add(fill(rect(padded(art).bounds()), palette::clear)).touchTarget();
    clip.add(std::move(look)).on(1);
    return clip.label(2, "PS_" + name).lasts(actFrames).stopAt(1).stopAtEnd().solid();
}

Clip fidgeting(Art const& art, int variant)
{
    return looping(art, motion::bounce(10, 10).delayed(30 + variant * 7));
}

void addDance(Clip& clip, Art const& art)
{
    clip.add(art).during(2, parkedFrame - 1).play(motion::cheer(50).then(motion::pulse(1.2, 12)));
    clip.add(looping(art, motion::cheer(16))).from(parkedFrame);
}

struct Performer {
    Art art;
    Clip clip;
};

Performer instrument(std::string const& name, double side, int variant)
{
    auto const art = picture(name, side).standingOn({});
    auto clip = waitingAs(fidgeting(art, variant), art, name);
    addDance(clip, withRim(art, 6));
    clip.add(notes(side / 2.6)).from(2).at(0, -art.height()).untouchable();
    return {art, clip};
}

Performer sleeper(std::string const& name, double side, int variant)
{
    auto const animal = pet(name);
    double const scale = side / 385;
    auto const color = palette::rainbow[(variant * 5 + 4) % palette::rainbow.size()];
    auto const post
        = box({158, -350, 30, 350}, palette::brown.lighter(0.15), 14) + disc({173, -356}, 24, palette::wood);
    auto const bed = (shape("M-170 -60 V-330 Q0 -470 170 -330 V-60 z", palette::wood) + mirrored(post)
        + box({-154, -310, 308, 160}, palette::white, 56))
                         .scaled(scale);
    auto const quilt = (fill(roundedPolygon({{-166, -170}, {166, -170}, {200, -22}, {-200, -22}}, 30), color)
        + shape("M-168 -186 Q0 -156 168 -186 L178 -136 Q0 -106 -178 -136 z", color.lighter(0.65))
        + repeated(plumpStar(24, palette::cream).moved({-105, -68}), 3, {105, 0}))
                           .scaled(scale);
    auto const asleep
        = animal.face(Mood::Blinking).moved(-Pet::neck).turned(-10).scaled(0.86).moved({14, -142}).scaled(scale);
    auto const awake = withRim(animal.art(Mood::Happy).scaled(scale), 5);

    Clip sleeping;
    sleeping.add(bed);
    sleeping.add(idling(asleep, variant));
    sleeping.add(quilt);
    sleeping.add(snores()).at(Point{90, -390} * scale).untouchable();
    auto clip = waitingAs(sleeping, bed, name);
    clip.add(bed + quilt).from(2);
    addDance(clip, awake.moved({0, 14}));
    clip.add(starBurst(side * 0.8, 20)).from(2).at(awake.bounds().centre()).untouchable();
    return {bed + asleep + quilt, clip};
}

Performer vehicle(std::string const& name, double side, int variant)
{
    auto const art = picture(name, side, Facing::Right).standingOn({});
    auto const puff = disc({}, 22, palette::white.withAlpha(0.8));
    auto clip = waitingAs(fidgeting(art, variant), art, name);
    clip.add(art)
        .during(2, parkedFrame - 1)
        .play(motion::squash(0.1, 8))
        .play(motion::slideBy({1400, 0}, parkedFrame - 10, Ease::In), 9);
    clip.add(burst(110, {puff, puff.scaled(0.6)}, 7, 20)).from(8).at(-side / 2, -30).untouchable();
    return {art, clip};
}

Art podium(double width, Color color)
{
    Size const top{width * 1.06, width * 0.24};
    return oval({0, 26}, top, color.darker(0.1)) + box({-top.width / 2, 0, top.width, 26}, color.darker(0.1))
        + oval({}, top, color.lighter(0.45));
}

constexpr Rect road{-widestStage / 2, 0, widestStage, 340};

/// Each vehicle has a lane of its own, so that none drives through another.
Art roadOf(int lanes)
{
    auto art = box(road, palette::cream) + box({road.x, road.y + 8, road.width, road.height - 16}, rgb(0xb9b6c9));
    for (int lane = 1; lane < lanes; ++lane) {
        double const down = 1.0 * lane / lanes;
        art += line(
            dashed(segment(road.at(0.01, down), road.at(0.99, down)), 50, 46), palette::white.withAlpha(0.7), 6);
    }
    return art;
}

/// The middles of the feet, the furthest first.
std::vector<Point> placesFor(Act act, int count)
{
    std::vector<Point> places;
    if (act == Act::Drive) {
        for (auto const place : row(count, {}, -930.0 / count))
            places.push_back({place.x, road.at(0, (places.size() + 0.7) / count).y});
        return places;
    }
    if (count <= 4)
        return row(count, {0, 200}, std::min(400, 930 / count));
    double const step = 920.0 / (count - count / 2);
    places = row(count - count / 2, {0, 90}, step);
    for (auto const place : row(count / 2, {0, 305}, step))
        places.push_back(place);
    return places;
}

Game makeGame(Level& level)
{
    constexpr std::array sideByCount{0, 0, 310, 260, 205, 180, 165, 165};
    constexpr std::array makers{instrument, sleeper, vehicle};
    constexpr std::array instructions{"play_instruments", "wake_animals", "start_vehicles"};
    auto const show = level.cycle(shows());
    auto const act = static_cast<size_t>(show.act);
    auto names = show.performers;
    int const playing = static_cast<int>(names.size());
    names.insert(names.end(), show.decoys.begin(), show.decoys.end());
    int const count = static_cast<int>(names.size());
    double const side = sideByCount.at(count);
    auto const order = level.random.derangement(count);

    Scene scene;
    if (show.act == Act::Drive)
        scene.add(roadOf(count));
    Clip closing;
    std::vector<Art> tile;
    for (int turn = 0; auto const place : placesFor(show.act, count)) {
        int const index = order[turn++];
        auto const color = palette::rainbow[(turn * 5 + level.index) % palette::rainbow.size()];
        if (show.act != Act::Drive)
            scene.add(show.act == Act::Band ? podium(side, color) : groundShadow(side)).at(place);
        if (index >= playing) {
            auto const decoy = picture(names[index], side * 0.8).standingOn({});
            scene.add(fmt::format("objwrong{}", index), padded(decoy)).at(place).touchTarget();
            continue;
        }
        auto const [art, clip] = makers.at(act)(names[index], side, index);
        scene.add(fmt::format("obj{}", index + 1), clip).at(place);
        if (show.act == Act::Drive)
            closing.add(idling(art, index)).from(2).at(place).play(motion::slideIn({-1300, 0}, 22), 2);
        if (index == 0)
            scene.hand(place + art.bounds().centre());
        if (index < 3)
            tile.push_back(art);
    }
    closing.add(confetti(420)).from(2);
    scene.add("final", closing.stopAtEnd()).hidden().untouchable();

    Game game{
        .className = "TapToPlay_Act",
        .n = playing,
        .instruction = instructions.at(act),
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
