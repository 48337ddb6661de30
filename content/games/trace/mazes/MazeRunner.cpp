#include "games/trace/mazes/MazeRunner.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Scene.h"

namespace content {

namespace {

constexpr int firstRunningFrame = 2;
constexpr int framesPerCell = 6;
// The carnival games show the prize as won this many frames before the end.
constexpr int rejoicingFrames = 23;
constexpr double hopHeight = 26;
// So that its feet, not its middle, are on the road.
constexpr Point upright{0, -16};

// Towards the middle of the stage from the end of the route: -1 is left and 1 is right.
double inwardFrom(Point end)
{
    return end.x > 0 ? -1 : 1;
}

}

MazeRunner::MazeRunner(Art animal, Corridor route)
    : m_route(std::move(route))
    , m_arrival(firstRunningFrame + framesPerCell * static_cast<int>(m_route.size() - 1))
{
    const auto sticker = withRim(animal, 5).moved(upright);
    const std::vector<Art> hearts{fill(heart(54), palette::coral), plumpStar(26), fill(heart(42), palette::pink)};
    m_clip.add(idling(sticker)).on(1).at(m_route.front());
    m_clip.add(sticker).during(firstRunningFrame, m_arrival - 1).play(hops(Turning::WithTheRoute), firstRunningFrame);
    m_clip.add(cheering(sticker)).from(m_arrival).at(m_route.back());
    m_clip.add(burst(230, hearts, 12, 20)).from(m_arrival).at(m_route.back());
    m_clip.add(looping(withRim(fill(heart(52), palette::coral), 4), motion::pulse(1.25)))
        .from(m_arrival)
        .at(m_route.back() + Point{0, -140})
        .play(motion::popIn(), m_arrival);
    m_clip.lasts(m_arrival + rejoicingFrames);
}

Motion MazeRunner::hops(Turning turning) const
{
    Motion motion({.at = m_route.front()});
    double facing = 1;
    for (size_t index = 1; index < m_route.size(); ++index) {
        const auto from = m_route[index - 1];
        const auto to = m_route[index];
        if (turning == Turning::WithTheRoute && to.x != from.x)
            facing = to.x > from.x ? 1 : -1;
        for (int frame = 1; frame <= framesPerCell; ++frame) {
            const double done = static_cast<double>(frame) / framesPerCell;
            const Point lift{0, -4 * hopHeight * done * (1 - done)};
            motion.to(1, {.at = between(from, to, done) + lift, .scaleX = facing}, Ease::Linear);
        }
    }
    return motion;
}

void MazeRunner::addFood(const Art& food)
{
    m_clip.add(idling(withRim(food, 4), 2))
        .during(1, m_arrival)
        .at(m_route.back())
        .play(motion::popOut(4), m_arrival - 4);
}

// The prize that is won comes down beside the animal, on the side where the stage has room, and clear of its face.
void MazeRunner::addPrize(std::string name, const Art& prize)
{
    const auto sticker = withRim(prize, 4);
    const Point beside{inwardFrom(m_route.back()) * 170, -30};
    m_clip.add(std::move(name), looks({looping(sticker, motion::wiggle()), idling(sticker, 2)}))
        .at(m_route.back())
        .play(Motion().to(7, {.at = beside, .scale = 1.3}, Ease::Back), m_arrival - 4);
}

void MazeRunner::addBalloon(Color color)
{
    const auto onItsString = line(segment({}, {0, -56}), palette::ink.withAlpha(0.6), 2)
        + clipped(balloon(color, 46), rect({100, 66})).moved({0, -80});
    m_clip.add("obj", looks({onItsString.turned(-22), looping(onItsString, motion::sway(8))}))
        .at(-40, -56)
        .play(hops(Turning::Never), firstRunningFrame);
}

}
