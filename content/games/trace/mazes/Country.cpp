/*
 * Draws a planned maze as a landscape of ground, roads, walls and landmarks. Roads turns the plan
 * into an outline to fill and a distance to the nearest roadside, and the distance decides where
 * walls, road marks and landmarks may go. Walls and landmarks draw in turn from the same Random,
 * so another order or one more pick changes the picture for a given seed. The scale for countryOf
 * can come from scaleClearOfButtons, which measures the same roads.
 */
#include "games/trace/mazes/Country.h"

#include "kit/ArtOperations.h"
#include "kit/Contours.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/backdrops/Scenery.h"

#include <algorithm>

namespace content {

namespace {

constexpr Rect stage = Rect::around({}, {widestStage, stageHeight});
constexpr double roadWidth = 84;
constexpr double wallWidth = 54;

// The corridors, widened into a clearing wherever one ends.
class Roads {
public:
    // A dead end begins with its fork, a cell of the route, so its road joins the route's without
    // a gap. Both clearing radii exceed 42, half the road, or the clearings would not show.
    explicit Roads(const MazePlan& plan)
        : m_corridors(plan.deadEnds)
        , m_clearings{{plan.route.front(), 76}, {plan.route.back(), 76}}
    {
        for (const auto& deadEnd : plan.deadEnds)
            m_clearings.push_back({deadEnd.back(), 54});
        m_corridors.push_back(plan.route);
    }

    Path area() const
    {
        // United into one outline, so that the grown and shifted copies in countryOf show no seams
        // where corridors meet.
        Path area;
        for (const auto& corridor : m_corridors)
            area = unite(area, thicken(polyline(corridor), roadWidth));
        for (const auto& [centre, radius] : m_clearings)
            area = unite(area, circle(centre, radius));
        return soften(area, 9);
    }

    // From the nearest roadside; negative on a road.
    double distanceTo(Point place) const
    {
        // The shape is that of area() before its corners are softened. Beside a corridor, a place
        // 50 from the middle line is 50 - 42 = 8 from the roadside, and one on the line is at -42.
        double nearest = widestStage;
        for (const auto& corridor : m_corridors) {
            for (size_t index = 1; index < corridor.size(); ++index)
                nearest
                    = std::min(nearest, distanceToSegment(place, corridor[index - 1], corridor[index]) - roadWidth / 2);
        }
        for (const auto& [centre, radius] : m_clearings)
            nearest = std::min(nearest, distance(place, centre) - radius);
        return nearest;
    }

private:
    struct Clearing {
        Point centre;
        double radius;
    };

    std::vector<Corridor> m_corridors;
    std::vector<Clearing> m_clearings;
};

// Things on the ground. The nearer ones are drawn over those behind.
class Planting {
public:
    void add(Art art, Point place) { m_things.push_back({std::move(art), place}); }

    bool hasAnyWithin(double reach, Point place) const
    {
        return std::ranges::any_of(m_things, [&](const Thing& thing) { return distance(thing.place, place) < reach; });
    }

    bool hasAnyIn(const Rect& box) const
    {
        return std::ranges::any_of(
            m_things, [&](const Thing& thing) { return thing.art.bounds().moved(thing.place).intersects(box); });
    }

    // Each kind of thing is stored once, however often it stands here.
    Clip clip() const
    {
        auto things = m_things;
        std::ranges::stable_sort(things, {}, [](const Thing& thing) { return thing.place.y; });
        Clip all;
        for (const auto& [art, place] : things)
            all.add(art).at(place);
        return all;
    }

private:
    struct Thing {
        Art art;
        Point place;
    };

    std::vector<Thing> m_things;
};

// Row by row.
std::vector<Point> pointsAcross(const Rect& box, double step)
{
    // The added one gives even a box smaller than a step a point. A box 50 wide at a step of 15
    // gets 4 columns, which span 45 about its centre.
    const int columns = static_cast<int>(box.width / step) + 1;
    const int rows = static_cast<int>(box.height / step) + 1;
    return grid(columns * rows, columns, box.centre(), {step, step});
}

// Whole pieces first, and then small ones where a clearing leaves only a narrow strip.
Clip wallsAlong(const Roads& roads, const Terrain& terrain, Random& random)
{
    constexpr double step = 3;
    constexpr double overhang = 5;
    Planting walls;
    for (const auto& [scale, spacing] : {std::pair{1.0, 46}, std::pair{0.55, 33}}) {
        const double offset = Terrain::wallRadius * scale - overhang;
        for (const auto place : pointsAcross(Rect::around({}, {1040, stageHeight + 40}), step)) {
            // Places pass in a band one grid step deep, since a thinner band could fall between
            // the grid points and leave a wall with holes. The offset lets a piece lean over the
            // roadside by the overhang. The small pieces keep their spacing from the whole ones
            // too, so they must come second, or they would take the room.
            const double beyond = roads.distanceTo(place) - offset;
            if (beyond >= 0 && beyond < step && !walls.hasAnyWithin(spacing, place))
                walls.add(random.pick(terrain.walls).scaled(scale), place);
        }
    }
    return walls.clip();
}

// On a maze drawn at `scale`.
Clip landmarksBeside(const Roads& roads, double scale, const Terrain& terrain, Random& random)
{
    constexpr int rounds = 7;
    constexpr double middle = 570;
    constexpr double elbowRoom = 14;
    const auto places = random.shuffled(pointsAcross(stage.grown(-20), 22));
    Planting landmarks;
    const auto isFree = [&](const Rect& box) {
        // Nothing stands under Back or Next at any width of the stage.
        const auto isUnderAButton = [](Point part) { return distanceFromButtons(part) < 0; };
        // The narrowest stage shows each of them whole or not at all.
        const auto isCutOnTheNarrowestStage = [&](double side) { return box.left() < side && box.right() > side; };
        // A thing may run off the bottom of the stage, where the mask cuts it, but not off the
        // top.
        return box.top() > stage.top() && !isCutOnTheNarrowestStage(-narrowestReach)
            && !isCutOnTheNarrowestStage(narrowestReach) && std::ranges::none_of(pointsAcross(box, 15), isUnderAButton)
            && !landmarks.hasAnyIn(box.grown(elbowRoom)) && std::ranges::all_of(pointsAcross(box, 30), [&](Point part) {
                   // Landmarks are placed in stage coordinates, the roads in those of the unscaled
                   // maze. At a scale of 0.8 a part at x 400 is looked up at 500, and a distance
                   // of 70 there counts as 56, just over the wall's 54.
                   return roads.distanceTo(part / scale) * scale > wallWidth;
               });
    };
    const auto plant = [&](const Art& thing, double reach) {
        // The first free place in the shuffled order wins. A thing that fits nowhere is left out
        // without notice.
        const auto place = std::ranges::find_if(
            places, [&](Point foot) { return std::abs(foot.x) < reach && isFree(thing.bounds().moved(foot)); });
        if (place != places.end())
            landmarks.add(shadowUnder(thing) + tinted(thing, terrain.ground, 0.2), *place);
    };
    // The middle is filled first, since a narrow stage shows nothing else.
    for (const auto& sight : terrain.sights)
        plant(sight, middle);
    // Each round tries every kind once, so that no kind uses up the room. Rounds 0 to 2 keep to
    // the middle, 3 to 6 may use the whole width.
    for (int round = 0; round < rounds; ++round) {
        for (const auto& kind : terrain.plants)
            plant(kind, round < rounds / 2 ? middle : widestStage);
    }
    return landmarks.clip();
}

}

double scaleClearOfButtons(const MazePlan& plan, const std::vector<Rect>& standing)
{
    // From the roadside to the far side of the walls.
    constexpr double wallReach = 82;
    constexpr double step = 4;
    constexpr double smallest = 0.6;
    const Roads roads(plan);
    std::vector<Point> drawn;
    for (const auto place : pointsAcross(Rect::around({}, {1100, stageHeight + 40}), step)) {
        if (roads.distanceTo(place) < wallReach
            || std::ranges::any_of(standing, [&](const Rect& box) { return box.contains(place); }))
            drawn.push_back(place);
    }
    // Shrinks all the collected points about the middle, as countryOf does with the walls, until
    // none is near a button or beyond the narrowest stage. At about 0.6 it stops, whether or not
    // they are clear. The standing boxes shrink too, so they are given in unscaled maze
    // coordinates.
    double scale = 1;
    while (scale > smallest && std::ranges::any_of(drawn, [&](Point place) {
        return distanceFromButtons(place * scale) < buttonClearance || std::abs(place.x * scale) > narrowestReach;
    }))
        scale -= 0.01;
    return scale;
}

Clip countryOf(const MazePlan& plan, const Terrain& terrain, Random& random, double scale)
{
    const Roads roads(plan);
    const auto area = roads.area();
    auto onTheRoad = scenery::scatter(area.bounds(), 150);
    // Keeps the marks at least 18 inside the roadside, so within 24 of a corridor's middle line,
    // where they do not spill over the edge.
    std::erase_if(onTheRoad, [&](Point place) { return roads.distanceTo(place) > -18; });

    const auto ground = fill(rect(stage), terrain.ground)
        + scenery::stamped(terrain.groundMark, scenery::scatter(stage, 90), terrain.ground.darker(0.08));
    // The road in its own colour is cut to where it overlaps a copy 14 lower. This leaves a darker
    // strip along its upper edges, like the shade of the wall above.
    const auto way = fill(grow(area, wallWidth - 8), terrain.wallShade) + fill(area, terrain.road.darker(0.1))
        + fill(intersect(area, area.moved({0, 14})), terrain.road)
        + scenery::stamped(terrain.roadMark, onTheRoad, terrain.road.darker(0.07));
    Clip walls;
    walls.add(way);
    walls.add(wallsAlong(roads, terrain, random));
    Clip country;
    country.add(ground);
    // Just this child is scaled. The ground must still fill the stage, and the landmarks were
    // placed with the scale already reckoned in.
    country.add("walls", walls).scaled(scale);
    country.add(landmarksBeside(roads, scale, terrain, random));
    return country.mask(rect(stage));
}

}
