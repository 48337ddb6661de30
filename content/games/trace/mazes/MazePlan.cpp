/*
 * Finds a maze by trial. Each attempt starts from the same empty grid, digs a random route from
 * the leftmost column to the rightmost and then branches dead ends off it. A step that breaks a
 * rule returns false, and planMaze drops the whole plan instead of repairing it.
 */
#include "games/trace/mazes/MazePlan.h"

#include "kit/Layout.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr int attempts = 200000;
constexpr int longestDeadEnd = 3;
// Further out than this, the top and bottom of a tall maze are under Back or Next.
constexpr double betweenTheButtons = 346;

MazePlan emptyGrid(MazeSize size)
{
    constexpr double span = 750;
    const bool isTall = size.rows > 3;
    // The width is rounded down to a whole number so that steps from cell to cell land exactly on
    // the grid's points, which dig compares for equality. Seven columns give 750 / 6 = 125. There
    // must be at least two.
    const Size pitch{std::floor(span / (size.columns - 1)), size.rows == 2 ? 290 : 156};
    if (std::min(pitch.width, pitch.height) <= pieceReach)
        throw std::runtime_error("the corridors are so close that a trace would jump the walls");

    auto cells = grid(size.columns * size.rows, size.columns, {0, isTall ? 24 : 0}, pitch);
    std::erase_if(cells, [](Point cell) {
        return !playArea.contains(Rect::around(cell, {pieceReach, pieceReach}))
            && std::abs(cell.x) + pieceReach / 2 > betweenTheButtons;
    });
    return {.cells = cells, .pitch = pitch};
}

// Lengthens the corridor, which is part of the plan, through cells that are still free, for as long as there are any.
void dig(MazePlan& plan, Corridor& corridor, int cells, Random& random)
{
    while (std::ssize(corridor) < cells) {
        std::vector<Point> free;
        for (const auto step : {Point{plan.pitch.width, 0}, Point{0, plan.pitch.height}}) {
            for (const auto cell : {corridor.back() + step, corridor.back() - step}) {
                if (std::ranges::count(plan.cells, cell) > 0 && !plan.isDug(cell))
                    free.push_back(cell);
            }
        }
        // A corridor that is boxed in stays shorter than asked, so the callers check its length.
        if (free.empty())
            return;
        corridor.push_back(random.pick(free));
    }
}

bool digRoute(MazePlan& plan, int cells, Random& random)
{
    const auto [leftmost, rightmost] = std::ranges::minmax(plan.cells, {}, &Point::x);
    plan.route = {random.pick(plan.cells)};
    if (plan.route.front().x != leftmost.x)
        return false;
    dig(plan, plan.route, cells, random);
    // On a way that begins upwards, the tutorial's hand would hide the animal.
    const bool beginsUpwards = plan.route.at(1).y < plan.route.front().y;
    // A route that got stuck one cell short still passes: for 12 cells, 11 will do.
    return !beginsUpwards && std::ssize(plan.route) >= cells - 1 && plan.route.back().x == rightmost.x;
}

// What stands at the ends of two corridors would hide the wall between them.
bool endsBesideAnother(const MazePlan& plan)
{
    // With a pitch of 125 by 156 even diagonal neighbours count, at just under 200; with 150 by
    // 156 they are 216 apart and do not.
    constexpr double neighbouring = 200;
    const auto isBeside = [&](Point end) { return distance(end, plan.deadEnds.back().back()) <= neighbouring; };
    return isBeside(plan.route.front()) || isBeside(plan.route.back())
        || std::any_of(plan.deadEnds.begin(), plan.deadEnds.end() - 1,
            [&](const Corridor& deadEnd) { return isBeside(deadEnd.back()); });
}

bool digDeadEnds(MazePlan& plan, int count, Random& random)
{
    for (const auto fork : random.shuffled(Corridor(plan.route.begin() + 1, plan.route.end() - 1))) {
        if (std::ssize(plan.deadEnds) == count)
            break;
        // The dead end joins the plan before it is dug, so that isDug sees its own cells and it
        // cannot cross itself. It starts with the fork, so a size of 1 means that nothing was dug.
        // Taking it back out frees its cells for later forks.
        dig(plan, plan.deadEnds.emplace_back(Corridor{fork}), 1 + longestDeadEnd, random);
        if (plan.deadEnds.back().size() == 1 || endsBesideAnother(plan))
            plan.deadEnds.pop_back();
    }
    std::ranges::stable_sort(plan.deadEnds, std::greater{}, &Corridor::size);
    return std::ssize(plan.deadEnds) == count;
}

}

bool MazePlan::isDug(Point cell) const
{
    const auto holds = [cell](const Corridor& corridor) { return std::ranges::count(corridor, cell) > 0; };
    return holds(route) || std::ranges::any_of(deadEnds, holds);
}

MazePlan planMaze(MazeSize size, Random& random, const std::vector<MazePlan>& others)
{
    const auto empty = emptyGrid(size);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        auto plan = empty;
        // Only the routes are compared, so a known route with other dead ends is refused as well.
        // Dead ends come last, since they need a finished route to fork from.
        if (digRoute(plan, size.routeCells, random) && std::ranges::count(others, plan.route, &MazePlan::route) == 0
            && digDeadEnds(plan, size.deadEnds, random))
            return plan;
    }
    throw std::runtime_error("no maze of that size was found");
}

}
