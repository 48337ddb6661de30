#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Pets.h"
#include "games/tap/Flight.h"
#include "games/tap/peekaboo/Peeking.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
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
        {Stage, TopHat, {"rabbit", "dove", "rabbit"}},
        {Snow, IceHole, {"penguin", "seal", "polar-bear"}},
        {Farm, Crate, {"pig", "cow", "chick", "dog"}},
        {Space, Crater, {"alien", "robot"}},
        {Forest, Bush, {"fox", "bear", "owl", "rabbit"}},
        {Beach, SandPit, {"crab", "octopus", "starfish", "turtle"}},
        {Playroom, Carton, {"cat", "dog", "bimble", "rabbit", "mouse"}},
        {Sky, Cloud, {"owl", "parrot", "butterfly", "bee", "dove"}},
        {Garden, Burrow, {"rabbit", "mole", "mouse", "frog", "fox", "hedgehog"}},
        {Bathroom, Basin, {"frog", "rubber-duck", "octopus", "whale"}},
        {Jungle, Bush, {"monkey", "tiger", "panda", "koala", "parrot", "frog", "elephant"}},
        {Desert, SandPit, {"snake", "mouse", "fox", "lizard"}},
        {Fair, TopHat, {"lion", "monkey", "rabbit", "panda", "elephant", "bear", "cat"}},
        {Sea, SandPit, {"octopus", "crab", "pufferfish", "starfish", "lobster", "jellyfish", "squid", "tropical-fish"}},
        {Night, Burrow, {"raccoon", "fox", "mole", "owl", "mouse", "wolf", "hedgehog", "rabbit"}},
        {Party, Carton, {"panda", "lion", "koala", "pig", "frog", "tiger", "hippo", "monkey"}},
        {Snow, IceHole, {"polar-bear", "penguin", "seal", "whale", "moose", "wolf", "rabbit", "fox", "owl"}},
        {Farm, Burrow, {"cow", "pig", "mole", "sheep", "dog", "cat", "mouse", "rabbit", "chick"}},
    };
}

/// Animals and hideouts are drawn for this size, and scaled to fit their number.
constexpr double side = 200;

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

/// The origin is the middle of what shows while it peeks.
struct Animal {
    Art peeking;
    /// All of it, out of its hideout.
    Art laughing;
    Art portrait;
};

Animal animalOf(std::string const& name)
{
    constexpr std::array pets{"bear", "bimble", "cat", "cow", "dog", "elephant", "fox", "frog", "hippo", "koala",
        "lion", "monkey", "mouse", "panda", "pig", "polar-bear", "rabbit", "sheep", "tiger"};
    if (std::ranges::find(pets, name) == pets.end()) {
        auto const art = name == "mole" ? mole().fitted(side) : picture(name, side * 0.94);
        return {art, art, art};
    }
    constexpr double scale = 0.58;
    auto const animal = pet(name);
    return {(animal.body + animal.face()).scaled(scale).moved({0, 150}),
        animal.art(Mood::Happy).scaled(scale).moved({0, 110}), animal.face(Mood::Happy)};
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
    Path lumps = roundedRect({-118, 30, 236, 66}, 33);
    for (Point const centre : {Point{-66, 26}, {0, 22}, {66, 26}})
        lumps.add(circle(centre, 44));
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
        return puffs(color.lighter(0.82), color.lighter(0.45), {});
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

/// `depth` is how far a hideout reaches below its opening.
Layout layoutFor(int count, double depth)
{
    if (count <= 4) {
        double const scale = count == 3 ? 1.14 : 0.88;
        return {row(count, {0, 236 - depth * scale}, 936 / count), scale};
    }
    int const inFront = count / 2;
    double const step = 920 / (count - inFront + (count % 2 ? 0 : 0.5));
    double const stagger = count % 2 ? 0 : step / 4;
    double const scale = std::min(0.88, step / 268);
    double const frontLine = std::min(280.0, 350 - depth * scale);
    auto mouths = row(count - inFront, {stagger, frontLine - 168}, step);
    for (auto const mouth : row(inFront, {-stagger, frontLine}, step))
        mouths.push_back(mouth);
    return {mouths, scale};
}

/// Both clips of an animal have their origin here, above the opening, since that is where the hand points.
constexpr Point face{0, -side * 0.4};

/// What is above the ground, or inside the opening.
Path inSight()
{
    return unite(rect({-side * 0.7, -side, side * 1.4, side - face.y}), ellipse(-face, {196, 58}));
}

Clip peeker(Art const& animal)
{
    Clip clip;
    clip.add(animal).play(peek({.at = {0, inSight().bounds().bottom() + 4 - animal.bounds().top()}}));
    clip.add(fill(rect(Size{side * 0.96, side}), palette::clear)).touchTarget();
    return clip.mask(inSight()).solid();
}

/// The row at the top in which the animals gather.
struct Badges {
    explicit Badges(int count)
        : radius(std::min(54.0, 355.0 / count))
        , places(row(count, {0, -262 + radius}, 2 * radius + 4))
    {
    }

    Art board() const
    {
        return tray({places.size() * (2 * radius + 4) + 20, 2 * radius + 16}).moved({0, places.front().y});
    }

    Art emptyOne(Animal const& animal) const
    {
        return fill(circle(radius - 2), palette::cream.darker(0.07))
            + silhouette(animal.portrait.fitted(radius * 1.5), palette::cream.darker(0.2));
    }

    double radius;
    std::vector<Point> places;
};

/// It laughs, leaps to its badge, and leaves a star on its hideout.
Clip tickled(Animal const& animal, double scale, Point badge, double radius, Color color)
{
    constexpr int flight = 12;
    auto const laughing = withRim(animal.laughing.scaled(scale), 5);
    int const leapsOn = giggling().frames();
    int const landsOn = leapsOn + flight;
    Clip clip;
    clip.add(withRim(plumpStar(44 * scale), 4)).from(leapsOn).at(face * -0.7 * scale).play(motion::popIn(), leapsOn);
    clip.add(burst(side * scale, {fill(heart(36), palette::coral), plumpStar(16)}, 10, 16)).from(2);
    clip.add(laughing)
        .during(1, landsOn - 1)
        .play(giggling())
        .play(tumble({.at = badge, .scale = 2 * radius / laughing.height()}, 60, flight), leapsOn);
    clip.add(fill(circle(radius - 1), color.lighter(0.45))).from(landsOn).at(badge).play(motion::popIn(6), landsOn);
    clip.add(looping(animal.portrait.fitted(radius * 1.7), motion::bounce(7, 10).wait(26))).from(landsOn).at(badge);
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
    auto const sample = hideoutOf(setting.hideout, palette::coral);
    auto const [mouths, scale] = layoutFor(count, sample.whole().bounds().bottom());
    Badges const badges(count);
    auto const animalAt = [&](int index) { return animalOf(setting.animals[index % setting.animals.size()]); };
    auto const colorAt = [](int index) { return palette::rainbow[index * 5 % palette::rainbow.size()]; };

    Scene scene;
    if (setting.backdrop == Backdrop::Sea || setting.backdrop == Backdrop::Space)
        scene.add(highGround(setting.backdrop == Backdrop::Sea ? rgb(0xf9e2a6) : rgb(0xbdb2ea)));
    scene.add(badges.board());
    for (int index = 0; index < count; ++index) {
        auto const animal = animalAt(index);
        auto const hideout = hideoutOf(setting.hideout, colorAt(index));
        scene.add(badges.emptyOne(animal)).at(badges.places[index]);
        scene.add(hideout.back).at(mouths[index]).scaled(scale);
        scene.add(fmt::format("mole{}", index + 1), peeker(animal.peeking))
            .at(mouths[index] + face * scale)
            .scaled(scale);
        scene.add(hideout.front).at(mouths[index]).scaled(scale).untouchable();
    }
    for (int index = 0; index < count; ++index) {
        auto const place = mouths[index] + face * scale;
        auto const whack = tickled(animalAt(index), scale, badges.places[index] - place, badges.radius, colorAt(index));
        scene.add(fmt::format("whack{}", index + 1), whack).at(place).hidden().untouchable();
    }

    Game game{
        .className = "WhackAMole_Act",
        .n = count,
        .instruction = "peekaboo",
        .backdrop = setting.backdrop,
        .sounds = {.right = stockSound("giggle")},
        .tile = sample.back + clipped(animalAt(0).peeking, inSight()).moved(face) + sample.front,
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
