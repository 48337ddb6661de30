#include "playtest/Placement.h"

#include "engine/contract/Activity.h"
#include "playtest/Player.h"
#include "runtime/Container.h"
#include "runtime/Drawing.h"

#include <fmt/core.h>

namespace plinkwood {

namespace {

// What a banner may cover, at the top of the stage and in its middle.
constexpr Size bannerPlace{480, 75};
// The game's backdrop, which lies behind everything.
constexpr auto backdropName = "bg";
// Boxes that only meet along an edge, or by a rounding, do not count as overlapping.
constexpr double tolerance = 0.5;

struct Obstacle {
    std::string name;
    Rect box;
};

std::string describe(const Rect& box)
{
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", box.x, box.right(), box.y, box.bottom());
}

std::string nameOf(const Node& node)
{
    return node.name().empty() ? "an unnamed thing" : fmt::format("\"{}\"", node.name());
}

std::vector<Obstacle> obstaclesOn(const Stage& stage, const Node& node)
{
    std::vector<Obstacle> obstacles{{"the banner's place",
        {(stage.stageWidth() - bannerPlace.width) / 2, 0, bannerPlace.width, bannerPlace.height}}};
    for (auto [name, shownName] : {std::pair{StageChild::back, "Back"}, {StageChild::next, "Next"}}) {
        const Node* button = stage.find<Node>(name);
        if (button && button != &node && Player::isShown(*button))
            obstacles.push_back({shownName, button->stageBounds()});
    }
    return obstacles;
}

std::optional<std::string> offTheStage(const Stage& stage, const Rect& box)
{
    Rect area = Rect{0, 0, stage.stageWidth(), stage.stageHeight()}.inflated(tolerance);
    if (area.intersected(box) == box)
        return std::nullopt;
    return fmt::format(
        "is not wholly on the {:.0f} x {:.0f} stage ({})", stage.stageWidth(), stage.stageHeight(), describe(box));
}

}

Rect shownBounds(const Node& node, Parts parts)
{
    if (!node.isVisible() || node.alpha() <= 0 || (parts == Parts::Touchable && !node.isTouchable()))
        return {};
    const auto* container = node.as<Container>();
    if (!container && !node.drawing())
        return node.stageBounds();
    Rect box = node.drawing() ? node.stageMatrix().map(node.drawing()->paintedBounds()) : Rect{};
    if (!container)
        return box.intersected(node.stageBounds());
    for (const auto& child : container->childList())
        box = box.united(shownBounds(*child, parts));
    return box.intersected(node.stageBounds());
}

std::optional<std::string> misplacement(const Stage& stage, const Node& node)
{
    Rect box = shownBounds(node, Parts::Touchable);
    if (auto fault = offTheStage(stage, box))
        return fmt::format("{} {}", nameOf(node), *fault);
    for (const auto& [obstacle, place] : obstaclesOn(stage, node)) {
        if (place.inflated(-tolerance).overlaps(box))
            return fmt::format("{} ({}) lies under {} ({})", nameOf(node), describe(box), obstacle, describe(place));
    }
    return std::nullopt;
}

bool showsSomethingAt(const Node& node, Point stagePoint)
{
    if (!node.isVisible() || node.alpha() <= 0 || !node.stageBounds().contains(stagePoint)
        || node.name() == backdropName || node.name() == StageChild::hand)
        return false;
    if (const Drawing* drawing = node.drawing()) {
        Point local = node.fromStage(stagePoint);
        if (std::ranges::any_of(drawing->layers(), [&](const Drawing::Layer& layer) {
                return layer.paintedBounds().contains(local) && drawing->contains(local);
            }))
            return true;
    }
    const auto* container = node.as<Container>();
    if (!container && !node.drawing())
        return true;
    return container && std::ranges::any_of(container->childList(), [&](const Ref<Node>& child) {
        return showsSomethingAt(*child, stagePoint);
    });
}

std::optional<std::string> handMisplacement(const Stage& stage, const Node& hand)
{
    if (auto fault = offTheStage(stage, shownBounds(hand, Parts::All)))
        return "the hand " + *fault;
    return std::nullopt;
}

}
