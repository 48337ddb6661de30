#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/tap/popping/Courses.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// Things swim, fly, hop and drive about until they are tapped.

namespace content {

namespace {

using namespace sketch;
using popping::Course;

/// What becomes of a thing that is tapped.
enum class Catch { Bubble, Net, Zoom, Cheer };

struct Chase {
    Backdrop backdrop;
    Course course;
    Catch style;
    /// A game with more travellers than names repeats them.
    Names names;
    /// The pet that watches from the corner, if any.
    std::string watcher;
    std::string decoy;
};

std::vector<Chase> chases()
{
    using enum Course;
    using enum Catch;
    using Place = Backdrop;
    return {
        {Place::Sea, Water, Bubble, {"tropical-fish", "fish", "pufferfish"}},
        {Place::Meadow, Road, Zoom, {"car", "bus", "taxi"}},
        {Place::Garden, Air, Net, {"butterfly"}, "cat"},
        {Place::Pond, Pond, Cheer, {"duck", "swan", "rubber-duck"}},
        {Place::Sky, Water, Zoom, {"small-airplane", "helicopter", "airplane"}},
        {Place::Farm, Ground, Cheer, {"pig", "rooster", "sheep", "rabbit"}},
        {Place::Space, Water, Zoom, {"rocket", "flying-saucer", "satellite", "comet"}},
        {Place::Meadow, Air, Net, {"bee", "ladybug", "butterfly"}, "bear"},
        {Place::Desert, Rails, Zoom, {"train"}},
        {Place::Sea, Water, Bubble, {"whale", "dolphin", "turtle", "octopus"}, "", "boot"},
        {Place::Beach, Ground, Cheer, {"crab", "turtle", "lobster"}},
        {Place::Forest, Air, Cheer, {"bird", "dove", "owl", "parrot"}, "fox", "maple-leaf"},
        {Place::Savanna, Road, Zoom, {"fire-engine", "police-car", "ambulance", "off-roader", "van"}},
        {Place::Night, Air, Net, {"star"}, "rabbit"},
        {Place::Snow, Ground, Cheer, {"penguin", "seal", "rabbit"}},
        {Place::Sea, Water, Bubble, {"jellyfish", "squid", "shrimp", "shark", "seal"}, "", "anchor"},
        {Place::Farm, Road, Zoom, {"tractor", "pickup", "truck", "moped", "lorry"}},
        {Place::Jungle, Air, Net, {"butterfly", "butterfly", "bee"}, "monkey", "leaves"},
        {Place::Pond, Pond, Zoom, {"sailboat", "speedboat", "toy-boat", "ship", "canoe"}},
        {Place::Savanna, Ground, Cheer, {"zebra", "elephant", "giraffe", "rhino", "leopard"}},
        {Place::Fair, Air, Zoom, {"kite", "hot-air-balloon", "balloon"}, "elephant"},
        {Place::Snow, Rails, Zoom, {"train", "train", "tram"}},
        {Place::Sea, Water, Bubble, {"fish", "tropical-fish"}, "", "boot"},
        {Place::Fair, Road, Zoom, {"racing-car"}},
    };
}

constexpr int catchFrames = 24;
constexpr Point watcherFeet{-392, 345};

/// It faces right. A name that comes again takes another colour, unless it would no longer look like itself.
Art travellerOf(Chase const& chase, int index, double side)
{
    static Names const manyColored{
        "butterfly", "fish", "tropical-fish", "train", "racing-car", "star", "balloon", "kite"};
    auto const& name = chase.names[index % chase.names.size()];
    auto art = picture(name, side, Facing::Right).fitted({side * 1.15, side});
    bool const isRepeat = std::ranges::find(chase.names, name) - chase.names.begin() != index;
    if (isRepeat && std::ranges::count(manyColored, name))
        art = withMainColor(art, palette::rainbow[(index * 5 + 1) % palette::rainbow.size()]);
    return art;
}

/// Its hoop is round the origin.
Art net(double radius)
{
    Art mesh;
    for (double offset = -80; offset <= 80; offset += 26)
        mesh += line(
            segment({offset, -100}, {offset, 100}).add(segment({-100, offset}, {100, offset})), palette::white, 3);
    auto const art = stroke("M62 62 L150 150", palette::wood, 17) + disc({}, 86, palette::white.withAlpha(0.25))
        + clipped(mesh.turned(45), circle(86)) + line(circle(86), palette::coral, 12);
    return art.scaled(radius / 86);
}

/// How it idles on its way.
Clip travelling(Art const& art, Course course, std::string const& name)
{
    auto const touchable = padded(art, 120);
    if (name == "butterfly")
        return looping(touchable, Motion().to(4, {.scaleX = 0.8}).to(4, {}));
    if (course == Course::Pond)
        return still(
            line(ellipse(art.bounds().at(0.5, 0.92), {art.width() * 1.1, 26}), palette::white.withAlpha(0.6), 5)
            + touchable);
    return still(course == Course::Ground ? shadowUnder(art) + touchable : touchable);
}

void addCatch(Clip& clip, Art const& art, Catch style)
{
    constexpr int start = 2;
    double const radius = std::max(art.width(), art.height()) * 0.66;
    auto const carriedOff
        = Motion().wait(4).then(motion::wiggle(10, 7)).to(10, {.at = {0, -230}, .alpha = 0}, Ease::In);
    auto const add = [&](Symbol symbol, Motion const& way) {
        clip.add(std::move(symbol)).during(start, catchFrames - 1).play(way, start).untouchable();
    };

    Clip caught;
    caught.add(art);
    switch (style) {
    case Catch::Bubble:
        caught.add(playingOnce(soapBubble(radius).faded(0.7), motion::popIn(5)));
        add(caught, carriedOff);
        break;
    case Catch::Net:
        caught.add(playingOnce(net(radius), Motion({.at = {90, -90}, .turn = -40}).to(4, {}, Ease::Out)));
        add(caught, carriedOff);
        break;
    case Catch::Zoom:
        add(caught,
            motion::bounce(36, 8).to(3, {.at = {-24, 0}, .turn = -6}).to(10, {.at = {420, 0}, .alpha = 0}, Ease::In));
        break;
    case Catch::Cheer:
        add(caught, motion::cheer(60).lasting(16).to(6, {.scale = 0.1, .alpha = 0}, Ease::In));
        break;
    }
    add(starBurst(radius * 1.4), Motion());
}

Clip onItsWay(std::string const& name, Clip tapClip, Motion const& lap)
{
    Clip path;
    path.add(name, tapClip.stopAt(1)).play(lap);
    return path;
}

/// It sinks or blows slowly across, and only shakes when it is tapped.
Clip decoyOf(std::string const& name, int index)
{
    Clip tapClip;
    tapClip.add(padded(picture(name, 110))).play(motion::shake());
    Point const from{index ? 360 : -330, index ? 40 : -170};
    Point const to{index ? 60 : -120, index ? 190 : 60};
    return onItsWay("_TAP", tapClip.solid(), Motion({.at = from}).to(150, {.at = to}).to(150, {.at = from}));
}

Clip watcherOf(std::string const& species)
{
    constexpr int cheerFrames = 26;
    Clip clip;
    clip.add(pet(species).idle()).on(1);
    clip.add(pet(species).joyful()).during(2, cheerFrames);
    return clip.stopAt(1);
}

/// Everybody comes back for a bow.
Clip finaleOf(std::vector<Art> const& travellers, Course course)
{
    int const count = static_cast<int>(travellers.size());
    bool const isAloft = course == Course::Water || course == Course::Air;
    double const step = std::min(220.0, 900.0 / count);
    auto const places = row(count, {0, isAloft ? -20 : 180}, step);
    Clip clip;
    for (int index = 0; index < count; ++index) {
        auto const art = travellers[index].fitted(step * 0.86);
        clip.add(cheering(art, index * 2)).at(places[index]).play(motion::popIn(), 1 + index);
    }
    clip.add(twinkling({step * count * 0.9, 260}, 9)).at(0, places.front().y);
    return clip.stopAtEnd();
}

std::string soundOf(Chase const& chase)
{
    if (chase.style == Catch::Bubble)
        return "CommonSounds/Popping/bubble.mp3";
    if (chase.course == Course::Road)
        return "CommonSounds/Stock/horn.mp3";
    return chase.course == Course::Rails ? "CommonSounds/Stock/train_whistle.mp3" : "CommonSounds/Popping/net.mp3";
}

Game makeGame(Level& level)
{
    auto const chase = level.cycle(chases());
    int const count = level.ramp(3, 6);
    double const side = level.ramp(180, 140);
    bool const isOnTrack = chase.course == Course::Road || chase.course == Course::Rails;
    int const framesPerLap = 4 * level.ramp(110, 85);

    Scene scene;
    if (isOnTrack)
        scene.add(trackOf(chase.course));
    if (!chase.watcher.empty())
        scene.add("_target", watcherOf(chase.watcher)).at(watcherFeet).scaled(0.42).untouchable();
    if (chase.style == Catch::Net)
        scene.add("src", looping(net(56).flipped(), motion::bob(4))).at(watcherFeet + Point{140, -136}).untouchable();
    for (int index = 0; !chase.decoy.empty() && index < 2; ++index)
        scene.add("objwrong", decoyOf(chase.decoy, index));

    std::vector<Art> travellers;
    for (int index = 0; index < count; ++index) {
        auto const& art = travellers.emplace_back(travellerOf(chase, index, side));
        Clip tapClip;
        tapClip.add(travelling(art, chase.course, chase.names[index % chase.names.size()])).on(1).touchTarget();
        addCatch(tapClip, art, chase.style);
        auto const lap = lapOf(chase.course, index, count, framesPerLap + (isOnTrack ? 0 : index % 3 * 28));
        auto const name = fmt::format("obj{}", index + 1);
        scene.add(name + "_INNER", onItsWay(name + "_TAP", tapClip.lasts(catchFrames), lap));
    }
    scene.add("final", finaleOf(travellers, chase.course)).hidden().untouchable();

    auto const trail = stroke("M-150 -10 h44 M-170 22 h60 M-144 54 h36", palette::sky, 10);
    Game game{
        .className = "TapMovingObjects_Act",
        .n = count,
        .instruction = chase.decoy.empty() ? "catch_them" : "catch_the_animals",
        .backdrop = chase.backdrop,
        .sounds = {.right = soundOf(chase)},
        .tile = travellers[1].fitted(110).moved({-110, -90}) + trail + withRim(travellers[0].fitted(180), 5),
        .cast = chase.names,
    };
    game.setScene(scene);
    return game;
}

}

Recipe catchMe()
{
    return {"catchme", makeGame};
}

}
