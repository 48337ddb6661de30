/*
 * Builds a level in which things travel along a course until they are tapped. makeGame picks a
 * chase from the table and gives each traveller a lap and a tap clip: frame 1 is the travelling
 * look, and the catch plays from frame 2. The lap moves the tap clip from outside, in a wrapper,
 * so a thing is caught wherever it happens to be. The watchers share one clip, and a hidden finale
 * shows all travellers again where their laps begin.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Onlooker.h"
#include "games/tap/Flight.h"
#include "games/tap/Visitor.h"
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

// What becomes of a thing that is tapped.
enum class Catch { Bubble, Net, Zoom, Cheer };

// The course settles the laps, the scenery and the watchers, and the style settles the catch. The
// two combine freely: things in the air may be netted, cheer or zoom off.
struct Chase {
    Backdrop backdrop;
    Course course;
    Catch style;
    // A game with more travellers than names repeats them.
    Names names;
    // The pets that watch: from a stand if the course is on the ground, and else from the corner. Only a child in the
    // right gear can watch the lanes, so those name a role.
    Names watchers;
    // Empty means none. The rows that set one use Air or Lanes, the courses that decoyOf has spots
    // for.
    std::string decoy;
};

struct Traveller {
    Art art;
    Motion lap;
};

std::vector<Chase> chases()
{
    using enum Course;
    using enum Catch;
    using Place = Backdrop;
    return {
        {Place::Sea, Lanes, Bubble, {"tropical-fish", "fish", "pufferfish"}, {"diver"}},
        {Place::Meadow, Road, Zoom, {"car", "bus", "taxi"}, {"pig", "puppy", "panda"}},
        {Place::Garden, Air, Net, {"butterfly"}, {"cat"}},
        {Place::Pond, Pond, Cheer, {"duck", "swan", "rubber-duck"}, {"frog", "rabbit"}},
        {Place::Sky, Lanes, Zoom, {"small-airplane", "helicopter", "airplane"}, {"pilot"}},
        {Place::Farm, Trail, Cheer, {"pig", "rooster", "sheep", "rabbit"}, {"cow", "dog"}},
        {Place::Space, Lanes, Zoom, {"rocket", "flying-saucer", "planet", "satellite"}, {"astronaut"}},
        {Place::Meadow, Air, Net, {"bee", "ladybug", "butterfly", "beetle"}, {"bear"}},
        {Place::Desert, Rails, Zoom, {"train"}, {"fox", "mouse", "lion"}},
        {Place::Sea, Lanes, Bubble, {"whale", "dolphin", "turtle", "octopus"}, {"diver"}, "boot"},
        {Place::Beach, Trail, Cheer, {"crab", "turtle", "flamingo", "seal"}, {"hippo", "koala"}},
        {Place::Forest, Air, Cheer, {"bird", "dove", "owl", "parrot"}, {"fox"}, "maple-leaf"},
        {Place::BuildingSite, Road, Zoom, {"fire-engine", "police-car", "ambulance", "off-roader", "van"},
            {"bear", "cat", "elephant"}},
        {Place::Night, Air, Net, {"star"}, {"rabbit"}},
        {Place::Snow, Trail, Cheer, {"penguin", "deer", "seal", "mammoth", "rabbit"}, {"polar-bear", "fox", "puppy"}},
        {Place::Sea, Lanes, Bubble, {"jellyfish", "squid", "shrimp", "shark", "seal"}, {"diver"}, "anchor"},
        {Place::Farm, Road, Zoom, {"tractor", "pickup", "truck", "moped", "lorry"}, {"sheep", "cow", "pig"}},
        {Place::Jungle, Air, Net, {"butterfly", "butterfly", "bee"}, {"monkey"}, "leaves"},
        {Place::Pond, Pond, Zoom, {"sailboat", "speedboat", "toy-boat", "ship", "canoe", "rubber-duck"},
            {"bear", "mouse", "frog"}},
        {Place::Savanna, Trail, Cheer, {"zebra", "elephant", "giraffe", "rhino", "leopard", "hippo"},
            {"lion", "monkey"}},
        {Place::Fair, Air, Zoom, {"kite", "hot-air-balloon", "balloon"}, {"elephant"}},
        {Place::Snow, Rails, Zoom, {"train", "train", "tram"}, {"rabbit", "polar-bear", "dog"}},
        {Place::Sea, Lanes, Bubble, {"fish", "pufferfish"}, {"diver"}, "boot"},
        {Place::Fair, Road, Zoom, {"racing-car"}, {"tiger", "monkey", "koala", "panda"}},
    };
}

// None is red or orange, as the pictures themselves mostly are.
constexpr std::array repeatColors{palette::violet, palette::sky, palette::leaf, palette::pink, palette::sun};
constexpr std::array standColors{palette::violet, palette::coral, palette::orange, palette::pink, palette::leaf};
constexpr int catchFrames = 24;
// Shared by a lone watcher and the net beside it in makeGame.
constexpr Point watcherFeet{-374, 345};

// Facing right, and level.
Art headingRight(const std::string& name)
{
    // These pictures point up and to the right, so a turn of 45 degrees levels them.
    static const Names drawnClimbing{"rocket", "airplane", "small-airplane"};
    return picture(name, pictureSide, Facing::Right).turned(std::ranges::count(drawnClimbing, name) ? 45 : 0);
}

// A name that comes again takes another colour, unless it would no longer look like itself.
Art travellerOf(const Chase& chase, int index, double height)
{
    static const Names manyColored{"butterfly", "fish", "pufferfish", "train", "racing-car", "star", "balloon", "kite"};
    const auto& name = chase.names[index % chase.names.size()];
    auto art = fittedFor(chase.course, headingRight(name), height);
    // A name is a repeat if its first position is not this index, which also covers names listed
    // twice: in butterfly, butterfly, bee, index 1 finds position 0 and turns violet. Index 0 is
    // never a repeat, so index - 1 below cannot fall under zero.
    const bool isRepeat = std::ranges::find(chase.names, name) - chase.names.begin() != index;
    if (isRepeat && std::ranges::count(manyColored, name))
        art = withMainColor(art, repeatColors[(index - 1) % repeatColors.size()]);
    // Much that swims or flies is as blue as what is behind it.
    return isAloft(chase.course) ? withRim(art, 4) : art;
}

// Its hoop is round the origin.
Art net(double radius)
{
    Art mesh;
    for (double offset = -80; offset <= 80; offset += 26)
        mesh += line(
            segment({offset, -100}, {offset, 100}).add(segment({-100, offset}, {100, offset})), palette::white, 3);
    // The mesh lines run to 100, past the hoop's 86, and the clipping trims them to it once they
    // are turned.
    const auto art = stroke("M62 62 L150 150", palette::wood, 17) + disc({}, 86, palette::white.withAlpha(0.25))
        + clipped(mesh.turned(45), circle(86)) + line(circle(86), palette::coral, 12);
    return art.scaled(radius / 86);
}

// How it idles on its way.
Clip travelling(const Art& art, Course course, const std::string& name, int variant)
{
    // Larger than the picture, as a slow finger must still be on it when it lifts.
    const auto pad = box(art.bounds().grown(18), palette::clear);
    Clip clip;
    clip.add(padded(pad, 130));
    if (course == Course::Trail)
        clip.add(shadowUnder(art));
    if (course == Course::Pond)
        clip.add(line(ellipse(art.bounds().at(0.5, 0.92), {art.width() * 1.1, 26}), palette::white.withAlpha(0.6), 5));

    // The butterfly is tested first, because it flaps by narrowing on whichever course it is. The
    // variant makes each cycle a little longer, so neighbours fall out of step. Other things aloft
    // have no motion besides their lap.
    auto& body = clip.add(art);
    if (name == "butterfly")
        body.play(Motion().to(5, {.scaleX = 0.8}).to(5, {}));
    else if (course == Course::Trail)
        body.play(motion::bounce(16, 12 + variant).wait(2));
    else if (!isAloft(course))
        body.play(course == Course::Pond ? motion::bob(4, 36 + variant * 3) : motion::bob(2, 10 + variant));
    return clip.solid();
}

void addCatch(Clip& clip, const Art& art, Catch style)
{
    constexpr int start = 2;
    // About two thirds of the longer side, so that a bubble or net reaches past both ends: 170 by
    // 120 gives about 112.
    const double radius = std::max(art.width(), art.height()) * 0.66;
    const auto middle = art.bounds().centre();
    const auto carriedOff
        = Motion().wait(1).then(motion::wiggle(10, 7)).to(10, {.at = {0, -230}, .alpha = 0}, Ease::In);
    // What is added sits at the middle of the art, and `caught` is centred to match, so turning
    // and scaling pivot there. It is gone one frame before catchFrames, and takes no touches
    // itself.
    const auto add = [&](Symbol symbol, const Motion& way) {
        clip.add(std::move(symbol)).during(start, catchFrames - 1).at(middle).play(way, start).untouchable();
    };

    Clip caught;
    caught.add(art.centred());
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
    // The stars come last, over the caught thing, whatever the style.
    add(starBurst(radius * 1.4), Motion());
}

Clip onItsWay(const std::string& name, Clip tapClip, const Motion& lap)
{
    Clip path;
    // The tap clip halts on frame 1 while the wrapper's own timeline runs on, so the lap continues
    // as the thing waits for a tap.
    path.add(name, tapClip.stopAt(1)).play(lap);
    return path;
}

// It drifts along the seabed or in the middle of the ring, out of everybody's way, and only shakes when it is tapped.
Clip decoyOf(const Chase& chase, int side)
{
    Clip tapClip;
    tapClip.add(padded(picture(chase.decoy, 100).turned(side * 14))).play(motion::shake());
    const auto middle = chase.course == Course::Air ? popping::airCentre + Point{side * 90, 0} : Point{side * 190, 300};
    // It takes 70 frames out and 70 back to the first pose, so the loop has no jump. With side 1
    // on the seabed it drifts from (160, 300) to (220, 292).
    const auto drift = Motion({.at = middle - Point{30, 0}}).to(70, {.at = middle + Point{30, -8}});
    return onItsWay("_TAP", tapClip.solid(), Motion(drift).to(70, drift.keys().front().pose));
}

std::vector<Onlooker> watchersOf(const Chase& chase, int variant)
{
    constexpr double scale = 0.42;
    // Lanes and Air use the first name alone, and the lanes pass it on as a visitor's role, not as
    // a pet. The other courses seat every watcher.
    if (chase.course == Course::Lanes)
        return {visitor(variant, chase.watchers.front(), scale).at(watcherFeet)};
    if (chase.course == Course::Air)
        return {Onlooker::ofPet(chase.watchers.front(), scale).at(watcherFeet)};
    std::vector<Onlooker> all;
    // The number seated so far is the index of the next name.
    for (const auto seat : popping::seatsOnStand(static_cast<int>(chase.watchers.size())))
        all.push_back(Onlooker::ofPet(chase.watchers[all.size()], 0.34).at(seat));
    return all;
}

// They cheer at every catch.
Clip audienceOf(const std::vector<Onlooker>& watchers)
{
    constexpr int cheerFrames = 26;
    Clip clip;
    for (const auto& watcher : watchers)
        watcher.addTo(clip, 2);
    return clip.lasts(cheerFrames).stopAt(1);
}

// Everybody comes back for a bow, to where they set out.
Clip finaleOf(const std::vector<Traveller>& travellers)
{
    Clip clip;
    int delay = 0;
    for (const auto& [art, lap] : travellers) {
        // Only the place is taken from the first pose, so a traveller whose lap starts mirrored,
        // with a negative scaleX, is flipped here to face the way it set out.
        const auto start = lap.keys().front().pose;
        clip.add(cheering(start.scaleX < 0 ? art.flipped() : art))
            .at(start.at)
            .from(2 + delay)
            .play(motion::popIn(), 2 + delay);
        ++delay;
    }
    clip.add(confetti(460)).from(2);
    clip.add(twinkling({800, 440}, 11)).from(2);
    return clip.stopAtEnd();
}

std::string soundOf(const Chase& chase)
{
    // The order of the tests matters: a bubble wins over any course, and then road and rails have
    // sounds of their own. The net's sound serves all the rest, even a rocket that zooms along the
    // lanes.
    if (chase.style == Catch::Bubble)
        return "CommonSounds/Popping/bubble.mp3";
    if (chase.course == Course::Road)
        return stockSound("horn");
    return chase.course == Course::Rails ? stockSound("train_whistle") : "CommonSounds/Popping/net.mp3";
}

Game makeGame(Level& level)
{
    const auto chase = level.cycle(chases());
    // The count ramps from 3 to 6 while the height goes from 170 to 140, so a fuller course has
    // smaller things on it.
    const int count = level.ramp(3, 6);
    const double height = level.ramp(170, 140);
    const double pace = level.ramp(70, 100);

    Scene scene;
    // The stand goes in before the watchers, so that they are drawn in front of it.
    if (!isAloft(chase.course)) {
        const int seats = static_cast<int>(chase.watchers.size());
        scene.add(standOf(chase.course, seats, level.cycle(standColors)) + trackOf(chase.course));
    }
    scene.add("_target", audienceOf(watchersOf(chase, level.index))).untouchable();
    // This puts the hoop at (-234, 209), up and to the right of the watcher's feet.
    if (chase.style == Catch::Net)
        scene.add("src", looping(net(56).flipped(), motion::bob(4))).at(watcherFeet + Point{140, -136}).untouchable();
    if (!chase.decoy.empty()) {
        // Both decoys carry the same name, and neither is counted in n.
        for (const int side : {-1, 1})
            scene.add("objwrong", decoyOf(chase, side));
    }

    std::vector<Traveller> travellers;
    for (int index = 0; index < count; ++index) {
        // These references point into the vector and hold only for this round, as the next
        // emplace_back may move its elements.
        const auto& [art, lap] = travellers.emplace_back(
            Traveller{travellerOf(chase, index, height), lapOf(chase.course, index, count, pace)});
        Clip tapClip;
        tapClip.add(travelling(art, chase.course, chase.names[index % chase.names.size()], index)).on(1).touchTarget();
        addCatch(tapClip, art, chase.style);
        const auto name = fmt::format("obj{}", index + 1);
        scene.add(name + "_INNER", onItsWay(name + "_TAP", tapClip.lasts(catchFrames), lap));
    }
    scene.add("final", finaleOf(travellers)).hidden().untouchable();

    const auto trail = stroke("M-150 -10 h44 M-170 22 h60 M-144 54 h36", palette::sky, 10);
    // The tile needs two travellers, which the count of at least 3 provides. With a decoy about,
    // the instruction asks for animals, and in those rows the travellers all are.
    Game game{
        .className = "TapMovingObjects_Act",
        .n = count,
        .instruction = chase.decoy.empty() ? "catch_them" : "catch_the_animals",
        .backdrop = chase.backdrop,
        .sounds = {.right = soundOf(chase)},
        .tile = travellers[1].art.fitted(110).moved({-110, -90}) + trail + withRim(travellers[0].art.fitted(180), 5),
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
