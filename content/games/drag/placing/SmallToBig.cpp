#include "games/Game.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>

// One thing in several sizes is lined up on a flight of steps.

namespace content {

using namespace placing;
using namespace sketch;

namespace {

struct Subject {
    char const* name;
    Backdrop place;
};

using enum Backdrop;
constexpr Subject subjects[]{{"teddy-bear", Playroom}, {"elephant", Savanna}, {"apple", Kitchen}, {"penguin", Snow},
    {"car", Town}, {"chick", Farm}, {"cupcake", Party}, {"crab", Beach}, {"doll", Bedroom}, {"owl", Forest},
    {"rubber-duck", Bathroom}, {"pumpkin", Garden}, {"drum", Stage}, {"monkey", Jungle}, {"gift", Party}, {"pig", Farm},
    {"snowman", Snow}, {"strawberry", Shop}, {"dinosaur", Desert}, {"teapot", Kitchen}, {"toadstool", Forest},
    {"beach-ball", Beach}, {"giraffe", Savanna}, {"stacking-rings", Playroom}, {"cat", Garden}, {"train", Meadow},
    {"circus-tent", Fair}, {"cactus", Desert}, {"alarm-clock", Bedroom}, {"parrot", Jungle}, {"tractor", Farm},
    {"pinata", Fair}};

constexpr double floorLine = 112;
constexpr double trayFeetLine = 338;
constexpr double smallestSide = 62;

struct Member {
    /// Its place in the line, from 1.
    int number;
    /// Centred on the origin.
    Art art;
    Rect step;
    Point home;

    Point place() const { return step.at(0.5, 0) - Point{0, art.height() / 2}; }
    Color color() const { return palette::rainbow[(number - 1) % palette::rainbow.size()]; }
};

/// Each is the same factor larger than the one before, which is how the eye compares sizes.
std::vector<double> sidesFor(int count)
{
    double const largest = 290 - 20 * count;
    double const smallest = count == 3 ? 88 : smallestSide;
    std::vector<double> sides;
    for (int rank = 0; rank < count; ++rank)
        sides.push_back(smallest * std::pow(largest / smallest, rank / (count - 1.0)));
    return sides;
}

void buildSteps(std::vector<Member>& members)
{
    double const margin = members.size() > 4 ? 50 : 70;
    auto const widthOf = [&](Member const& member) { return member.art.fitted(member.step.width).width() + margin; };
    double left = 0;
    for (auto const& member : members)
        left -= widthOf(member) / 2;
    for (auto& member : members) {
        member.step = {left, floorLine - member.step.height, widthOf(member), member.step.height};
        left = member.step.right();
    }
}

Art block(Rect const& step, Color color)
{
    return raised(roundedRect(step.grown(-1), 12), color)
        + plumpStar(step.height * 0.26, color.lighter(0.5)).moved(step.centre());
}

Art drum(Rect const& step, Color color)
{
    auto const body = step.grown(-6);
    int const zigs = static_cast<int>(body.width / 60) * 2;
    std::vector<Point> cord;
    for (int zig = 0; zig <= zigs; ++zig)
        cord.push_back(body.at(0.04 + 0.92 * zig / zigs, zig % 2 == 0 ? 0.1 : 0.9));
    auto const hoop = box({step.x + 1, step.y, step.width - 2, 14}, color.darker(0.2), 7);
    return box(body, color) + line(polyline(cord), palette::white, 5) + repeated(hoop, 2, {0, step.height - 8});
}

Art stump(Rect const& step, Color)
{
    auto const trunk
        = roundedPolygon({step.at(0.07, 0), step.at(0.93, 0), step.at(0.99, 1.08), step.at(0.01, 1.08)}, 10);
    Art grain;
    for (auto const across : {0.2, 0.4, 0.62, 0.8})
        grain
            += line(segment(step.at(across, 0.36 + across * 0.2), step.at(across, 0.9)), palette::brown.darker(0.2), 5);
    return fill(trunk, palette::brown) + grain + oval(step.at(0.5, 0), {step.width * 0.87, 22}, palette::wood);
}

Art iceBlock(Rect const& step, Color)
{
    return raised(roundedRect(step.grown(-2), 14), palette::sky.lighter(0.35))
        + line(segment(step.at(0.14, 0.8), step.at(0.24, 0.44)), palette::white, 6)
        + box({step.x + 1, step.y - 2, step.width - 2, 16}, palette::white, 8);
}

Art wagon(Rect const& step, Color color)
{
    constexpr double radius = 19;
    auto const wheel = disc({}, radius, palette::ink) + disc({}, 8, palette::cream);
    Point const axle{step.centre().x, step.bottom() + 8 - radius};
    return box({step.x - 4, axle.y - 14, step.width + 8, 8}, palette::ink, 4)
        + box({step.x + 7, step.y, step.width - 14, step.height - 10}, color, 10)
        + mirrored(wheel.moved({step.width / 2 - 32, 0})).moved(axle);
}

/// Draws one step, of a kind that suits the place.
auto stepMakerFor(Backdrop place)
{
    switch (place) {
    case Forest:
    case Jungle:
    case Savanna:
    case Garden:
        return stump;
    case Snow:
        return iceBlock;
    case Stage:
    case Fair:
    case Party:
        return drum;
    case Playroom:
    case Farm:
    case Town:
    case Meadow:
        return wagon;
    default:
        return block;
    }
}

/// Side by side on the tray, in that order. Gives the width that they take.
double lineUpOnTray(std::vector<Member>& members, std::vector<int> const& order)
{
    double const gap = members.size() > 4 ? 4 : 30;
    auto const widthOf = [&](Member const& member) { return std::max(member.art.width(), fingerSize) + gap; };
    double total = 0;
    for (auto const& member : members)
        total += widthOf(member);
    double left = -total / 2;
    for (int const index : order) {
        auto& member = members[index];
        member.home = {left + widthOf(member) / 2, trayFeetLine - std::max(member.art.height(), 80.0) / 2};
        left += widthOf(member);
    }
    return total;
}

/// Hops in its turn, so that a wave runs along the tray. The app holds it on its last frame but one.
Clip waitingPiece(Member const& member, Art const& badge)
{
    Clip clip;
    clip.add(fill(rect(padded(member.art).bounds()), palette::clear));
    clip.add(withRim(member.art, 3) + badge)
        .play(motion::bounce(22, 10), 8 + static_cast<int>(member.home.x + 400) / 30);
    return clip.lasts(clip.frames() + 2).solid();
}

/// The app holds it on its second frame, where it hops now and then.
Clip arrival(Member const& member)
{
    Clip hopping;
    hopping.add(member.art).play(motion::bounce(30, 10).then(motion::bounce(12, 7)).wait(24));
    Clip clip;
    clip.add(hopping).from(2);
    clip.add(member.art).on(1);
    return clip.lasts(3);
}

/// A star lights up over each in turn, from the first to the last.
Clip finale(std::vector<Member> const& members)
{
    Clip clip;
    for (auto const& member : members) {
        int const start = 6 * member.number;
        auto const star = withRim(plumpStar(14 + member.art.height() * 0.1), 4);
        clip.add(idling(star, member.number))
            .at(member.place() - Point{0, (member.art.height() + star.height()) / 2 + 8})
            .from(start)
            .play(motion::popIn(), start);
    }
    return finaleOf(clip.stopAtEnd());
}

Game makeGame(Level& level)
{
    auto const subject = level.cycle(subjects);
    int const count = level.ramp(3, 5);
    bool const rises = level.index % 3 != 2;
    bool const isInOrder = level.index % 4 == 3 && level.index > 3;

    auto const sides = sidesFor(count);
    std::vector<Member> members;
    for (int index = 0; index < count; ++index) {
        int const rank = rises ? index : count - 1 - index;
        members.push_back(
            {index + 1, picture(subject.name, sides[rank]), {0, 0, sides[rank], 52 + rank * 48 / (count - 1)}, {}});
    }
    buildSteps(members);
    auto order = level.random.derangement(count);
    while (std::ranges::is_sorted(order, std::greater{}))
        order = level.random.derangement(count);
    double const trayWidth = lineUpOnTray(members, order) + 30;

    Art steps;
    Art shadows;
    for (auto const& member : members) {
        steps += groundShadow(member.step.width).moved(member.step.at(0.5, 1) + Point{0, 6});
        steps += stepMakerFor(subject.place)(member.step, member.color());
        if (isInOrder)
            steps += turnBadge(member.number).moved(member.step.centre());
        shadows += silhouette(member.art, shadowColor).moved(member.place());
    }

    Scene scene;
    scene.add(steps);
    if (isInOrder)
        scene.mark("logo");
    scene.add("other", shadows + tray({trayWidth, 170}).moved({0, 264})).untouchable();
    for (auto const& member : members)
        scene.add(pieceName(member.number, "target"), arrival(member)).at(member.place()).hidden();
    for (auto const& member : members) {
        auto const badge = turnBadge(member.number, 18).moved(member.art.bounds().at(0.1, 0.1));
        addPiece(scene, member.number, member.home, waitingPiece(member, isInOrder ? badge : Art()), "target");
    }
    addFinale(scene, finale(members));
    scene.hand(members.front().home, members.front().place());

    auto const small = picture(subject.name, 56).standingOn({rises ? -56 : 56, 0});
    Game game{
        .className = "Ascending_Descending_Act",
        .n = count,
        .instruction
        = isInOrder ? (rises ? "smallest_first" : "biggest_first") : (rises ? "small_to_big" : "big_to_small"),
        .backdrop = subject.place,
        .hand = Hand::Drag,
        .tile = withRim(small + picture(subject.name, 110).standingOn({rises ? 30 : -30, 0}), 4),
        .cast = {subject.name},
    };
    game.setScene(scene);
    return game;
}

}

Recipe smallToBig()
{
    return {"sizes", makeGame};
}

}
