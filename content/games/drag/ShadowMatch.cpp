#include "games/Game.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <fmt/core.h>

// Things wait on a tray and are dragged onto their shadows.

namespace content {

namespace {

enum class Mode { Free, InOrder, Traffic };

/// Of every six games one is in order and one is traffic.
constexpr std::array modes{Mode::Free, Mode::Free, Mode::Free, Mode::InOrder, Mode::Free, Mode::Traffic};

constexpr Point trayCentre{0, 262};
constexpr double trayWidth = 660;
constexpr double waitingSide = 116;
constexpr double feetLine = 112;
/// Stricter than `lookAlike`: a shadow is all that the child has to go by.
constexpr double mostLikeness = 0.7;

// Nearly opaque, so that fences and trees do not show through.
constexpr Color darkShadow{0xe6665d80};
constexpr Color paleShadow{0xe6a59cd0};

/// One thing of the game. Its pictures are centred on the origin.
struct Actor {
    int number;
    Art large;
    Art small;
    Point place;
    Point home;
};

double trayStep(int count)
{
    return std::min(180.0, trayWidth / count);
}

Names withUnlikeShadows(Names const& candidates, int count)
{
    Names chosen;
    for (auto const& name : candidates) {
        auto const isAlike = [&](auto const& other) { return likeness(picture(name), picture(other)) > mostLikeness; };
        if (std::ranges::none_of(chosen, isAlike))
            chosen.push_back(name);
        if (std::ssize(chosen) == count)
            return chosen;
    }
    throw std::runtime_error("too many of the shadows look alike");
}

/// The best known come first, in a random order. Faces come last, since their shadows say little.
Names candidatesOf(Theme const& setting, Random& random)
{
    constexpr int bestKnown = 7;
    auto names = setting.things;
    std::ranges::copy(random.shuffled(Names(names.begin(), names.begin() + bestKnown)), names.begin());
    std::ranges::stable_partition(names, [](auto const& name) { return thing(name).body == Body::Whole; });
    return names;
}

std::vector<Actor> lineUp(Names const& names, Mode mode, Random& random)
{
    int const count = static_cast<int>(names.size());
    double const step = std::min(290.0, (mode == Mode::Traffic ? 800.0 : 920.0) / count);
    double const side = std::min(step * 0.86, mode == Mode::InOrder ? 170.0 : 230.0);
    auto const feet = row(count, {mode == Mode::Traffic ? -60 : 0, feetLine}, step);
    auto const homes = row(count, trayCentre, trayStep(count));
    auto const homeOf = random.derangement(count);

    std::vector<Actor> actors;
    for (int index = 0; index < count; ++index) {
        auto const& name = names[index];
        auto const large = mode == Mode::Traffic ? picture(name, side, Facing::Right) : picture(name, side);
        auto const place = feet[index] - Point{0, large.height() / 2};
        actors.push_back({index + 1, large, large.fitted(waitingSide), place, homes[homeOf[index]]});
    }
    return actors;
}

Art badgeOf(Actor const& actor, double radius)
{
    return numberBadge(actor.number, palette::rainbow[(actor.number - 1) * 5 % palette::rainbow.size()], radius);
}

void addShadow(Scene& scene, Actor const& actor, Mode mode, Backdrop backdrop)
{
    auto shadow = silhouette(actor.large, isDark(backdrop) ? paleShadow : darkShadow);
    if (mode == Mode::InOrder)
        shadow += badgeOf(actor, 30);
    scene.add(fmt::format("o{}Target", actor.number), shadow).at(actor.place);
}

void addPiece(Scene& scene, Actor const& actor, Mode mode)
{
    auto waiting = padded(actor.small, waitingSide);
    auto inHand = held(actor.large, 1);
    if (mode == Mode::InOrder) {
        waiting += badgeOf(actor, 23).moved({-38, -40});
        // A piece dropped out of turn goes home still in its held look, and must go on showing its number.
        inHand.add(badgeOf(actor, 23).moved({-38, -40}));
    }
    auto const name = fmt::format("o{}", actor.number);
    scene.add(name, looks({waiting, inHand})).at(actor.home).touchTarget().apartFrom(name + "Target");
}

void addRoad(Scene& scene)
{
    constexpr Rect road{-widestStage / 2, 20, widestStage, 136};
    constexpr Point lights{400, -150};
    auto const middleLine = dashed(segment(road.at(0.01, 0.42), road.at(0.99, 0.42)), 50, 46);
    scene.add(fill(rect(road), rgb(0xece9f2))
        + fill(rect({road.x, road.y + 9, road.width, road.height - 18}), rgb(0xb9b6c9))
        + line(middleLine, palette::white.withAlpha(0.6), 6)
        + line(segment(lights, {lights.x, road.top()}), rgb(0x6f6884), 14)
        + outlined(roundedRect(Rect::around(lights, {80, 150}), 30), palette::ink, palette::sun, 7));
    scene.add("redLight", placing::signalLamp(palette::red)).at(lights - Point{0, 33});
    scene.add("greenLight", placing::signalLamp(rgb(0x4be37e))).at(lights + Point{0, 33});
    scene.label(1, "lights");
}

Clip finale(std::vector<Actor> const& actors, Mode mode)
{
    Clip clip;
    for (auto const& actor : actors) {
        if (mode == Mode::Traffic) {
            int const start = 10 + 4 * (static_cast<int>(actors.size()) - actor.number);
            clip.add(actor.large).at(actor.place).play(motion::slideBy({1500, 0}, 44, Ease::In), start);
        } else {
            clip.add(cheering(actor.large, actor.number * 2)).at(actor.place);
            clip.add(twinkling(actor.large.bounds().size())).at(actor.place);
        }
    }
    return clip.stopAtEnd();
}

Theme settingOf(Level& level, Mode mode)
{
    if (mode == Mode::Traffic)
        return {"road", Backdrop::Meadow, level.random.shuffled(namesOf({.kind = Kind::Vehicle, .home = Home::Road}))};
    auto setting = allThemes()[(level.index - level.lap(modes)) % allThemes().size()];
    setting.things = candidatesOf(setting, level.random);
    return setting;
}

Art groundShadows(std::vector<Actor> const& actors, Backdrop backdrop)
{
    Art shadows;
    bool const floats = backdrop == Backdrop::Sea || backdrop == Backdrop::Sky || backdrop == Backdrop::Space;
    for (auto const& actor : actors)
        shadows += floats ? Art() : shadowUnder(actor.large.moved(actor.place));
    return shadows;
}

Game makeGame(Level& level)
{
    auto const mode = level.cycle(modes);
    auto const setting = settingOf(level, mode);
    int const count = level.ramp(2, 5);
    auto const names = withUnlikeShadows(setting.things, count);
    auto const actors = lineUp(names, mode, level.random);

    Scene scene;
    if (mode == Mode::Traffic)
        addRoad(scene);
    else
        scene.add(groundShadows(actors, setting.backdrop));
    if (mode == Mode::InOrder)
        scene.mark("logo");
    scene.add("other", tray({count * trayStep(count) + 28, 152})).at(trayCentre);
    for (auto const& actor : actors)
        addShadow(scene, actor, mode, setting.backdrop);
    for (auto const& actor : actors)
        addPiece(scene, actor, mode);
    scene.add("real", finale(actors, mode)).hidden().untouchable();
    scene.hand(actors.front().home, actors.front().place);

    auto const hero = actors.front().large.fitted(100);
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
