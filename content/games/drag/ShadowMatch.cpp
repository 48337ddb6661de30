/*
 * Makes a game in one of three modes from a single list of actors. makeGame takes the mode, lets
 * settingOf choose the things and the backdrop, drops things whose shadows are too similar, and
 * has lineUp give each actor its place on the stage and its home on the tray. Scenery, shadows,
 * pieces and finale are then all drawn from those actors. The order of the calls matters, since
 * the tray and the hidden pictures have to be in the scene before the shadows that cover them.
 */
#include "games/Game.h"
#include "games/cast/Audience.h"
#include "games/cast/Postcard.h"
#include "games/drag/placing/Placing.h"
#include "games/drag/placing/Terrace.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Themes.h"

#include <algorithm>

// Things wait on a tray and are dragged onto their shadows.

namespace content {

using namespace placing;

namespace {

// InOrder numbers the shadows and the pieces. Traffic plays like Free, but with vehicles on a road
// and a finale in which they drive off.
enum class Mode { Free, InOrder, Traffic };

// Of every six games one is in order and one is traffic.
constexpr std::array modes{Mode::Free, Mode::Free, Mode::Free, Mode::InOrder, Mode::Free, Mode::Traffic};

constexpr std::array roadsides{
    Backdrop::Meadow, Backdrop::Desert, Backdrop::Farm, Backdrop::Snow, Backdrop::Savanna, Backdrop::Forest};
const std::map<std::string, Backdrop> placesForPlainThemes{
    {"fruit", Backdrop::Kitchen}, {"school", Backdrop::Playroom}, {"sports", Backdrop::Garden}};
constexpr double feetLine = 156;
// More things than this stand on two levels.
constexpr int mostInOneRow = 3;
constexpr double roomForLights = 100;
// Stricter than `lookAlike`: a shadow is all that the child has to go by.
constexpr double mostLikeness = 0.7;

constexpr Color paleShadow = rgb(0x9c93c8);

// One thing of the game. Its pictures are centred on the origin.
struct Actor {
    int number;
    Art large;
    Art small;
    Point place;
    Point home;

    Art placed() const { return large.moved(place); }
};

// Takes names greedily, so of two that look alike the earlier one wins and the order of the
// candidates matters. The count must be at least 1, because the size is compared only after a name
// has been looked at. It throws when the candidates run out first.
Names withUnlikeShadows(const Names& candidates, int count)
{
    Names chosen;
    for (const auto& name : candidates) {
        const auto isAlike = [&](const auto& other) { return likeness(picture(name), picture(other)) > mostLikeness; };
        if (std::ranges::none_of(chosen, isAlike))
            chosen.push_back(name);
        if (std::ssize(chosen) == count)
            return chosen;
    }
    throw std::runtime_error("too many of the shadows look alike");
}

// The best known come first, in a random order. Faces come last, since their shadows say little.
Names candidatesOf(const Theme& setting, Random& random)
{
    constexpr int bestKnown = 7;
    auto names = setting.things;
    // The theme needs at least seven things, or this range runs past its end. The partition that
    // follows is stable, so the random order survives within the whole bodies and within the rest.
    std::ranges::copy(random.shuffled(Names(names.begin(), names.begin() + bestKnown)), names.begin());
    std::stable_partition(names.begin(), names.end(), [](const auto& name) { return thing(name).body == Body::Whole; });
    return names;
}

// On two levels they go up and down by turns, which leaves each more room.
std::vector<Actor> lineUp(const Names& names, Mode mode, Random& random)
{
    const int count = static_cast<int>(names.size());
    const bool hasTwoLevels = count > mostInOneRow;
    const Rect stretch{playArea.x, 0, playArea.width - (mode == Mode::Traffic ? roomForLights : 0), 0};
    const double share = std::min(380.0, stretch.width / count);
    // Up to three things share the width and fill 0.9 of their share. Four or five get a fixed
    // room of 236 by 200 at a step of at most 205. Neighbours may then overlap in width, but they
    // are on different levels, and those on the same level are two steps apart.
    const Size room = hasTwoLevels ? Size{236, 200} : Size{share, share} * 0.9;
    const double step = hasTwoLevels ? std::min(205.0, (stretch.width - room.width) / (count - 1)) : share;
    const auto feet = row(count, {stretch.centre().x, feetLine}, step);
    const Tray tray{count};
    const auto homes = tray.homes();
    // In a derangement no index keeps its own place, so no thing waits at the tray position that
    // matches its place in the row.
    const auto homeOf = random.derangement(count);

    std::vector<Actor> actors;
    for (int index = 0; index < count; ++index) {
        const auto& name = names[index];
        const auto large
            = (mode == Mode::Traffic ? picture(name, pictureSide, Facing::Right) : picture(name)).fitted(room);
        const bool isUp = hasTwoLevels && index % 2 == 1;
        const Point place{feet[index].x, (isUp ? terraceLine : feetLine) - large.height() / 2};
        actors.push_back({index + 1, large, large.fitted(tray.room()), place, homes[homeOf[index]]});
    }
    return actors;
}

// The piece grows in the hand and takes the place of its shadow.
void addInAnyOrder(Scene& scene, const std::vector<Actor>& actors, Color shade)
{
    for (const auto& actor : actors) {
        // Moving the art by -grip and placing it at grip leaves the picture where it was but puts
        // its origin on the grip. The picture in the hand is shifted in the same way, so it covers
        // the shadow when the two origins meet.
        const auto grip = Tray::gripOn(actor.placed());
        scene.add(pieceName(actor.number, "Target"), silhouette(actor.placed(), shade).moved(-grip)).at(grip);
    }
    for (const auto& actor : actors) {
        const auto inHand = held(actor.placed().moved(-Tray::gripOn(actor.placed())), 1);
        addPiece(scene, actor.number, actor.home, looks({padded(actor.small), inHand}));
    }
}

// The piece must stay small enough for the tray, so it cannot be what fills the shadow. The large picture waits under
// the shadow instead, and the piece goes to the shadow's origin, which is out of sight.
void addInOrder(Scene& scene, const std::vector<Actor>& actors, Color shade)
{
    constexpr Point outOfSight{0, stageHeight};
    scene.mark("logo");
    for (const auto& actor : actors) {
        const auto shadow = rim(actor.placed(), 2, shade) + turnBadge(actor.number, 30).moved(actor.place);
        scene.add(pieceName(actor.number, "Target"), shadow.moved(-outOfSight)).at(outOfSight);
    }
    for (const auto& actor : actors) {
        const auto badge = turnBadge(actor.number).moved({-40, -44});
        addPiece(scene, actor.number, actor.home,
            looks({padded(actor.small) + badge, padded(withRim(actor.small.scaled(1.1), 7)) + badge}));
    }
}

void addRoad(Scene& scene)
{
    constexpr Rect road{-widestStage / 2, 44, widestStage, 140};
    constexpr Point lights{420, -150};
    const auto middleLine = dashed(segment(road.at(0.01, 0.42), road.at(0.99, 0.42)), 50, 46);
    scene.add(fill(rect(road), rgb(0xece9f2))
        + fill(rect({road.x, road.y + 9, road.width, road.height - 18}), rgb(0xb9b6c9))
        + line(middleLine, palette::white.withAlpha(0.6), 6)
        + line(segment(lights, {lights.x, road.top()}), rgb(0x6f6884), 14)
        + outlined(roundedRect(Rect::around(lights, {80, 150}), 30), palette::ink, palette::sun, 7));
    scene.add("redLight", signalLamp(palette::red)).at(lights - Point{0, 33});
    scene.add("greenLight", signalLamp(rgb(0x4be37e))).at(lights + Point{0, 33});
    scene.label(1, "lights");
}

Clip finale(const std::vector<Actor>& actors, Mode mode, const Clip& watchers)
{
    Clip clip;
    for (const auto& actor : actors) {
        if (mode == Mode::Traffic) {
            // Vehicles face right and the highest number is in front, so it starts first and the
            // others follow without running into it. With three vehicles, number 3 starts at 10,
            // number 2 at 14 and number 1 at 18.
            const int start = 10 + 4 * (static_cast<int>(actors.size()) - actor.number);
            clip.add(actor.large).at(actor.place).play(motion::slideBy({1500, 0}, 44, Ease::In), start);
        } else {
            clip.add(cheering(actor.large, actor.number * 2)).at(actor.place);
            clip.add(twinkling(actor.large.bounds().size())).at(actor.place);
        }
    }
    clip.add(watchers);
    return finaleOf(clip.stopAtEnd());
}

Theme settingOf(Level& level, Mode mode)
{
    if (mode == Mode::Traffic) {
        auto vehicles = namesOf({.kind = Kind::Vehicle, .home = Home::Road});
        // Its shadow differs from the motorcycle's by measure, but not to a child.
        std::erase(vehicles, "moped");
        // Each lap starts five vehicles further on, and five is the most that a game shows. With
        // 12 vehicles the laps would start at 0, 5, 10 and 3.
        std::rotate(vehicles.begin(), vehicles.begin() + level.lap(modes) * 5 % std::ssize(vehicles), vehicles.end());
        return {"road", roadsides[level.lap(modes) % roadsides.size()], vehicles};
    }
    // One game in each lap is traffic and uses no theme, so the laps are taken off the index and
    // no theme is skipped: when game 4 has theme 4 and game 5 is traffic, game 6 has theme 5. The
    // theme is a copy, so its things can be reordered here.
    auto setting = allThemes()[(level.index - level.lap(modes)) % allThemes().size()];
    setting.things = candidatesOf(setting, level.random);
    if (const auto place = placesForPlainThemes.find(setting.name); place != placesForPlainThemes.end())
        setting.backdrop = place->second;
    return setting;
}

void addScenery(Scene& scene, const std::vector<Actor>& actors, Mode mode, Backdrop backdrop)
{
    if (std::ssize(actors) > mostInOneRow)
        scene.add(mode == Mode::Traffic ? viaduct() : terraceIn(backdrop));
    if (mode == Mode::Traffic) {
        addRoad(scene);
    } else if (hasGround(backdrop)) {
        Art shadows;
        // Things that end above the ground line, such as those on an upper level, get no shadow on
        // the ground.
        for (const auto& actor : actors)
            shadows += actor.placed().bounds().bottom() > groundLine ? shadowUnder(actor.placed()) : Art();
        scene.add(shadows);
    }
}

Game makeGame(Level& level)
{
    const auto mode = level.cycle(modes);
    const auto setting = settingOf(level, mode);
    const int count = level.ramp(2, 5);
    const auto names = withUnlikeShadows(setting.things, count);
    const auto actors = lineUp(names, mode, level.random);

    Scene scene;
    addScenery(scene, actors, mode, setting.backdrop);
    Art whilePlaying = Tray{count}.art();
    // In order mode the large pictures lie here from the start, hidden by the shadows that
    // addInOrder puts over them.
    for (const auto& actor : actors)
        whilePlaying += mode == Mode::InOrder ? actor.placed() : Art();
    scene.add("other", whilePlaying);
    const auto addActors = mode == Mode::InOrder ? addInOrder : addInAnyOrder;
    addActors(scene, actors, isDark(setting.backdrop) ? paleShadow : shadowColor);
    addFinale(scene, finale(actors, mode, audience({0, -220, 210}, setting.backdrop, level.index)));
    scene.hand(actors.front().home, actors.front().place);

    const auto hero = actors.front().large.fitted(100);
    Game game{
        .className = "DragDrop_Act",
        .n = count,
        .instruction = mode == Mode::InOrder ? "shadow_match_in_order" : "shadow_match",
        .backdrop = setting.backdrop,
        .hand = Hand::Drag,
        .tile = silhouette(hero.moved({38, -20})) + withRim(hero, 4),
        .cast = names,
    };
    game.setScene(scene);
    return game;
}

}

Recipe shadowMatch()
{
    return {"shadows", makeGame};
}

}
