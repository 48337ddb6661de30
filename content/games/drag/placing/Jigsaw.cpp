#include "games/Game.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

// A picture is cut into interlocking pieces, which lie around its frame.

namespace content {

using namespace placing;

namespace {

/// The hero fills the middle. The others keep the corners from being blank.
struct Subject {
    Backdrop place;
    char const* hero;
    char const* lowLeft;
    char const* lowRight;
    char const* high;
    /// A stock sound for the finished picture.
    char const* sound = nullptr;
};

using enum Backdrop;
constexpr Subject subjects[]{
    {Farm, "cow", "chick", "sunflower", "sun", "cow"},
    {Sea, "whale", "crab", "coral", "pufferfish", "splash"},
    {Town, "fire-engine", "traffic-cone", "dog", "helicopter", "siren"},
    {Savanna, "elephant", "grass", "snake", "parrot", "elephant"},
    {Playroom, "teddy-bear", "block", "beach-ball", "balloon", "giggle"},
    {Pond, "duck", "frog", "water-lily", "butterfly", "duck"},
    {Space, "rocket", "alien", "earth", "star", "whoosh"},
    {Garden, "cat", "tulip", "yarn", "bee", "cat"},
    {Snow, "penguin", "sled", "snowman", "snowflake"},
    {Farm, "pig", "carrot", "rooster", "rainbow", "pig"},
    {Sea, "octopus", "starfish", "shell", "fish", "bubbles"},
    {Meadow, "train", "daisy", "sheep", "hot-air-balloon", "train_whistle"},
    {Jungle, "monkey", "banana", "pineapple", "parrot", "monkey"},
    {Party, "cake", "gift", "party-hat", "balloon", "cheer"},
    {Forest, "squirrel", "toadstool", "hedgehog", "maple-leaf"},
    {Beach, "crab", "bucket", "sandcastle", "kite"},
    {Savanna, "giraffe", "turtle", "zebra", "bird"},
    {Town, "bus", "cat", "traffic-cone", "airplane", "horn"},
    {Night, "owl", "toadstool", "mouse", "star", "owl"},
    {Garden, "snail", "strawberry", "ladybug", "butterfly"},
    {Sea, "dolphin", "coral", "lobster", "jellyfish", "splash"},
    {Farm, "tractor", "pumpkin", "goose", "sun", "engine"},
    {Desert, "camel", "cactus", "lizard", "hot-air-balloon"},
    {Jungle, "tiger", "hibiscus", "frog", "butterfly", "lion"},
    {Fair, "carousel-horse", "popcorn", "ice-cream", "balloon", "horse"},
    {Snow, "snowman", "penguin", "gift", "bird"},
    {Meadow, "dog", "soccer-ball", "tulip", "kite", "dog"},
    {Pond, "sailboat", "swan", "fish", "sun", "splash"},
    {Jungle, "dinosaur", "egg", "turtle", "sun", "bear"},
    {Sky, "helicopter", "rainbow", "hot-air-balloon", "sun", "helicopter"},
    {Farm, "rooster", "chick", "corn", "bee", "rooster"},
    {Forest, "deer", "rabbit", "toadstool", "owl"},
    {Beach, "flamingo", "beach-ball", "starfish", "parrot"},
    {Space, "flying-saucer", "planet", "rocket", "moon", "magic"},
    {Meadow, "peacock", "rose", "snail", "rainbow", "bird"},
    {Fair, "dragon", "castle", "gem", "star", "magic"},
};

struct Cut {
    int columns;
    int rows;
};

constexpr Cut cuts[]{{2, 1}, {3, 1}, {2, 2}, {2, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 3}, {3, 3}};
constexpr std::array cloths{WoodTable, SkyDots, SunStripes, VioletDots, LeafStripes};
constexpr double cornerRadius = 24;
constexpr int mostAtTheSides = 6;

struct Painting {
    Art setting;
    /// Centred on the origin.
    Art hero;
    Point heroPlace;

    Art whole() const { return setting + hero.moved(heroPlace); }
};

Painting paint(Subject const& subject, Rect const& frame)
{
    bool const floats = subject.place == Sea || subject.place == Sky || subject.place == Space;
    auto const hero = picture(subject.hero, frame.height * 0.66, Facing::Left);
    Point const heroPlace = floats ? frame.centre() : frame.at(0.5, 0.82) - Point{0, hero.height() / 2};

    auto setting = backdrop(subject.place, backdropHeight * frame.width / frame.height).fittedInto(frame);
    if (!floats)
        setting += shadowUnder(hero.moved(heroPlace));
    setting += picture(subject.lowLeft, 104, Facing::Right).standingOn(frame.at(0.125, 0.96));
    setting += picture(subject.lowRight, 104, Facing::Left).standingOn(frame.at(0.875, 0.96));
    setting += picture(subject.high, 96).moved(frame.at(0.87, 0.14));
    return {clipped(setting, roundedRect(frame, cornerRadius)), hero, heroPlace};
}

struct Table {
    Rect frame;
    std::vector<Point> homes;
    /// What a waiting piece must fit into.
    Size room;
};

Table tableFor(int count)
{
    // Three strips are too tall to lie above each other.
    if (count == 3)
        return {Rect::around({-196, 26}, {510, 480}), row(count, {278, -10}, 128), {122, 400}};

    int const perSide = std::min(count, mostAtTheSides) / 2;
    double const step = 474.0 / perSide;
    auto homes = column(perSide, {-384, -10}, step);
    for (auto const home : column(perSide, {384, -10}, step))
        homes.push_back(home);
    if (count <= mostAtTheSides)
        return {Rect::around({0, 14}, {530, 490}), homes, {180, step - 8}};

    for (auto const home : row(count - mostAtTheSides, {0, 282}, 200))
        homes.push_back(home);
    return {Rect::around({0, -38}, {540, 456}), homes, {176, 140}};
}

/// One for all, so that waiting pieces still look as if they fit together.
double waitingScale(std::vector<CutPiece> const& pieces, Size room)
{
    constexpr double thickness = 18;
    double scale = 1;
    for (auto const& cut : pieces) {
        auto const box = cut.outline.bounds().grown(thickness / 2);
        scale = std::min({scale, room.width / box.width, room.height / box.height});
    }
    return scale;
}

/// A piece grows to its full size in the hand, and must not then touch its slot before it has been moved.
std::vector<Point> dealHomes(std::vector<CutPiece> const& pieces, std::vector<Point> homes, Random& random)
{
    constexpr int mostTries = 500;
    auto const isClear = [](CutPiece const& cut, Point home) {
        auto const slot = cut.outline.bounds().grown(12);
        return !Rect::around(home, slot.size()).intersects(slot);
    };
    for (int tries = 0; tries < mostTries; ++tries) {
        homes = random.shuffled(homes);
        if (std::ranges::equal(pieces, homes, isClear))
            return homes;
    }
    throw std::runtime_error("the pieces cannot all lie clear of their slots");
}

/// As thick as cardboard, and with the middle of its box on the origin.
Art loosePiece(CutPiece const& cut)
{
    auto const art = fill(cut.outline.moved({0, 10}), palette::ink.withAlpha(0.3)) + cut.art
        + line(cut.outline, palette::white, 7);
    return art.moved(-cut.outline.bounds().centre());
}

Clip slotFor(CutPiece const& cut)
{
    auto const empty = tinted(cut.art, palette::cream, 0.7) + line(cut.outline, rgb(0xcdb48c), 3);
    return looks({empty, cut.art + line(cut.outline, palette::ink.withAlpha(0.3), 2.5)});
}

Clip finale(Painting const& painting, Rect const& frame)
{
    Clip clip;
    clip.add(painting.setting);
    clip.add(cheering(painting.hero, 6)).at(painting.heroPlace);
    clip.add(twinkling(frame.size() * 1.15, 9)).at(frame.centre());
    return finaleOf(clip);
}

Art tileOf(std::vector<CutPiece> const& pieces)
{
    Art tile;
    for (auto const& cut : pieces) {
        Point const lift = &cut == &pieces.back() ? Point{44, 26} : Point{};
        tile += (cut.art + line(cut.outline, palette::white, 12)).moved(lift);
    }
    return tile;
}

Game makeGame(Level& level)
{
    auto const subject = level.cycle(subjects);
    auto const [columns, rows] = cuts[level.ramp(0, std::ssize(cuts) - 1)];
    int const count = columns * rows;
    auto const table = tableFor(count);
    auto const& frame = table.frame;
    auto const painting = paint(subject, frame);
    auto const pieces = cutJigsaw(painting.whole(), frame, columns, rows, level.index, cornerRadius);
    auto const homes = dealHomes(pieces, table.homes, level.random);
    double const scale = waitingScale(pieces, table.room);

    Scene scene;
    auto const frameColor = level.cycle(palette::rainbow);
    scene.add(raised(roundedRect(frame.grown(16), cornerRadius + 14), frameColor));
    for (int index = 0; index < count; ++index)
        scene.add(pieceName(index + 1, "target"), slotFor(pieces[index]));
    for (int index = 0; index < count; ++index) {
        auto const loose = loosePiece(pieces[index]);
        scene.add(pieceName(index + 1), looks({padded(loose.scaled(scale)), loose}))
            .at(homes[index])
            .touchTarget()
            .apartFrom(pieceName(index + 1, "target"));
    }
    scene.add("real", finale(painting, frame)).hidden().untouchable();
    scene.hand(homes.front(), pieces.front().cell.centre());

    Game game{
        .className = "Puzzle_Act",
        .n = count,
        .instruction = "jigsaw",
        .backdrop = level.cycle(cloths),
        .hand = Hand::Drag,
        .tile = tileOf(cutJigsaw(painting.whole(), frame, 2, 2, level.index, cornerRadius)),
        .cast = {subject.hero},
    };
    if (subject.sound)
        game.sounds.final = stockSound(subject.sound);
    game.setScene(scene);
    return game;
}

}

Recipe jigsaw()
{
    return {"jigsaw", makeGame};
}

}
