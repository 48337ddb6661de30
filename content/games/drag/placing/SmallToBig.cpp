#include "games/Game.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>

// One thing in several sizes is lined up on a flight of steps.

namespace content {

using namespace placing;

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
    {"ice-cream", Fair}, {"cactus", Desert}, {"alarm-clock", Bedroom}, {"parrot", Jungle}, {"tractor", Farm},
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

Clip arrival(Member const& member)
{
    Clip clip;
    clip.add(member.art).play(Motion().then(motion::bounce(36, 10)).then(motion::bounce(14, 7)));
    return clip.lasts(clip.frames() + 2);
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
        steps += raised(roundedRect(member.step.grown(-1), 12), member.color());
        steps += isInOrder
            ? numberBadge(member.number, member.color(), 22).moved(member.step.centre())
            : plumpStar(member.step.height * 0.26, member.color().lighter(0.5)).moved(member.step.centre());
        shadows += silhouette(member.art, Color{0xd9766d90}).moved(member.place());
    }

    Scene scene;
    scene.add(steps);
    if (isInOrder)
        scene.mark("logo");
    scene.add("other", shadows + tray({trayWidth, 170}).moved({0, 264})).untouchable();
    for (auto const& member : members)
        scene.add(pieceName(member.number, "target"), arrival(member)).at(member.place()).hidden();
    for (auto const& member : members) {
        auto const badge = numberBadge(member.number, member.color(), 18).moved(member.art.bounds().at(0.1, 0.1));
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
