#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Pets.h"
#include "games/tap/Flight.h"
#include "games/tap/peekaboo/Hideouts.h"
#include "games/tap/peekaboo/Peeking.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// Animals peek out of their hiding places. One that is tapped giggles and floats up to join the others, and a
// keepsake fills its place.

namespace content {

namespace {

using namespace sketch;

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
        {Space, Crater, {"bimble", "monkey", "mouse", "dog"}},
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
        {Night, Burrow, {"cat", "fox", "mole", "owl", "mouse", "bear", "hedgehog", "rabbit"}},
        {Party, Carton, {"panda", "lion", "koala", "pig", "frog", "tiger", "hippo", "monkey"}},
        {Snow, IceHole, {"polar-bear", "penguin", "seal", "whale", "otter", "dog", "rabbit", "fox", "owl"}},
        {Farm, Burrow, {"cow", "pig", "mole", "sheep", "dog", "cat", "mouse", "rabbit", "chick"}},
    };
}

// Animals and hideouts are drawn for this size, and scaled to fit their number.
constexpr double side = 200;

Art mole()
{
    constexpr Color fur = rgb(0x80675f);
    constexpr Color skin = rgb(0xffb3b8);
    const auto half = disc({34, -128}, 11, palette::ink) + disc({37, -132}, 4, palette::white)
        + oval({56, -98}, {28, 18}, skin.withAlpha(0.6)) + oval({62, -30}, {48, 36}, skin)
        + stroke("M54 -24 v10 M68 -24 v10", skin.darker(0.25), 4);
    return box({-86, -196, 172, 196}, fur, 80) + oval({0, -90}, {84, 66}, fur.lighter(0.55)) + mirrored(half)
        + box({-10, -82, 20, 18}, palette::white, 4) + stroke("M-22 -88 q22 14 44 0", palette::ink, 5)
        + oval({0, -108}, {40, 28}, palette::coral);
}

// The origin is the middle of what shows while it peeks.
struct Animal {
    Art peeking;
    // All of it, out of its hideout.
    Art laughing;
};

Animal animalOf(const std::string& name)
{
    constexpr std::array pets{"bear", "bimble", "cat", "cow", "dog", "elephant", "fox", "frog", "hippo", "koala",
        "lion", "monkey", "mouse", "panda", "pig", "polar-bear", "rabbit", "sheep", "tiger"};
    if (std::ranges::find(pets, name) == pets.end()) {
        const auto art = name == "mole" ? mole().fitted(side) : picture(name, side * 0.94);
        return {art, art};
    }
    constexpr double scale = 0.58;
    const auto animal = pet(name);
    return {(animal.body + animal.face()).scaled(scale).moved({0, 150}),
        animal.art(Mood::Happy).scaled(scale).moved({0, 110})};
}

struct Layout {
    // The back row first.
    std::vector<Point> mouths;
    double scale;
};

// `depth` is how far a hideout reaches below its opening.
Layout layoutFor(int count, double depth)
{
    // Three stand high enough that the last stays clear of the Next button on a 4:3 screen.
    if (count == 3) {
        constexpr double scale = 1.2;
        return {row(count, {0, 246 - depth * scale}, 310), scale};
    }
    const int inFront = count / 2;
    // Narrow enough that the front row stays clear of the Next button on a 4:3 screen.
    const double step = 880 / (count - inFront + (count % 2 ? 0 : 0.5));
    const double stagger = count % 2 ? 0 : step / 4;
    const double scale = std::min(1.05, step / 262);
    const double frontLine = std::min(280.0, 350 - depth * scale);
    auto mouths = row(count - inFront, {stagger, frontLine - 168}, step);
    for (const auto mouth : row(inFront, {-stagger, frontLine}, step))
        mouths.push_back(mouth);
    return {mouths, scale};
}

// Both clips of an animal have their origin here, above the opening, since that is where the hand points.
constexpr Point face{0, -side * 0.4};

// What is above the ground, or inside the opening.
Path inSight()
{
    return unite(rect({-side * 0.7, -side, side * 1.4, side - face.y}), ellipse(-face, {196, 58}));
}

Clip peeker(const Art& animal)
{
    Clip clip;
    clip.add(animal).play(peek({.at = {0, inSight().bounds().bottom() + 4 - animal.bounds().top()}}));
    clip.add(fill(rect(Size{side * 0.96, side}), palette::clear)).touchTarget();
    return clip.mask(inSight()).solid();
}

// The boxes in which the animals float, in one row or in two, each centred, so that none covers another.
std::vector<Rect> gathering(int count)
{
    constexpr double width = 740;
    constexpr double top = -340;
    constexpr double bottom = -60;
    const int rows = count > 5 ? 2 : 1;
    const int across = (count + rows - 1) / rows;
    const Size cell{std::min(260.0, width / across), (bottom - top) / rows};
    std::vector<Rect> cells;
    for (int index = 0; index < count; ++index) {
        const int rowIndex = index / across;
        const int inRow = rowIndex == 0 ? across : count - across;
        const double x = -cell.width * inRow / 2 + cell.width * (index % across + 0.5);
        cells.push_back(Rect::around({x, top + cell.height * (rowIndex + 0.5)}, cell));
    }
    return cells;
}

// The animal in a bubble where there is water or no air, and otherwise on a balloon's string.
Art afloat(const Art& animal, Backdrop backdrop, Color color)
{
    const double size = std::max(animal.width(), animal.height());
    if (backdrop == Backdrop::Sea || backdrop == Backdrop::Bathroom || backdrop == Backdrop::Space)
        return soapBubble(size * 0.54, color) + animal.scaled(0.84);
    const Point above{size * 0.3, size * -0.62};
    return line(segment({0, size * 0.2}, above), palette::white, 3)
        + balloon(color, size * 0.42).turned(12).moved(above) + animal;
}

// It laughs and leaps to `perch`, where it stays as `floating`.
Clip tickled(const Art& laughing, const Art& floating, double shrink, Point perch, int variant)
{
    constexpr int flight = 12;
    const int leapsOn = giggling().frames();
    const int landsOn = leapsOn + flight;
    Clip clip;
    clip.add(burst(laughing.height(), {fill(heart(36), palette::coral), plumpStar(16)}, 10, 16)).from(2);
    clip.add(laughing)
        .during(1, landsOn - 1)
        .play(giggling())
        .play(tumble({.at = perch, .scale = shrink}, 60, flight), leapsOn);
    clip.add(idling(floating, variant)).from(landsOn).at(perch);
    clip.add(starBurst(110)).from(landsOn).at(perch);
    return clip.label(clip.frames(), "stop");
}

// It comes up as the animal leaps away.
void addKeepsake(Clip& whack, const Art& keepsake, const Container& hideout, double scale)
{
    const int start = giggling().frames() + 3;
    const auto inView = subtract(rect(keepsake.bounds()), coverage(hideout.front));
    whack.add(clipped(keepsake, inView).scaled(scale)).from(start).at(-face * scale).play(motion::popIn(8), start);
}

// For the backdrops whose own ground is too low to hold two rows.
Art highGround(Color color)
{
    return shape("M-864 30 Q-430 -40 0 -4 T864 -6 V360 H-864 z", color);
}

Game makeGame(Level& level)
{
    const auto setting = level.cycle(settings());
    const int count = level.ramp(3, 9);
    const auto sample = hideoutOf(setting.hideout, palette::coral);
    const auto [mouths, scale] = layoutFor(count, sample.whole().bounds().bottom());
    const auto cells = gathering(count);
    const auto animalAt = [&](int index) { return animalOf(setting.animals[index % setting.animals.size()]); };
    const auto colorAt = [](int index) { return palette::rainbow[index * 5 % palette::rainbow.size()]; };

    Scene scene;
    if (setting.backdrop == Backdrop::Sea || setting.backdrop == Backdrop::Space)
        scene.add(highGround(setting.backdrop == Backdrop::Sea ? rgb(0xf9e2a6) : rgb(0xbdb2ea)));
    for (int index = 0; index < count; ++index) {
        const auto animal = animalAt(index);
        const auto hideout = hideoutOf(setting.hideout, colorAt(index));
        scene.add(hideout.back).at(mouths[index]).scaled(scale);
        scene.add(fmt::format("mole{}", index + 1), peeker(animal.peeking))
            .at(mouths[index] + face * scale)
            .scaled(scale);
        scene.add(hideout.front).at(mouths[index]).scaled(scale).untouchable();
    }
    for (int index = 0; index < count; ++index) {
        const auto place = mouths[index] + face * scale;
        const auto laughing = withRim(animalAt(index).laughing.scaled(scale), 5);
        // The balloon or the bubble grows with the animal, so one trial gives the size that fills the cell.
        const auto room = cells[index].grown(-8);
        const auto trial = afloat(laughing, setting.backdrop, colorAt(index)).bounds();
        const double shrink = std::min(room.width / trial.width, room.height / trial.height);
        const auto floating = afloat(laughing.scaled(shrink), setting.backdrop, colorAt(index));
        const Point perch = room.centre() - floating.bounds().centre();
        auto whack = tickled(laughing, floating, shrink, perch - place, index);
        addKeepsake(whack, keepsakeOf(setting.hideout, index), hideoutOf(setting.hideout, colorAt(index)), scale);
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
