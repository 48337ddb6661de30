#include "games/Game.h"
#include "games/puzzle/finding/Choices.h"
#include "games/puzzle/finding/Clearing.h"
#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "kit/Props.h"

#include <fmt/core.h>

// Everybody is asleep. The one whom the guide shows wakes at a tap, calls and moves, and a moon turns into a sun.

namespace content {

namespace {

using namespace finding;

struct Sleepers {
    Backdrop place;
    Names names;
};

std::vector<Sleepers> const& allSleepers()
{
    using enum Backdrop;
    static std::vector<Sleepers> const sleepers{
        {Farm, {"cow", "pig"}},
        {Town, {"car", "bus"}},
        {Playroom, {"cat", "dog", "mouse"}},
        {Sea, {"whale", "crab", "octopus"}},
        {Savanna, {"elephant", "zebra", "leopard"}},
        {Sky, {"airplane", "helicopter", "hot-air-balloon"}},
        {Pond, {"duck", "frog", "swan"}},
        {Stage, {"drum", "trumpet", "guitar", "xylophone"}},
        {Jungle, {"monkey", "tiger", "parrot", "snake"}},
        {Town, {"fire-engine", "taxi", "bicycle", "tractor"}},
        {Garden, {"ladybug", "snail", "caterpillar", "butterfly"}},
        {Farm, {"sheep", "horse", "rooster", "chick"}},
        {Space, {"rocket", "flying-saucer", "alien", "comet"}},
        {Forest, {"owl", "squirrel", "deer", "rabbit", "hedgehog"}},
        {Sea, {"dolphin", "pufferfish", "lobster", "submarine", "turtle"}},
        {Desert, {"dinosaur", "mammoth", "dragon", "snake", "kangaroo"}},
        {Town, {"police-car", "racing-car", "truck", "motorcycle", "ambulance", "train"}},
        {Meadow, {"goat", "donkey", "goose", "cat", "bee", "cow"}},
        {Stage, {"piano", "violin", "flute", "bell", "bongo", "banjo"}},
        {Savanna, {"hippo", "flamingo", "gorilla", "elephant", "peacock", "tiger"}},
    };
    return sleepers;
}

constexpr Color dusk = rgb(0x6a63b8);

Art snore(double height)
{
    return withRim(lettering("z", height, palette::violet), 4);
}

Clip snoring()
{
    constexpr int period = 60;
    auto const rising = Motion({.alpha = 0})
                            .to(8, {.at = {5, -9}}, Ease::Linear)
                            .to(24, {.at = {20, -38}}, Ease::Linear)
                            .to(8, {.at = {25, -47}, .alpha = 0}, Ease::Linear);
    Clip clip;
    clip.add(snore(40));
    clip.add(snore(54)).at(22, -26).play(rising);
    return clip.lasts(period);
}

Motion wakingOf(Thing const& sleeper)
{
    auto const start = motion::squash(0.18, 8);
    if (sleeper.kind == Kind::Instrument)
        return Motion(start).then(motion::wiggle(14, 14).repeated(2));
    if (sleeper.isCreature())
        return Motion(start).then(motion::cheer(60));
    double const ahead = sleeper.facing == Facing::Right ? 1 : -1;
    return Motion(start)
        .to(5, {.at = {-14 * ahead, 0}})
        .to(10, {.at = {50 * ahead, -10}, .turn = -8 * ahead}, Ease::Out)
        .to(12, {});
}

/// Asleep on frame 1, and awake for good on the last.
Clip sleeper(std::string const& name, Art const& art, int variant, bool calls)
{
    auto const waking = wakingOf(thing(name));
    int const awake = waking.frames() + 2;
    Clip clip;
    clip.add(touchable(tinted(art, dusk, 0.24).turned(variant % 2 ? 6 : -6))).on(1);
    clip.add(art).during(2, awake - 1).play(waking, 2);
    clip.add(looping(art, motion::bounce(14, 10).wait(14 + variant * 5))).from(awake);
    clip.add(snoring()).at(art.bounds().at(0.74, 0.1)).scaled(0.8).on(1).untouchable();
    if (calls)
        clip.label(2, fmt::format("PS_Stock/{}.mp3", callOf(name)));
    return clip.stopAt(1).stopAtEnd();
}

Clip sunrise(int count, Asker const& guide)
{
    Clip clip;
    for (int index = 0; auto const place : tallyPlaces(count, 108)) {
        auto const night = outlined(circle(44), dusk, palette::white, 6) + picture("moon", 52);
        auto const day = outlined(circle(44), palette::sky.lighter(0.5), palette::white, 6) + picture("sun", 70);
        clip.add(night).at(place);
        clip.add(playingOnce(day, motion::popIn())).at(place).from(index + 2);
        ++index;
    }
    clip.add(guide.cheering).from(count + 1);
    return clip.stopAt(1);
}

Game makeGame(Level& level)
{
    auto const [place, names] = level.cycle(allSleepers());
    int const count = static_cast<int>(names.size());
    auto const crowd = crowdOf(names, place, level.random);
    auto const guide = guideIn(place, level.index + 3);
    // Bugs have no calls; they wake to the game's right sound.
    bool const calls = !callOf(names.front()).empty();

    Scene scene;

    scene.add("carrier", sunrise(count, guide)).untouchable();
    addRequests(scene, guide, names, level.index % 4 == 3 ? Suspense::Popup : Suspense::None);
    for (int index = 0; index < count; ++index) {
        auto const& [art, shadow, at] = crowd.things[index];
        scene.add(shadow).at(at);
        scene.add(fmt::format("obj{}", index + 1), sleeper(names[index], art, index, calls)).at(at).touchTarget();
    }
    addMarkers(scene, guide, crowd.side);
    scene.hand(crowd.things.front().at);

    Game game{
        .className = "FindObjToPlay_Act",
        .n = count,
        .instruction = "wake_them_up",
        .backdrop = place,
        .tile = picture(names.front()) + snore(52).moved({84, -88}) + snore(72).moved({130, -124}),
        .cast = names,
    };
    game.setScene(scene);
    return game;
}

}

Recipe wakeThemUp()
{
    return {"wake", makeGame};
}

}
