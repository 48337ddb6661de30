#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/cast/ToyTrain.h"
#include "games/drag/placing/Furniture.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Raster.h"
#include "kit/Sketch.h"
#include "kit/Snapshot.h"
#include "shared/Hands.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

// A family of animals, from the baby to the biggest. Either each looks for the seat of its own size, or they sit in a
// row and each is given the present of its size.

namespace content {

using namespace placing;
using namespace furniture;

namespace {

struct Story {
    const char* species;
    Backdrop place;
    // One of the two.
    Seat (*seat)(Color);
    const char* present;
};

using enum Backdrop;
constexpr Story stories[]{{"bear", Playroom, armchair}, {"mouse", Kitchen, {}, "cheese"}, {"pig", Farm, wagon},
    {"elephant", Bathroom, bathtub}, {"cat", Party, {}, "party-hat"}, {"panda", Bedroom, bed}, {"frog", Pond, boat},
    {"monkey", Jungle, {}, "banana"}, {"dog", Desert, car}, {"polar-bear", Snow, sleigh},
    {"lion", Savanna, {}, "crown"}, {"koala", Fair, teacup}, {"bimble", Night, saucer}, {"bear", Forest, {}, "honey"},
    {"fox", Meadow, swing}, {"tiger", Stage, circusDrum}, {"hippo", Beach, {}, "watermelon"}, {"sheep", Meadow, wagon},
    {"puppy", Bathroom, bathtub}, {"rabbit", Garden, {}, "carrot"}, {"cat", Bedroom, bed}, {"hippo", Pond, boat},
    {"panda", Stage, {}, "drum"}, {"mouse", Fair, teacup}, {"monkey", Savanna, car}, {"pig", Kitchen, {}, "chef-hat"},
    {"fox", Snow, sleigh}, {"cow", Party, armchair}, {"koala", Bedroom, {}, "teddy-bear"}, {"frog", Night, saucer},
    {"elephant", Stage, circusDrum}, {"puppy", Meadow, {}, "beach-ball"}};

// What every member of the family is made of, in a pet's units and standing on the origin.
struct Parts {
    // What is dragged.
    Art piece;
    // The place that waits for it, which stays to the end.
    Clip waiting;
    // Where the piece comes to lie, and what is then laid over the place.
    Rect goal;
    Clip arrived;
};

// The row of places.
struct Row {
    double footLine;
    // Of a place at scale 1.
    double width;
};

constexpr Row seatRow{108, Seat::width};
constexpr Row presentRow{158, 350};
constexpr double presentScale = 0.72;
constexpr double waitingLine = 346;
constexpr double tallestPiece = 226;
// The row of pieces ends short of the Next button, by the margin that keeps a finger that misses off it.
constexpr double waitingEnd = 312;
// The left end of the narrowest stage, with a margin.
constexpr double waitingStart = -466;

double waitingGap(int count)
{
    return 120 - 22 * count;
}

// Between the places of the row; the wagons of a train are coupled.
double rowGap(int count, bool isTrain)
{
    return isTrain ? 0 : 160 - 29 * count;
}

Parts seatFor(const Pet& animal, const Story& story, Color color)
{
    const auto seat = story.seat(color);
    const Point paws{0, -seat.height};
    Parts parts{.piece = animal.art(), .goal = animal.art().bounds().moved(paws)};
    if (story.seat != boat)
        parts.waiting.add(groundShadow(Seat::width));
    parts.waiting.add(seat.back + seat.front);
    if (story.seat == bed)
        parts.arrived.add(looping(animal.body + animal.face(Mood::Blinking), motion::bob(8))).at(paws);
    else
        parts.arrived.add(animal.joyful()).at(paws);
    parts.arrived.add(seat.front);
    return parts;
}

Parts presentFor(const Pet& animal, const std::string& name)
{
    const bool isHat = name.ends_with("hat") || name == "crown";
    const auto present = picture(name, 230).standingOn(isHat ? Pet::crown + Point{0, 56} : Point{0, 4});
    Parts parts{.piece = present, .goal = present.bounds()};
    parts.waiting.add(groundShadow(360));
    parts.waiting.add(animal.idle());
    parts.arrived.add(fill(rect(animal.art().bounds()), palette::clear) + animal.face(Mood::Happy));
    parts.arrived.add(
        looping(isHat ? present : withRim(present, 7), motion::bounce(isHat ? 30 : 14, 10).repeated(2).wait(16)));
    return parts;
}

struct Member {
    // Its place in the row, from 1.
    int number;
    double scale;
    Parts parts;
    Point foot;
    Point home;

    // As it waits, centred on the origin.
    Art piece() const { return parts.piece.centred().scaled(scale); }
};

// Each is the same factor larger than the one before, which is how the eye compares sizes. None is under `least`.
std::vector<double> scalesFor(int count, double largest, double least)
{
    const double factor = std::max(0.56 + 0.045 * count, std::pow(least / largest, 1.0 / (count - 1)));
    std::vector<double> scales;
    for (int rank = count - 1; rank >= 0; --rank)
        scales.push_back(largest * std::pow(factor, rank));
    return scales;
}

// The middles of things of these widths, side by side around x = 0.
std::vector<double> sideBySide(std::vector<double> widths, double gap)
{
    double end = 0;
    for (auto& width : widths)
        width = (end += width + gap) - (width + gap) / 2;
    for (auto& middle : widths)
        middle -= end / 2;
    return widths;
}

void lineUp(std::vector<Member>& family, const Row& places, double gap, double shift)
{
    std::vector<double> widths;
    for (const auto& member : family)
        widths.push_back(places.width * member.scale);
    auto member = family.begin();
    for (const double middle : sideBySide(widths, gap))
        member++->foot = {middle + shift, places.footLine};
}

// In front of the row, and neither in its order nor in the opposite one. The first to go does not wait at the end
// beside the Next button, where the hand that shows it would have no room.
void mingle(std::vector<Member>& family, Random& random)
{
    const int count = static_cast<int>(family.size());
    auto order = random.derangement(count);
    while (std::ranges::is_sorted(order, std::greater{}) || order.back() == 0)
        order = random.derangement(count);
    std::vector<double> widths;
    for (const int index : order)
        widths.push_back(std::max(family[index].piece().width(), fingerSize));

    const auto middles = sideBySide(widths, waitingGap(count));
    const double shift = std::min(0.0, waitingEnd - middles.back() - widths.back() / 2);
    for (int turn = 0; turn < count; ++turn) {
        auto& member = family[order[turn]];
        member.home = {middles[turn] + shift, waitingLine - std::max(member.piece().height(), 92.0) / 2};
    }
}

// What the row and the pieces need underfoot, where the backdrop does not have it.
Clip groundFor(const Story& story, const std::vector<Member>& family)
{
    using namespace sketch;
    Clip ground;
    if (story.seat == wagon) {
        ground.add(rails(seatRow.footLine));
        ground.add(toyEngine(pet("bear"), palette::coral))
            .at(family.front().foot - Point{Seat::width / 2 * family.front().scale, 0})
            .scaled(0.56);
    }
    if (story.seat == car)
        ground.add(box({-widestStage / 2, 62, widestStage, 80}, rgb(0xb3afc6))
            + repeated(box({-widestStage / 2, 122, 48, 6}, palette::white, 3), 18, {96, 0}));
    if (story.seat == boat)
        ground.add(repeated(box({-widestStage / 2, 290, 68, 70}, palette::wood), 24, {72, 0})
            + box({-widestStage / 2, 278, widestStage, 16}, palette::brown));
    return ground;
}

// Hops in its turn, so that a wave runs along the pieces. The app holds it on its last frame but one.
Clip waitingPiece(const Member& member, const Art& badge)
{
    Clip figure;
    figure.add(withRim(member.parts.piece.centred(), 10)).scaled(member.scale);
    figure.add(badge).at(member.piece().bounds().at(0.1, 0.1) + Point{0, 10});
    Clip clip;
    clip.add(fill(rect(padded(member.piece()).bounds()), palette::clear));
    clip.add(figure).play(motion::bounce(22, 10), 8 + static_cast<int>(member.home.x + 480) / 30);
    return clip.lasts(clip.frames() + 2).solid();
}

// The app holds it on its second frame, so that it starts to move as it is shown.
Clip arrival(const Member& member)
{
    Clip clip;
    clip.add(fill(rect(member.parts.arrived.bounds()), palette::clear)).scaled(member.scale);
    clip.add(member.parts.arrived).scaled(member.scale).from(2);
    return clip.lasts(3);
}

// A heart lights up over each in turn, from the first to the last.
Clip finale(const std::vector<Member>& family)
{
    const auto love = outlined(heart(110), palette::coral, palette::white, 12);
    Clip clip;
    for (const auto& member : family) {
        const int start = 6 * member.number;
        const double top = member.parts.arrived.bounds().united(member.parts.waiting.bounds()).top();
        clip.add(idling(love, member.number))
            .at(member.foot + Point{0, top - 76} * member.scale)
            .scaled(member.scale)
            .from(start)
            .play(motion::popIn(), start);
    }
    return finaleOf(clip.stopAtEnd());
}

// The app turns the hand toward the piece's place, and over to the other side of its fingertip where it would
// leave the stage. At the start it lies over the first piece at its fingertip, so the point at which it takes the piece
// is chosen to keep its palm off the piece as far as it can.
Point gripOf(const Art& shown, Point goal)
{
    const Rect piece = shown.bounds();
    const Bitmap pixels = rasterise(shown, piece, static_cast<int>(piece.width), static_cast<int>(piece.height));
    const auto isDrawnAt = [&](Point tip) {
        return pixels.at(static_cast<int>(tip.x - piece.x), static_cast<int>(tip.y - piece.y)).alpha() > 128;
    };
    const Rect hand = dragHand().bounds();
    const Rect stage = Rect::around({}, {narrowestStage, stageHeight});
    const auto area = [](const Rect& box) { return box.isEmpty() ? 0.0 : box.width * box.height; };
    const auto palmAt = [&](Point tip) {
        const auto lying = [&](double across) {
            return Transform::scale(across, 1).then(Transform::turn((goal - tip).angle())).then(Transform::move(tip));
        };
        const auto overhang
            = [&](const Transform& way) { return area(way.apply(hand)) - area(way.apply(hand).intersected(stage)); };
        const bool turnsOver = overhang(lying(1)) > 1 && overhang(lying(-1)) < overhang(lying(1)) - 1;
        return lying(turnsOver ? -1 : 1).apply(hand.centre());
    };
    // Nor should it lie on the Next button, beside the end of the row.
    constexpr Rect next{playArea.right() - 124, playArea.bottom(), 134, stageHeight / 2 - playArea.bottom()};
    const auto hidden = [&](Point tip) {
        const auto palm = Rect::around(palmAt(tip), {90, 90});
        return area(palm.intersected(piece)) + area(palm.intersected(next));
    };
    const Rect inner = piece.grown(-std::min(piece.width, piece.height) / 6);
    Point best = inner.centre();
    for (const double across : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        for (const double down : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            if (const Point tip = inner.at(across, down); isDrawnAt(tip) && hidden(tip) < hidden(best) - 1)
                best = tip;
        }
    }
    return best;
}

Scene sceneOf(const Story& story, const std::vector<Member>& family, bool isInOrder)
{
    Scene scene;
    scene.add(groundFor(story, family));
    Art badges;
    for (const auto& member : family) {
        scene.add(member.parts.waiting).at(member.foot).scaled(member.scale);
        scene.add(pieceName(member.number, "target"), arrival(member)).at(member.foot).hidden();
        badges += turnBadge(member.number).moved(member.foot + Point{0, -8});
    }
    if (isInOrder) {
        scene.mark("logo");
        scene.add(badges);
    }
    for (const auto& member : family) {
        const auto badge = isInOrder ? turnBadge(member.number, 18) : Art();
        addPiece(scene, member.number, member.home, waitingPiece(member, badge), "target");
    }
    addFinale(scene, finale(family));
    const auto& first = family.front();
    const Point goal = first.foot + first.parts.goal.centre() * first.scale;
    scene.hand(gripOf(first.piece().moved(first.home), goal), goal);
    return scene;
}

Art tileOf(const Parts& parts, bool rises)
{
    const auto big = (snapshot(parts.waiting) + snapshot(parts.arrived)).fitted(120);
    return big.standingOn({}) + big.scaled(0.55).standingOn({big.width() * (rises ? -0.7 : 0.7), 0});
}

// Sizes that a child tells apart at a glance: each piece is at least this much larger than the one before.
constexpr double leastStep = 1.18;

// Fails a family in which two neighbours are too close in size to be told apart.
void checkSteps(const std::vector<double>& scales)
{
    for (std::size_t rank = 1; rank < scales.size(); ++rank) {
        const auto [smaller, larger] = std::minmax(scales[rank - 1], scales[rank]);
        if (larger < smaller * leastStep - 1e-9)
            throw std::runtime_error(fmt::format("pieces {} and {} differ by {:.0f}% in size, too little to tell apart",
                rank, rank + 1, 100 * (larger / smaller - 1)));
    }
}

Game makeGame(Level& level)
{
    const auto story = level.cycle(stories);
    const bool rises = level.index % 5 != 3;
    const bool isInOrder = level.index % 4 == 3 && level.index > 3;
    const auto& places = story.seat ? seatRow : presentRow;
    const auto animal = pet(story.species);

    // The baby is still drawn large enough to tell from the others at a glance, and the biggest gives way to keep
    // them all in the row that waits, as long as each stays a clear step larger than the one before. Where the row
    // cannot hold them so, the family is smaller.
    const auto sample = story.seat ? seatFor(animal, story, palette::coral) : presentFor(animal, story.present);
    const double least = (fingerSize + 8) / std::max(sample.piece.width(), sample.piece.height());
    const bool isTrain = story.seat == wagon;
    const double rowShift = isTrain ? 112 : 0;
    int count = level.ramp(3, 5);
    std::vector<double> scales;
    for (;; --count) {
        const auto fits = [&] {
            double waiting = 0;
            double row = 2 * rowShift;
            for (const double scale : scales) {
                waiting += std::max(sample.piece.width() * scale, fingerSize) + waitingGap(count);
                row += places.width * scale + rowGap(count, isTrain);
            }
            return waiting <= waitingEnd - waitingStart && row <= -2 * waitingStart;
        };
        const double leastLargest = least * std::pow(leastStep, count - 1);
        double largest = story.seat ? tallestPiece / animal.art().height() : presentScale;
        scales = scalesFor(count, largest, least);
        while (!fits() && largest > leastLargest)
            scales = scalesFor(count, largest = std::max(largest * 0.98, leastLargest), least);
        if (count == 3 || (fits() && largest >= leastLargest))
            break;
    }
    checkSteps(scales);
    if (!rises)
        std::ranges::reverse(scales);
    std::vector<Member> family;
    for (int index = 0; index < count; ++index) {
        const auto color = palette::rainbow[(level.index + index) % palette::rainbow.size()];
        family.push_back(
            {index + 1, scales[index], story.seat ? seatFor(animal, story, color) : presentFor(animal, story.present)});
    }
    lineUp(family, places, rowGap(count, isTrain), rowShift);
    mingle(family, level.random);

    Game game{
        .className = "Ascending_Descending_Act",
        .n = count,
        .instruction
        = isInOrder ? (rises ? "smallest_first" : "biggest_first") : (rises ? "small_to_big" : "big_to_small"),
        .backdrop = story.place,
        .hand = Hand::Drag,
        .tile = tileOf(family.front().parts, rises),
        .cast = {story.species, story.seat ? std::string(nameOf(story.place)) : story.present},
    };
    game.setScene(sceneOf(story, family, isInOrder));
    return game;
}

}

Recipe smallToBig()
{
    return {"sizes", makeGame};
}

}
