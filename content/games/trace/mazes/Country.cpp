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
/// Where the buttons are on the most common stages.
constexpr Rect underBack{-620, -360, 90, 100};
constexpr Rect underNext{500, 230, 100, 90};

/// The corridors, widened into a clearing wherever one ends.
class Roads {
public:
    explicit Roads(MazePlan const& plan)
        : m_corridors(plan.deadEnds)
        , m_clearings{{plan.route.front(), 76}, {plan.route.back(), 76}}
    {
        for (auto const& deadEnd : plan.deadEnds)
            m_clearings.push_back({deadEnd.back(), 54});
        m_corridors.push_back(plan.route);
    }

    Path area() const
    {
        Path area;
        for (auto const& corridor : m_corridors)
            area = unite(area, thicken(polyline(corridor), roadWidth));
        for (auto const& [centre, radius] : m_clearings)
            area = unite(area, circle(centre, radius));
        return soften(area, 9);
    }

    /// From the nearest roadside; negative on a road.
    double distanceTo(Point place) const
    {
        double nearest = widestStage;
        for (auto const& corridor : m_corridors) {
            for (size_t index = 1; index < corridor.size(); ++index)
                nearest
                    = std::min(nearest, distanceToSegment(place, corridor[index - 1], corridor[index]) - roadWidth / 2);
        }
        for (auto const& [centre, radius] : m_clearings)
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

/// Things on the ground. The nearer ones are drawn over those behind.
class Planting {
public:
    void add(Art art, Point place) { m_things.push_back({std::move(art), place}); }

    bool hasAnyWithin(double reach, Point place) const
    {
        return std::ranges::any_of(m_things, [&](Thing const& thing) { return distance(thing.place, place) < reach; });
    }

    bool hasAnyIn(Rect const& box) const
    {
        return std::ranges::any_of(
            m_things, [&](Thing const& thing) { return thing.art.bounds().moved(thing.place).intersects(box); });
    }

    /// Each kind of thing is stored once, however often it stands here.
    Clip clip() const
    {
        auto things = m_things;
        std::ranges::stable_sort(things, {}, [](Thing const& thing) { return thing.place.y; });
        Clip all;
        for (auto const& [art, place] : things)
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

/// Row by row.
std::vector<Point> pointsAcross(Rect const& box, double step)
{
    int const columns = static_cast<int>(box.width / step) + 1;
    int const rows = static_cast<int>(box.height / step) + 1;
    return grid(columns * rows, columns, box.centre(), {step, step});
}

/// Whole pieces first, and then small ones where a clearing leaves only a narrow strip.
Clip wallsAlong(Roads const& roads, Terrain const& terrain, Random& random)
{
    constexpr double step = 3;
    constexpr double overhang = 5;
    Planting walls;
    for (auto const& [scale, spacing] : {std::pair{1.0, 46}, std::pair{0.55, 33}}) {
        double const offset = Terrain::wallRadius * scale - overhang;
        for (auto const place : pointsAcross(Rect::around({}, {1040, stageHeight + 40}), step)) {
            double const beyond = roads.distanceTo(place) - offset;
            if (beyond >= 0 && beyond < step && !walls.hasAnyWithin(spacing, place))
                walls.add(random.pick(terrain.walls).scaled(scale), place);
        }
    }
    return walls.clip();
}

Clip landmarksBeside(Roads const& roads, Terrain const& terrain, Random& random)
{
    constexpr int rounds = 7;
    constexpr double middle = 570;
    constexpr double elbowRoom = 14;
    auto const places = random.shuffled(pointsAcross(stage.grown(-20), 22));
    Planting landmarks;
    auto const isFree = [&](Rect const& box) {
        return box.top() > stage.top() && !box.intersects(underBack) && !box.intersects(underNext)
            && !landmarks.hasAnyIn(box.grown(elbowRoom)) && std::ranges::all_of(pointsAcross(box, 30), [&](Point part) {
                   return roads.distanceTo(part) > wallWidth;
               });
    };
    auto const plant = [&](Art const& thing, double reach) {
        auto const place = std::ranges::find_if(
            places, [&](Point foot) { return std::abs(foot.x) < reach && isFree(thing.bounds().moved(foot)); });
        if (place != places.end())
            landmarks.add(shadowUnder(thing) + tinted(thing, terrain.ground, 0.2), *place);
    };
    // The middle is filled first, since a narrow stage shows nothing else.
    for (auto const& sight : terrain.sights)
        plant(sight, middle);
    for (int round = 0; round < rounds; ++round) {
        for (auto const& kind : terrain.plants)
            plant(kind, round < rounds / 2 ? middle : widestStage);
    }
    return landmarks.clip();
}

}

Clip countryOf(MazePlan const& plan, Terrain const& terrain, Random& random)
{
    Roads const roads(plan);
    auto const area = roads.area();
    auto onTheRoad = scenery::scatter(area.bounds(), 150);
    std::erase_if(onTheRoad, [&](Point place) { return roads.distanceTo(place) > -18; });

    auto const ground = fill(rect(stage), terrain.ground)
        + scenery::stamped(terrain.groundMark, scenery::scatter(stage, 90), terrain.ground.darker(0.08))
        + fill(grow(area, wallWidth - 8), terrain.wallShade) + fill(area, terrain.road.darker(0.1))
        + fill(intersect(area, area.moved({0, 14})), terrain.road)
        + scenery::stamped(terrain.roadMark, onTheRoad, terrain.road.darker(0.07));
    Clip country;
    country.add(ground);
    country.add(wallsAlong(roads, terrain, random));
    country.add(landmarksBeside(roads, terrain, random));
    return country.mask(rect(stage));
}

}
