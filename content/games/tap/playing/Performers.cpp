/*
 * Builds one level from a table of shows: performers wait in their places, and each acts when it
 * is tapped. makeGame picks the show, asks seatingOf for places and a size, and calls the maker
 * that belongs to the show's act. Each maker returns a still picture and a clip with one shared
 * timeline: it waits on frame 1, begins its act on frame 2 and ends on frame 40. The still picture
 * serves the hand, the tile and, for vehicles, the finale.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Pets.h"
#include "games/tap/Flight.h"
#include "games/tap/playing/Venues.h"
#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Musicians play, sleeping animals wake and call, and vehicles set off, each at a tap.

namespace content {

namespace {

using namespace sketch;

// The values index the makers and the instructions in makeGame, so all three must keep the same
// order.
enum class Act { Band, WakeUp, Drive };

// A band needs at least as many pets as performers, since both are read with the same index.
// Sleepers leave pets empty, and vehicles may have any number.
struct Show {
    Act act;
    Backdrop backdrop;
    Venue venue;
    // Each has a sound of its own name.
    Names performers;
    // Who plays each instrument, or who watches the vehicles.
    Names pets = {};
};

std::vector<Show> shows()
{
    using enum Act;
    using enum Backdrop;
    using enum Venue;
    return {
        {Band, Stage, Podiums, {"drum", "trumpet"}, {"bear", "elephant"}},
        {WakeUp, Farm, Stable, {"cow", "pig", "sheep"}},
        {Drive, Meadow, Road, {"car", "fire-engine", "tractor"}, {"rabbit", "pig", "dog"}},
        {Band, Playroom, Podiums, {"xylophone", "guitar", "bell"}, {"panda", "cat", "frog"}},
        {WakeUp, Bedroom, Nursery, {"dog", "cat", "mouse", "frog"}},
        {Band, Fair, Bandstand, {"piano", "violin", "flute", "banjo"}, {"hippo", "fox", "mouse", "pig"}},
        {Drive, Desert, Road, {"bus", "police-car", "racing-car", "truck"}, {"lion", "fox", "mouse"}},
        {WakeUp, Night, Tent, {"elephant", "monkey", "tiger", "lion", "bear"}},
        {Band, Stage, Podiums, {"accordion", "guitar", "drum", "trumpet", "xylophone"},
            {"koala", "lion", "monkey", "rabbit", "polar-bear"}},
    };
}

constexpr int actFrames = 40;
// Where a thing is left once it has played.
constexpr int parkedFrame = actFrames - 1;

Art note(Color color)
{
    return withRim(oval({-10, 20}, {30, 24}, color) + stroke("M2 18 V-26 q6 16 22 18", color, 7), 3);
}

// Marks that float up from the origin, one after another, for ever.
Clip rising(const std::vector<Art>& marks, double spread, int gap)
{
    Clip clip;
    int index = 0;
    for (const auto place : row(static_cast<int>(marks.size()), {}, spread)) {
        // A mark fades in over 4 frames, then drifts up and out over 16. Each starts `gap` frames
        // after the one before: a gap of 5 sets them off on frames 1, 6 and 11.
        const auto way = Motion({.alpha = 0}).to(4, {.at = {4, -16}}).to(16, {.at = {18, -76}, .alpha = 0}, Ease::In);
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
    const auto letter = [](double height) { return withRim(lettering("Z", height, palette::violet), 4); };
    return rising({letter(24), letter(32), letter(40)}, 26, 9);
}

// A timeline that is ready for its act, which begins on frame 2. All performers stand on the origin.
Clip waitingAs(Symbol look, const Art& art, const std::string& name)
{
    Clip clip;
    // The clear rectangle covers the whole box of the art, so a tap in a gap of the drawing counts
    // too.
    clip.add(fill(rect(padded(art).bounds()), palette::clear)).touchTarget();
    // The look is there on frame 1 only, where the clip halts. Whatever a maker adds for the act
    // must start on frame 2 or later, or it would show during the wait.
    clip.add(std::move(look)).on(1);
    return clip.label(2, "PS_" + name).lasts(actFrames).stopAt(1).stopAtEnd().solid();
}

Clip fidgeting(const Art& art, int variant)
{
    // The delay grows with the variant, 30, 37, 44 and so on, which keeps neighbours from hopping
    // in step.
    return looping(art, motion::bounce(10, 10).delayed(30 + variant * 7));
}

void addDance(Clip& clip, const Symbol& art)
{
    // The dance fills frames 2 to 38. From frame 39 a smaller, looping cheer takes over, so the
    // performer still moves once the timeline has stopped.
    clip.add(art).during(2, parkedFrame - 1).play(motion::cheer(50).then(motion::pulse(1.1, 12)));
    clip.add(looping(art, motion::cheer(16))).from(parkedFrame);
}

struct Performer {
    Art art;
    Clip clip;
};

Performer musician(const Show& show, int index, double side)
{
    const auto& name = show.performers[index];
    const auto animal = pet(show.pets[index]);
    // Pet and instrument are laid out in units of which 350 fill the given side, and one factor
    // shrinks both: a side of 320 gives about 0.91.
    const double scale = side / 350;
    const auto instrument = withRim(picture(name, 290), 7).fitted({290, 225}).standingOn({0, 10});
    const auto art = (animal.art() + instrument).scaled(scale);

    Clip waiting;
    waiting.add(animal.idle()).scaled(scale);
    waiting.add(fidgeting(instrument, index)).scaled(scale);
    Clip playing;
    playing.add(animal.idle(Mood::Happy)).scaled(scale);
    // The instrument must sway about its own middle, so it is centred first and then put back at
    // its old centre times the scale.
    playing.add(looping(instrument.centred(), motion::sway(9, 12)))
        .at(instrument.bounds().centre() * scale)
        .scaled(scale);

    auto clip = waitingAs(waiting, art, name);
    addDance(clip, playing);
    clip.add(notes(side / 2.2)).from(2).at(0, -art.height() * 1.05).untouchable();
    return {art, clip};
}

Performer sleeper(const Show& show, int variant, double side)
{
    const auto& name = show.performers[variant];
    const auto animal = pet(name);
    const double scale = side / 385;
    const auto color = palette::rainbow[(variant * 5 + 4) % palette::rainbow.size()];
    const auto post
        = box({158, -350, 30, 350}, palette::brown.lighter(0.15), 14) + disc({173, -356}, 24, palette::wood);
    const auto bed = (shape("M-170 -60 V-330 Q0 -470 170 -330 V-60 z", palette::wood) + mirrored(post)
        + box({-154, -310, 308, 160}, palette::white, 56))
                         .scaled(scale);
    const auto quilt = (fill(roundedPolygon({{-166, -170}, {166, -170}, {200, -22}, {-200, -22}}, 30), color)
        + shape("M-168 -186 Q0 -156 168 -186 L178 -136 Q0 -106 -178 -136 z", color.lighter(0.65))
        + repeated(plumpStar(24, palette::cream).moved({-105, -68}), 3, {105, 0}))
                           .scaled(scale);
    // The neck is brought to the origin first, so that the turn and the shrinking pivot there,
    // before the head moves to its pillow.
    const auto asleep
        = animal.face(Mood::Blinking).moved(-Pet::neck).turned(-10).scaled(0.86).moved({14, -142}).scaled(scale);
    const auto awake = withRim(animal.art(Mood::Happy).scaled(scale), 5);

    Clip sleeping;
    // The painting order tucks the animal in: bed, sleeper, then the quilt over it.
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

Performer vehicle(const Show& show, int variant, double side)
{
    const auto& name = show.performers[variant];
    const auto art = picture(name, side, Facing::Right).standingOn({});
    const auto puff = disc({}, 22, palette::white.withAlpha(0.8));
    auto clip = waitingAs(fidgeting(art, variant), art, name);
    // The slide starts on frame 9, after the squash, and takes 29 frames, so it ends on frame 38,
    // the last on which the vehicle is shown.
    clip.add(art)
        .during(2, parkedFrame - 1)
        .play(motion::squash(0.1, 8))
        .play(motion::slideBy({1400, 0}, parkedFrame - 10, Ease::In), 9);
    clip.add(burst(110, {puff, puff.scaled(0.6)}, 7, 20)).from(8).at(-side / 2, -30).untouchable();
    return {art, clip};
}

// They stand on the far side of the road, and hop whenever a vehicle has gone.
Clip spectators(const Names& species)
{
    constexpr double scale = 0.4;
    Clip clip;
    int index = 0;
    for (const auto place : row(static_cast<int>(species.size()), {-230, -6}, 140)) {
        const auto animal = pet(species[index]);
        clip.add(animal.idle()).on(1).at(place).scaled(scale);
        // The index goes up only in this last use, so both looks are of the same pet. The hops
        // start two frames apart, on frames 2, 4 and 6.
        clip.add(animal.art(Mood::Happy).scaled(scale)).from(2).at(place).play(motion::cheer(), 2 + 2 * index++);
    }
    return clip.stopAt(1);
}

Game makeGame(Level& level)
{
    constexpr std::array makers{musician, sleeper, vehicle};
    constexpr std::array instructions{"play_instruments", "wake_animals", "start_vehicles"};
    const auto show = level.cycle(shows());
    const auto act = static_cast<size_t>(show.act);
    const int count = static_cast<int>(show.performers.size());
    const auto seating = seatingOf(show.venue, count);

    Scene scene;
    scene.add(seating.scenery);
    // Added before the performers, so that the vehicles pass in front of the onlookers.
    if (show.act == Act::Drive)
        scene.add("_target", spectators(show.pets)).untouchable();
    Clip closing;
    std::vector<Art> tile;
    for (int index = 0; index < count; ++index) {
        // Places come furthest first, so performers added in this order overlap those behind them.
        const auto place = seating.places[index];
        const auto [art, clip] = makers.at(act)(show, index, seating.side);
        scene.add(fmt::format("obj{}", index + 1), clip).at(place);
        // The vehicles have driven off by now, so the finale brings them back from the left.
        // Musicians and animals are still in their places and need only the confetti.
        if (show.act == Act::Drive)
            closing.add(idling(art, index)).from(2).at(place).play(motion::slideIn({-1300, 0}, 22), 2);
        if (index == 0)
            scene.hand(place + art.bounds().at(0.5, 0.7));
        if (index < 2)
            tile.push_back(art);
    }
    closing.add(confetti(420)).from(2);
    scene.add("final", closing.stopAtEnd()).hidden().untouchable();

    Game game{
        .className = "TapToPlay_Act",
        .n = count,
        .instruction = instructions.at(act),
        .backdrop = show.backdrop,
        .sounds = {.right = stockSound("pop")},
        .tile = collage(tile),
        .cast = show.performers,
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
