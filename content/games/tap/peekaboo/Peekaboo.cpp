#include "games/Game.h"
#include "games/StockSound.h"
#include "games/tap/Flight.h"
#include "games/tap/peekaboo/Peeking.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Animals peek out of their hiding places. One that is tapped giggles and jumps to its own badge at the top.

namespace content {

namespace {

using namespace sketch;

enum class Hideout { Burrow, SandPit, IceHole, Crater, Bush, Cloud, TopHat, Crate, Basin, Carton };

struct Setting {
    Backdrop backdrop;
    Hideout hideout;
    Names animals;
};

std::vector<Setting> settings()
{
    using enum Backdrop;
    using enum Hideout;
    return {
        {Meadow, Burrow, {"mole"}},
        {Stage, TopHat, {"rabbit-face", "dove", "rabbit-face"}},
        {Snow, IceHole, {"penguin", "seal", "polar-bear"}},
        {Farm, Crate, {"pig-face", "cow-face", "chick", "dog-face"}},
        {Space, Crater, {"alien", "robot"}},
        {Forest, Bush, {"fox", "bear", "raccoon", "owl", "wolf"}},
        {Beach, SandPit, {"crab", "octopus", "starfish", "turtle"}},
        {Playroom, Carton, {"cat-face", "dog-face", "hamster", "rabbit-face", "mouse-face"}},
        {Sky, Cloud, {"owl", "parrot", "butterfly", "bee", "dove"}},
        {Garden, Burrow, {"mole", "rabbit-face", "mouse-face", "hamster"}},
        {Bathroom, Basin, {"frog", "rubber-duck", "octopus", "whale"}},
        {Jungle, Bush, {"monkey-face", "tiger-face", "panda", "koala", "parrot", "frog"}},
        {Desert, SandPit, {"snake", "mouse-face", "fox", "lizard"}},
        {Fair, TopHat, {"rabbit-face", "monkey-face", "lion", "panda", "unicorn", "bear", "cat-face"}},
        {Sea, SandPit, {"octopus", "crab", "pufferfish", "starfish", "lobster", "jellyfish", "squid", "tropical-fish"}},
        {Night, Burrow, {"mole", "fox", "raccoon", "owl", "mouse-face", "wolf", "hedgehog", "rabbit-face"}},
        {Party, Carton, {"panda", "lion", "koala", "pig-face", "frog", "tiger-face", "unicorn", "monkey-face"}},
        {Snow, IceHole, {"polar-bear", "penguin", "seal", "whale", "moose", "wolf", "rabbit-face", "fox", "owl"}},
        {Farm, Burrow,
            {"mole", "pig-face", "cow-face", "hen", "dog-face", "cat-face", "mouse-face", "rabbit-face", "chick"}},
    };
}

/// Animals and hideouts are drawn for this size, and scaled to fit their number.
constexpr double side = 200;
constexpr double badgeRadius = 42;
constexpr double badgeLine = -226;

Art mole()
{
    constexpr Color fur = rgb(0x80675f);
    constexpr Color skin = rgb(0xffb3b8);
    auto const half = disc({34, -128}, 11, palette::ink) + disc({37, -132}, 4, palette::white)
        + oval({56, -98}, {28, 18}, skin.withAlpha(0.6)) + oval({62, -30}, {48, 36}, skin)
        + stroke("M54 -24 v10 M68 -24 v10", skin.darker(0.25), 4);
    return box({-86, -196, 172, 196}, fur, 80) + oval({0, -90}, {84, 66}, fur.lighter(0.55)) + mirrored(half)
        + box({-10, -82, 20, 18}, palette::white, 4) + stroke("M-22 -88 q22 14 44 0", palette::ink, 5)
        + oval({0, -108}, {40, 28}, palette::coral);
}

Art animalOf(std::string const& name)
{
    return name == "mole" ? mole().fitted(side) : picture(name, side * 0.94);
}

Container pit(Color earth, Color inside)
{
    auto const opening = ellipse({196, 56});
    auto const heap = blob({{-128, 22}, {-104, -22}, {0, -42}, {104, -22}, {128, 22}, {74, 52}, {0, 58}, {-74, 52}});
    auto const lumps
        = mirrored(oval({84, 30}, {30, 16}, earth.lighter(0.25))) + oval({-14, 43}, {34, 14}, earth.lighter(0.25));
    auto const near = intersect(subtract(heap, opening), rect({-140, 0, 280, 70}));
    return {fill(heap.moved({0, 7}), earth.darker(0.16)) + fill(heap, earth) + fill(opening, inside),
        fill(near, earth) + lumps, {}, {}};
}

Container puffs(Color color, Color shade, Art const& trimming)
{
    Path lumps = roundedRect({-128, 14, 256, 70}, 35);
    for (Point const centre : {Point{-72, 24}, {0, 20}, {72, 24}})
        lumps.add(circle(centre, 46));
    return {{}, fill(lumps.moved({0, 8}), shade) + fill(lumps, color) + trimming, {}, {}};
}

Container topHat(Color band)
{
    constexpr Color felt = rgb(0x54467a);
    auto const brim = ellipse({252, 76});
    auto const opening = ellipse({184, 44});
    auto const nearBrim = intersect(subtract(brim, opening), rect({-130, 0, 260, 50}));
    return {groundShadow(210).moved({0, 114}) + fill(brim, felt.lighter(0.15)) + fill(opening, felt.darker(0.5)),
        shape("M-94 22 Q0 40 94 22 L86 104 Q0 132 -86 104 z", felt)
            + shape("M-94 22 Q0 40 94 22 L91 54 Q0 82 -91 54 z", band) + fill(nearBrim, felt.lighter(0.15)),
        {}, {}};
}

Container byItsMouth(Container container)
{
    container.back = shadowUnder(container.front) + container.back;
    return container.moved(-container.mouth);
}

/// The middle of its opening is on the origin.
Container hideoutOf(Hideout hideout, Color color)
{
    switch (hideout) {
    case Hideout::Burrow:
        return pit(rgb(0xb07a4e), rgb(0x4d3226));
    case Hideout::SandPit:
        return pit(rgb(0xe9b565), rgb(0x8a5a30));
    case Hideout::IceHole:
        return pit(rgb(0xbfe2fa), rgb(0x2577c4));
    case Hideout::Crater:
        return pit(rgb(0x9486d0), rgb(0x352a66));
    case Hideout::Bush:
        return puffs(rgb(0x35a862), rgb(0x258a4e), mirrored(disc({74, 34}, 10, color)) + disc({0, 12}, 10, color));
    case Hideout::Cloud:
        return puffs(palette::white, rgb(0xa9d3f2), {});
    case Hideout::TopHat:
        return topHat(color);
    case Hideout::Crate:
        return byItsMouth(crate({226, 126}));
    case Hideout::Basin:
        return byItsMouth(bowl({240, 126}, color));
    case Hideout::Carton:
        return byItsMouth(content::box({206, 126}, color));
    }
    return {};
}

struct Layout {
    /// The back row first.
    std::vector<Point> mouths;
    double scale;
};

Layout layoutFor(int count)
{
    if (count <= 4)
        return {row(count, {0, 165}, count == 3 ? 310 : 232), count == 3 ? 1.12 : 0.88};
    int const inFront = count / 2;
    double const step = 920 / (count - inFront + (count % 2 ? 0 : 0.5));
    double const stagger = count % 2 ? 0 : step / 4;
    auto mouths = row(count - inFront, {stagger, 62}, step);
    for (auto const mouth : row(inFront, {-stagger, 245}, step))
        mouths.push_back(mouth);
    return {mouths, std::min(0.88, step / 268)};
}

/// Both clips have their origin here, above the opening, since that is where the hand points.
constexpr Point face{0, -side * 0.4};

Clip peeker(Art const& animal)
{
    Clip clip;
    clip.add(animal).play(peek({.at = {0, side * 1.1}}));
    clip.add(fill(rect(Size{side * 0.96, side}), palette::clear)).touchTarget();
    return clip
        .mask(unite(rect({-side * 0.6, -side * 0.7, side * 1.2, side * 0.7 - face.y}), ellipse(-face, {196, 58})))
        .solid();
}

Art badgeFor(Art const& animal)
{
    return slot(circle(badgeRadius)) + silhouette(animal.fitted(badgeRadius * 1.4), palette::ink.withAlpha(0.16));
}

Clip tickled(Art const& animal, Point badge)
{
    constexpr int flight = 14;
    auto const small = animal.fitted(badgeRadius * 1.6);
    int const leapsOn = giggling().frames();
    int const landsOn = leapsOn + flight;
    Clip clip;
    clip.add(burst(animal.width(), {fill(heart(36), palette::coral), plumpStar(16)}, 10, 16)).from(2);
    clip.add(withRim(animal, 5))
        .during(1, landsOn - 1)
        .play(giggling())
        .play(tumble({.at = badge, .scale = small.width() / animal.width()}, 60, flight), leapsOn);
    clip.add(outlined(circle(badgeRadius - 2), palette::cream, palette::sun, 5))
        .from(landsOn)
        .at(badge)
        .play(motion::popIn(6), landsOn);
    clip.add(looping(small, motion::bounce(7, 10).wait(26))).from(landsOn).at(badge);
    return clip.label(clip.frames(), "stop");
}

/// For the backdrops whose own ground is too low to hold two rows.
Art highGround(Color color)
{
    return shape("M-864 30 Q-430 -40 0 -4 T864 -6 V360 H-864 z", color);
}

Game makeGame(Level& level)
{
    auto const setting = level.cycle(settings());
    int const count = level.ramp(3, 9);
    auto const layout = layoutFor(count);
    auto const badges = row(count, {0, badgeLine}, std::min(120.0, 720.0 / (count - 1) - 2));

    Scene scene;
    if (setting.backdrop == Backdrop::Sea || setting.backdrop == Backdrop::Space)
        scene.add(highGround(setting.backdrop == Backdrop::Sea ? rgb(0xf9e2a6) : rgb(0xbdb2ea)));
    for (int index = 0; index < count; ++index) {
        auto const animal = animalOf(setting.animals[index % setting.animals.size()]);
        auto const hideout = hideoutOf(setting.hideout, palette::rainbow[index * 5 % 6]);
        auto const mouth = layout.mouths[index];
        scene.add(badgeFor(animal)).at(badges[index]);
        scene.add(hideout.back).at(mouth).scaled(layout.scale);
        scene.add(fmt::format("mole{}", index + 1), peeker(animal))
            .at(mouth + face * layout.scale)
            .scaled(layout.scale);
        scene.add(hideout.front).at(mouth).scaled(layout.scale).untouchable();
    }
    for (int index = 0; index < count; ++index) {
        auto const animal = animalOf(setting.animals[index % setting.animals.size()]);
        auto const place = layout.mouths[index] + face * layout.scale;
        scene.add(fmt::format("whack{}", index + 1), tickled(animal.scaled(layout.scale), badges[index] - place))
            .at(place)
            .hidden()
            .untouchable();
    }

    auto const hideout = hideoutOf(setting.hideout, palette::coral);
    Game game{
        .className = "WhackAMole_Act",
        .n = count,
        .instruction = "peekaboo",
        .backdrop = setting.backdrop,
        .sounds = {.right = stockSound("giggle")},
        .tile = hideout.back + animalOf(setting.animals.front()).moved(face) + hideout.front,
        .cast = setting.animals,
    };
    game.setScene(scene);
    return game;
}

}

Recipe peekaboo()
{
    return {"peekaboo", makeGame};
}

}
