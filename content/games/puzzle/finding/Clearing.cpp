/*
 * Works out where the asking child, the things to choose from and the finds go on the stage.
 * crowdOf splits the pictures into one or two rows, shuffles the places and fits the pictures to
 * the tightest spacing, so that neighbours keep a gap. guideIn puts the child to the left of those
 * rows, and tallyPlaces centres the finds above them.
 */
#include "games/puzzle/finding/Clearing.h"

#include "games/cast/Postcard.h"
#include "kit/Props.h"

#include <algorithm>

namespace content::finding {

namespace {

constexpr double leftEdge = -232;
constexpr double rightEdge = 450;
// The front row ends before the Next button, by the margin that keeps a finger that misses off it.
constexpr double frontRightEdge = 314;
// A single row stands above it, by the same margin.
constexpr double singleRowFeet = 188;
constexpr int mostInOneRow = 3;

std::string_view roleFor(Backdrop place)
{
    using enum Backdrop;
    static const std::map<Backdrop, std::string_view> roles{{Farm, "farmer"}, {Sea, "diver"}, {Space, "astronaut"},
        {Sky, "pilot"}, {Town, "police-officer"}, {Kitchen, "cook"}, {Shop, "shopkeeper"}, {Garden, "gardener"},
        {Meadow, "gardener"}, {Beach, "captain"}, {Stage, "musician"}, {Workshop, "builder"}, {BuildingSite, "builder"},
        {Fair, "clown"}, {Party, "magician"}, {Playroom, "artist"}, {Bedroom, "hero"}, {Bathroom, "pirate"},
        {Pond, "captain"}};
    return roles.contains(place) ? roles.at(place) : "ranger";
}

// The guide keeps out of the water on a lily pad, and out of the road on a traffic island.
Art footholdIn(Backdrop place)
{
    if (place == Backdrop::Town)
        return raised(roundedRect({-116, -58, 232, 78}, 39), palette::cream);
    return place == Backdrop::Pond ? raised(ellipse({0, -8}, {230, 46}), palette::leaf) : Art();
}

std::vector<Point> spread(int count, double right, double y)
{
    // Each place is the middle of an equal cell, so half a cell stays free at both ends. Four
    // places up to 450 are 682 / 4 = 170.5 apart.
    return row(count, {(leftEdge + right) / 2, y}, (right - leftEdge) / count);
}

}

Asker guideIn(Backdrop place, int variant)
{
    constexpr Point feet{-356, 326};
    const auto child = childAs(roleFor(place), variant, feet, 0.56);
    Asker guide{.bubble = {-350, -140}, .tip = {-356, -10}};
    // The foothold goes in before the child, so it lies under the feet, and into both clips, so it
    // stays when the child starts to cheer.
    for (auto* clip : {&guide.waiting, &guide.cheering})
        clip->add(footholdIn(place).moved(feet));
    guide.waiting.add(child.waiting);
    guide.cheering.add(child.cheering);
    return guide;
}

Crowd crowdOf(const std::vector<Art>& pictures, Backdrop place, Random& random)
{
    const int count = static_cast<int>(pictures.size());
    // An odd one goes behind, where the row is longer: nine things make five behind and four in
    // front.
    const int inFront = count <= mostInOneRow ? 0 : count / 2;
    const int behind = count - inFront;
    const double lift = hasGround(place) ? 0 : 50;
    auto feet = spread(behind, rightEdge, (inFront == 0 ? singleRowFeet : 140) - lift);
    if (inFront > 0)
        std::ranges::copy(spread(inFront, frontRightEdge, 330 - lift / 2), std::back_inserter(feet));
    feet = random.shuffled(feet);

    // The tighter row sets the size for both. Nine things give min(682 / 5, 546 / 4) = 136.4, and
    // 0.85 of that is a side of about 116. An empty front row counts as 1 to keep the division
    // valid.
    const double narrowestStep
        = std::min((rightEdge - leftEdge) / behind, (frontRightEdge - leftEdge) / std::max(inFront, 1));
    Crowd crowd{.side = std::min(narrowestStep * 0.85, inFront == 0 ? 210.0 : 166.0)};
    for (int index = 0; index < count; ++index) {
        const auto art = pictures[index].fitted(Size{crowd.side, crowd.side * 1.06});
        // On the ground a thing stands on its foot line, though one lower than 60 is placed as if
        // it were 60 high. Floating things of a row have their centres level, whatever their
        // height.
        const auto at = feet[index] - Point{0, (hasGround(place) ? std::max(art.height(), 60.0) : crowd.side) / 2};
        crowd.things.push_back({art, hasGround(place) ? shadowUnder(art) : Art(), at});
    }
    return crowd;
}

std::vector<Point> tallyPlaces(int count, double step)
{
    return row(count, {(leftEdge + rightEdge) / 2 + 10, -190}, step);
}

}
