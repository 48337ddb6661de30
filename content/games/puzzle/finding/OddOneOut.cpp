#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/puzzle/finding/Choices.h"
#include "games/puzzle/finding/Riddles.h"
#include "kit/Props.h"
#include "vocabulary/Themes.h"

#include <fmt/core.h>

// One picture does not belong: first by what it is, then by its colour, then by its kind.

namespace content {

namespace {

using namespace finding;

constexpr int gamesOfEachSort = 10;
constexpr int mostInOneRow = 4;

struct Puzzle {
    std::string instruction;
    Backdrop backdrop;
    /// What each picture lies on, 200 across.
    Art ground;
    std::vector<Riddle> riddles;
};

/// One riddle more than is played, so that a game differs from one time to the next.
Puzzle puzzleOf(Level& level, int turns)
{
    constexpr std::array settings{
        "farm", "fruit", "jungle", "vehicles", "toys", "savanna", "sweets", "music", "snow", "beach"};
    int const step = level.index % gamesOfEachSort;
    int const riddles = turns + 1;
    auto const border = level.cycle(std::array{palette::coral, palette::sky, palette::violet});
    auto const plain = plainBackdrops()[level.index * 3 % plainBackdrops().size()];

    if (level.index < gamesOfEachSort) {
        auto const& setting = theme(settings[step]);
        auto const face = fill(circle(92), rgb(0xfff6dc));
        // The audience must not sit in the road.
        auto const place = setting.backdrop == Backdrop::Town ? Backdrop::Meadow : setting.backdrop;
        return {"odd_by_picture", place, raised(circle(100), border) + face,
            riddlesByPicture(setting.things, riddles, 3 + step * 3 / gamesOfEachSort, level.random)};
    }
    if (level.index < 2 * gamesOfEachSort) {
        auto const shapes = step < 6 ? Shapes::Same : Shapes::Different;
        return {"odd_by_color", plain, raised(circle(100), palette::white),
            riddlesByColor(shapes, riddles, 4 + step % 6 / 2, level.random)};
    }
    return {"odd_by_kind", plain, card({200, 200}, rgb(0xfff6dc), border),
        riddlesByKind(step, riddles, 4 + step / 4, level.random)};
}

struct Layout {
    std::vector<Point> places;
    double side;
};

Layout layoutOf(int count)
{
    if (count <= mostInOneRow)
        return {row(count, {0, -84}, 936.0 / count), 860.0 / count};
    return {grid(count, 3, {0, -40}, {250, 232}), 214};
}

/// In a brisk game the next riddle comes at the tap; otherwise the odd one dances first.
enum class Pace { Leisurely, Brisk };

Clip dancing(Art const& odd, double side)
{
    Clip clip;
    clip.add(touchable(odd)).on(1);
    clip.add(fill(star(side * 0.72, 12, 0.82, 6), palette::sun)).from(2).play(motion::popIn(), 2);
    clip.add(odd).from(2).play(motion::cheer(30).wait(3), 2);
    return clip.stopAt(1).stopAtEnd();
}

Clip riddleSet(Riddle const& riddle, Art const& ground, Pace pace, Random& random)
{
    auto const [inOrder, side] = layoutOf(static_cast<int>(riddle.pictures.size()));
    auto const places = random.shuffled(inOrder);
    auto const framed = [&](Art const& art) { return (ground + art.fitted(140)).scaled(side / 200); };

    Clip set;
    for (std::size_t index = 1; index < places.size(); ++index)
        set.add(fmt::format("wrong{}", index), choice(framed(riddle.pictures[index]))).at(places[index]).touchTarget();

    auto const odd = framed(riddle.pictures.front());
    set.add("right", pace == Pace::Brisk ? choice(odd) : dancing(odd, side)).at(places.front()).touchTarget();
    return set;
}

/// A pet watches from below the pictures; at the end it laughs, and two friends join it.
void addAudience(Scene& scene, int variant, int pictures)
{
    constexpr std::array species{
        "bear", "cat", "panda", "monkey", "pig", "tiger", "puppy", "lion", "sheep", "hippo", "bimble"};
    constexpr double scale = 0.56;
    double const feet = pictures <= mostInOneRow ? 346 : 456;
    auto const petAt = [&](int offset) { return pet(species[(variant + offset) % species.size()]); };

    Clip watcher;
    watcher.add(groundShadow(200)).at(0, feet - 4);
    watcher.add(petAt(0).idle()).at(0, feet).scaled(scale);
    Clip friends;
    friends.add(petAt(0).face(Mood::Happy)).at(0, feet).scaled(scale);
    for (int const side : {-1, 1}) {
        friends.add(groundShadow(200)).at(side * 230, feet - 4);
        friends.add(petAt(4 + side * 2).joyful()).at(side * 230, feet).scaled(scale);
    }
    friends.add(twinkling({800, 420}, 12)).at(0, -40);

    auto const stage = rect({widestStage, stageHeight});
    scene.add(watcher.mask(stage)).untouchable();
    scene.add("final", friends.mask(stage)).hidden().untouchable();
}

Game makeGame(Level& level)
{
    // The last game of each sort is a brisk one.
    auto const pace = level.index % gamesOfEachSort == gamesOfEachSort - 1 ? Pace::Brisk : Pace::Leisurely;
    int const turns = level.index < 3 ? 3 : 4;
    auto const puzzle = puzzleOf(level, turns);

    Scene scene;
    for (int number = 1; auto const& riddle : puzzle.riddles) {
        auto& set = scene.add(fmt::format("set_{}", number), riddleSet(riddle, puzzle.ground, pace, level.random));
        if (number++ > 1)
            set.hidden();
    }
    addAudience(scene, level.index, static_cast<int>(puzzle.riddles.front().pictures.size()));

    Game game{
        .className = "OddOneOut_Act",
        .n = turns,
        .instruction = puzzle.instruction,
        .backdrop = puzzle.backdrop,
        .tile = riddleTile(puzzle.riddles.front()),
        .cast = castOf(puzzle.riddles),
    };
    game.setScene(scene);
    return game;
}

}

Recipe oddOneOut()
{
    return {"odd", makeGame};
}

}
