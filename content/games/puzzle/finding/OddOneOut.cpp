#include "games/Game.h"
#include "games/puzzle/Audience.h"
#include "games/puzzle/finding/Choices.h"
#include "games/puzzle/finding/Riddles.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

// A pet holds a bunch of balloons. The picture on one does not belong: first by what it is, then by its colour, then by
// its kind.

namespace content {

namespace {

using namespace finding;

constexpr int gamesOfEachSort = 10;
constexpr Point holderFeet{0, 346};
constexpr double holderScale = 0.56;

struct Puzzle {
    std::string instruction;
    Backdrop backdrop;
    Color balloon;
    std::vector<Riddle> riddles;
};

// One riddle more than is played, so that a game differs from one time to the next.
Puzzle puzzleOf(Level& level, int turns)
{
    constexpr std::array settings{
        "farm", "fruit", "jungle", "vehicles", "toys", "savanna", "sweets", "music", "snow", "beach"};
    using enum Backdrop;
    constexpr std::array outings{Fair, Party, Garden, Snow, Playroom, Beach, Forest, Stage, Farm};
    const int step = level.index % gamesOfEachSort;
    const int riddles = turns + 1;
    const auto color = level.cycle(std::array{palette::coral, palette::sky, palette::orange, palette::violet});

    if (level.index < gamesOfEachSort) {
        const auto& setting = theme(settings[step]);
        return {"odd_by_picture", asPlaceToStay(setting.backdrop), color,
            riddlesByPicture(setting.things, riddles, 3 + step * 3 / gamesOfEachSort, level.random)};
    }
    if (level.index < 2 * gamesOfEachSort) {
        // The balloons must bring no colour of their own into it.
        constexpr Color silver = rgb(0xcfcde0);
        const auto shapes = step < 6 ? Shapes::Same : Shapes::Different;
        return {"odd_by_color", level.cycle(outings), silver,
            riddlesByColor(shapes, riddles, 4 + step % 6 / 2, level.random)};
    }
    return {"odd_by_kind", level.cycle(outings), color, riddlesByKind(step, riddles, 4 + step / 4, level.random)};
}

struct Bunch {
    std::vector<Point> places;
    double side;
};

// An arch of three to six balloons over the pet, whose lowest on the right keeps clear of Next at 4:3.
Bunch bunchOf(int count)
{
    static const std::map<int, Bunch> bunches{
        {3, {{{-314, -64}, {0, -128}, {314, -64}}, 286}},
        {4, {{{-348, -30}, {-124, -154}, {124, -154}, {348, -30}}, 232}},
        {5, {{{-344, 80}, {-240, -118}, {0, -166}, {240, -118}, {344, 80}}, 222}},
        {6, {{{-340, 94}, {-340, -114}, {-114, -168}, {114, -168}, {340, -114}, {340, 94}}, 212}},
    };
    return bunches.at(count);
}

// 200 across, and without its knot.
Art balloonWith(const Art& picture, Color color)
{
    return fill(circle(100), color) + fill(circle({-1, -2}, 91), color.lighter(0.9))
        + line(arc({}, 80, 205, 245), palette::white, 9) + picture.fitted(134);
}

// From a knot under each balloon to the pet's paws.
Art strings(const Bunch& bunch, Color color)
{
    const Point paws = holderFeet + Pet::belly * holderScale;
    Art art;
    for (const auto place : bunch.places) {
        const Point knot = place + polar(bunch.side / 2, 90 + place.x / 14);
        const auto string = Path().moveTo(knot).quadTo({knot.x * 0.7, paws.y}, paws);
        art += line(string, palette::ink.withAlpha(0.45), 3.5)
            + fill(roundedPolygon({{0, -10}, {15, 18}, {-15, 18}}, 5), color.darker(0.12))
                  .turned(place.x / 14)
                  .moved(knot);
    }
    return art;
}

// In a brisk game the next riddle comes at the tap; otherwise the odd one dances first.
enum class Pace { Leisurely, Brisk };

// The burst behind an outer balloon would reach past the sides of the narrowest stage. There it is a little smaller,
// and what is still too much moves it inwards.
Clip dancing(const Art& odd, double side, double across)
{
    const double roomToTheSide = narrowestStage / 2 - 4 - std::abs(across);
    const double burst = std::max(side * 0.62, std::min(side * 0.72, roomToTheSide));
    const double inwards = std::max(0.0, burst - roomToTheSide) * (across > 0 ? -1 : 1);
    Clip clip;
    clip.add(touchable(odd)).on(1);
    clip.add(fill(star(burst, 12, 0.82, 6), palette::sun)).at(inwards, 0).from(2).play(motion::popIn(), 2);
    clip.add(odd).from(2).play(motion::cheer(30).wait(3), 2);
    return clip.stopAt(1).stopAtEnd();
}

Clip riddleSet(const Riddle& riddle, Color balloon, Pace pace, Random& random)
{
    const auto [inOrder, side] = bunchOf(static_cast<int>(riddle.pictures.size()));
    const auto places = random.shuffled(inOrder);
    const auto framed = [&, side = side](const Art& art) { return balloonWith(art, balloon).scaled(side / 200); };

    Clip set;
    for (std::size_t index = 1; index < places.size(); ++index)
        set.add(fmt::format("wrong{}", index), choice(framed(riddle.pictures[index]))).at(places[index]).touchTarget();

    const auto odd = framed(riddle.pictures.front());
    set.add("right", pace == Pace::Brisk ? choice(odd) : dancing(odd, side, places.front().x))
        .at(places.front())
        .touchTarget();
    return set;
}

// At the end the pet laughs, and two friends join it.
void addAudience(Scene& scene, int variant)
{
    constexpr double friendScale = 0.42;
    const auto holder = petNumber(variant);
    Clip friends;
    friends.add(holder.face(Mood::Happy)).at(holderFeet).scaled(holderScale);
    for (const int side : {-1, 1}) {
        const Point feet = holderFeet + Point{side * 176, 0};
        friends.add(groundShadow(150)).at(feet);
        friends.add(petNumber(variant + 4 + side * 2).joyful()).at(feet).scaled(friendScale);
    }
    friends.add(twinkling({800, 420}, 12)).at(0, -40);

    scene.add(groundShadow(200)).at(holderFeet - Point{0, 4});
    scene.add(holder.idle()).at(holderFeet).scaled(holderScale).untouchable();
    scene.add("final", friends).hidden().untouchable();
}

Game makeGame(Level& level)
{
    // The last game of each sort is a brisk one.
    const auto pace = level.index % gamesOfEachSort == gamesOfEachSort - 1 ? Pace::Brisk : Pace::Leisurely;
    const int turns = level.index < 3 ? 3 : 4;
    const auto puzzle = puzzleOf(level, turns);

    Scene scene;
    scene.add(strings(bunchOf(static_cast<int>(puzzle.riddles.front().pictures.size())), puzzle.balloon));
    for (int number = 1; const auto& riddle : puzzle.riddles) {
        auto& set = scene.add(fmt::format("set_{}", number), riddleSet(riddle, puzzle.balloon, pace, level.random));
        if (number++ > 1)
            set.hidden();
    }
    addAudience(scene, level.index);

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
