#include "games/Game.h"
#include "games/trace/mazes/Country.h"
#include "games/trace/mazes/MazeRunner.h"
#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Props.h"

#include <cmath>
#include <fmt/core.h>

// The child draws the way, and an animal runs along it to its food, or at the carnival to a prize.

namespace content {

namespace {

using enum Land;

// What a wrong goal does, and with that which class plays the maze.
enum class WrongGoal { WipesTheTrace, OnlySounds };

struct Outing {
    const char* animal;
    Land place;
};

constexpr Outing outings[]{
    {"rabbit", Meadow},
    {"monkey", Jungle},
    {"penguin", Snow},
    {"mouse", Playroom},
    {"horse", Farm},
    {"dolphin", Reef},
    {"squirrel", Forest},
    {"elephant", Savanna},
    {"dog", Garden},
    {"otter", River},
    {"pig", Farm},
    {"hedgehog", Forest},
    {"cat", Playroom},
    {"hippo", Savanna},
    {"bee", Garden},
    {"whale", Reef},
    {"parrot", Jungle},
    {"polar-bear", Snow},
    {"donkey", Meadow},
    {"turtle", River},
    {"rooster", Farm},
    {"bear", Forest},
    {"giraffe", Savanna},
    {"shark", Reef},
    {"snail", Garden},
    {"panda", Jungle},
    {"hamster", Playroom},
    {"flamingo", River},
    {"cow", Farm},
    {"seal", Snow},
    {"chick", Meadow},
    {"gorilla", Jungle},
};

constexpr MazeSize sizes[]{
    {4, 2, 5, 0},
    {4, 2, 6, 0},
    {4, 2, 8, 0},
    {5, 3, 11, 0},
    {4, 2, 6, 1},
    {5, 3, 7, 1},
    {5, 3, 9, 1},
    {5, 3, 8, 2},
    {5, 3, 9, 2},
    {6, 3, 10, 2},
    {6, 3, 11, 3},
    {6, 3, 12, 3},
    {6, 4, 11, 3},
    {6, 4, 12, 3},
    {6, 4, 13, 4},
    {6, 4, 14, 4},
};

constexpr double trailWidth = 40;
// Short enough for a piece's line to stay inside its reach, and for a quick finger to skip a piece or two.
constexpr double longestPiece = pieceReach / 2 - trailWidth / 2;
constexpr double animalSide = 168;
constexpr double goalSide = 112;
constexpr double obstacleSide = 104;

Child& addPiece(Clip& traces, std::string name, const Art& art, Point place)
{
    return traces.add(std::move(name), still(fill(rect({pieceReach, pieceReach}), palette::clear) + art)).at(place);
}

// Covers the corridor, but for its first point. Only the last piece has a name.
void addPieces(Clip& traces, const Corridor& corridor, Color trail, const std::string& lastName)
{
    for (size_t index = 1; index < corridor.size(); ++index) {
        const auto way = corridor[index] - corridor[index - 1];
        const int pieces = static_cast<int>(std::ceil(way.length() / longestPiece));
        for (int piece = 1; piece <= pieces; ++piece) {
            const bool isLast = piece == pieces && index + 1 == corridor.size();
            const auto stroke = line(segment(-way / pieces, {}), trail, trailWidth);
            addPiece(traces, isLast ? lastName : "", stroke, corridor[index - 1] + way * piece / pieces).touchTarget();
        }
    }
}

// Its first piece lies so far in that a finger which only passes the fork does not find it.
void addDeadEnd(Clip& traces, Corridor corridor, Color trail)
{
    constexpr double firstPiece = pieceReach / 2 + 49;
    const double heading = (corridor[1] - corridor[0]).angle();
    corridor.front() += polar(firstPiece, heading);
    addPiece(traces, "", line(segment(polar(-longestPiece, heading), {}), trail, trailWidth), corridor.front());
    addPieces(traces, corridor, trail, "lastObjWrong");
}

struct Maze {
    MazePlan plan;
    Terrain terrain;
    WrongGoal wrongGoal;

    size_t wrongGoals() const { return plan.deadEnds.size(); }
    Point wrongGoalAt(size_t index) const { return plan.deadEnds[index].back(); }
    Art obstacle(size_t index) const
    {
        return picture(terrain.obstacles[index % terrain.obstacles.size()], obstacleSide).moved(wrongGoalAt(index));
    }
};

Clip tracesOf(const Maze& maze)
{
    const auto& route = maze.plan.route;
    const auto trail = maze.terrain.trail;
    Clip traces;
    // The start reaches well into the corridor, for the child who begins in front of the animal.
    const auto lead = (route[1] - route[0]) / 2;
    const auto start = fill(rect(Rect::around(lead, {pieceReach, pieceReach})), palette::clear)
        + line(segment({}, lead), trail, trailWidth);
    addPiece(traces, "startTrace", start, route.front()).touchTarget();
    for (const auto& deadEnd : maze.plan.deadEnds)
        addDeadEnd(traces, deadEnd, trail);
    addPieces(traces, route, trail, "lastObj");
    // Stars tell the child that this is the right way.
    for (size_t index = 1; index + 1 < route.size(); ++index)
        addPiece(traces, "victoryPath", plumpStar(16, palette::white), route[index]);

    int goalFrame = 2;
    if (maze.wrongGoal == WrongGoal::WipesTheTrace) {
        for (size_t index = 0; index < maze.wrongGoals(); ++index) {
            const auto cross = playingOnce(roundButton(Glyph::Cross, palette::coral, 54), motion::popIn(6));
            traces.add(cross).on(2).at(maze.wrongGoalAt(index) + Point{62, -62});
        }
        goalFrame = 3;
    }
    Art goldenWay
        = line(polyline(route), palette::white, trailWidth + 14) + line(polyline(route), palette::sun, trailWidth + 2);
    for (const auto cell : route)
        goldenWay += plumpStar(16, palette::white).moved(cell);
    traces.add(goldenWay).on(goalFrame);
    return traces.stopAt(1);
}

// Marks the goal, and sets off whatever lies there.
Art plate(Color color)
{
    return fill(star(74, 16, 0.9, 4), palette::white) + fill(circle(61), color.lighter(0.45));
}

Art tileOf(const Maze& maze, const Art& animal, const Art& goal)
{
    const auto way = svgPath("M-62 -46 h70 a23 23 0 0 1 0 46 h-16 a23 23 0 0 0 0 46 h70");
    return line(way, maze.terrain.wallShade.lighter(0.15), 46) + line(way, maze.terrain.road, 28)
        + line(dashed(way, 1, 15), maze.terrain.trail, 9) + withRim(animal.fitted(92), 4).moved({-70, -38})
        + withRim(goal.fitted(66), 4).moved({72, 40});
}

Game gameOf(const Maze& maze, const MazeRunner& runner, Random& random)
{
    const auto& route = maze.plan.route;
    Art obstacles;
    for (size_t index = 0; index < maze.wrongGoals(); ++index)
        obstacles += withRim(maze.obstacle(index), 4);

    Clip bound;
    bound.add("traces", tracesOf(maze));
    bound.add(obstacles).untouchable();
    bound.add(twinkling({goalSide + 24, goalSide + 24})).at(route.back()).untouchable();
    bound.add("runChar", runner.clip());

    // The animal stands a little above its cell, and bobs.
    const auto waiting = Rect::around(route.front() + Point{0, -22}, {animalSide + 12, animalSide + 12});
    const double scale = scaleClearOfButtons(maze.plan, {waiting});
    Scene scene;
    scene.add("country", countryOf(maze.plan, maze.terrain, random, scale)).untouchable();
    scene.add("goalPlate", plate(maze.terrain.trail)).at(route.back() * scale).scaled(scale);
    scene.add("tracebound", bound).scaled(scale);
    const bool goesOnStraight = route[2] - route[1] == route[1] - route[0];
    // It starts a little way along, where it does not hide the animal.
    const auto ahead = polar(animalSide / 2, (route[1] - route[0]).angle());
    scene.hand((route[0] + ahead) * scale, route[goesOnStraight ? 2 : 1] * scale);

    Game game{
        .className = maze.wrongGoal == WrongGoal::WipesTheTrace ? "maze_Act" : "maze_PathTracing",
        .backdrop = maze.terrain.view,
        .hand = Hand::Drag,
        .sounds = {.right = "CommonSounds/Tracing/step.mp3"},
    };
    game.setScene(scene);
    return game;
}

// The mazes before it in the list are planned over again, so that no route comes twice.
MazePlan planFor(const Level& level)
{
    Random random("maze routes");
    std::vector<MazePlan> plans;
    for (Level earlier = level; std::ssize(plans) <= level.index;) {
        earlier.index = std::ssize(plans);
        plans.push_back(planMaze(sizes[earlier.ramp(0, std::ssize(sizes) - 1)], random, plans));
    }
    return plans.back();
}

Game makeGame(Level& level)
{
    const auto outing = level.cycle(outings);
    // Each size is met first in the more forgiving form.
    const auto wrongGoal = level.index % 2 == 0 ? WrongGoal::OnlySounds : WrongGoal::WipesTheTrace;
    const Maze maze{planFor(level), terrainOf(outing.place), wrongGoal};
    const auto animal = picture(outing.animal, animalSide, Facing::Right);
    const auto food = picture(thing(outing.animal).food, goalSide);

    MazeRunner runner(animal, maze.plan.route);
    runner.addFood(food);
    if (outing.place == Playroom || outing.place == Meadow)
        runner.addBalloon(level.cycle(palette::rainbow));

    auto game = gameOf(maze, runner, level.random);
    game.instruction = "maze_to_the_food";
    game.tile = tileOf(maze, animal, food);
    game.cast = {outing.animal};
    return game;
}

Game makeCarnivalGame(Level& level)
{
    constexpr std::array prizes{"teddy-bear", "crown", "gift", "trophy"};
    constexpr std::array visitors{"carousel-horse", "pinata"};
    constexpr std::array carnivalSizes{MazeSize{5, 3, 8, 1}, MazeSize{6, 3, 11, 2}};
    const Maze maze{planMaze(level.cycle(carnivalSizes), level.random), terrainOf(Fair), WrongGoal::OnlySounds};
    const auto animal = picture(level.cycle(visitors), animalSide, Facing::Right);

    MazeRunner runner(animal, maze.plan.route);
    for (int number = 1; const auto* prize : prizes)
        runner.addPrize(fmt::format("obj_{}", number++), picture(prize, goalSide));

    auto game = gameOf(maze, runner, level.random);
    game.name = fmt::format("Carnival-games_maze_{}", level.index + 1);
    game.instruction = "maze_to_the_prize";
    game.tile = tileOf(maze, animal, picture(level.cycle(prizes)));
    game.cast = {level.cycle(visitors)};
    return game;
}

}

Recipe mazes()
{
    return {"maze", makeGame};
}

Recipe carnivalMazes()
{
    return {"carnival_maze", makeCarnivalGame};
}

}
