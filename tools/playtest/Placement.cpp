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
    // A button, and not a place that is kept free.
    const Node* node = nullptr;
};

std::string describe(const Rect& box)
{
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", box.x, box.right(), box.y, box.bottom());
}

std::string nameOf(const Node& node)
{
    return node.name().empty() ? "an unnamed thing" : fmt::format("\"{}\"", node.name());
}

enum class Banner { Counts, DoesNotCount };

std::vector<Obstacle> obstaclesOn(const Stage& stage, const Node& node, Banner banner)
{
    std::vector<Obstacle> obstacles;
    if (banner == Banner::Counts)
        obstacles.push_back({"the banner's place",
            {(stage.stageWidth() - bannerPlace.width) / 2, 0, bannerPlace.width, bannerPlace.height}});
    for (auto [name, shownName] : {std::pair{StageChild::back, "Back"}, {StageChild::next, "Next"}}) {
        const Node* button = stage.find<Node>(name);
        if (button && button != &node && Player::isShown(*button))
            obstacles.push_back({shownName, button->stageBounds(), button});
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

// A drawing of a thing, and the box in which it is seen or takes touches, within the masks around it.
struct Part {
    const Node* node;
    Rect box;

    bool takesTouchAt(Point point) const
    {
        return box.contains(point) && node->drawing()->contains(node->fromStage(point));
    }
    bool paints(Point point) const { return box.contains(point) && node->drawing()->paints(node->fromStage(point)); }
};

// The parts that take touches and show nothing. Masks cut what takes touches as they cut what is drawn, so each lies
// within the boxes of all around it.
void collectPads(const Node& node, bool transparent, Rect within, std::vector<Part>& pads)
{
    if (!node.isVisible() || !node.isTouchable())
        return;
    transparent = transparent || node.alpha() <= 0;
    within = within.intersected(node.stageBounds());
    if (const Drawing* drawing = node.drawing()) {
        Rect box;
        for (const auto& layer : drawing->layers()) {
            const auto outline = layer.path.bounds();
            if (outline && (transparent || layer.paintedBounds().isEmpty()))
                box = box.united(node.stageMatrix().map(outline->inflated(layer.lineWidth / 2)));
        }
        if (box = box.intersected(within); !box.isEmpty())
            pads.push_back({&node, box});
    }
    if (const auto* container = node.as<Container>()) {
        for (const auto& child : container->childList())
            collectPads(*child, transparent, within, pads);
    }
}

// Where the node counts: what it draws, in the box of its `parts`; and, of a thing to touch, also the parts that take
// touches but show nothing, and what a child sees of it beside them.
class Measured {
public:
    Measured(const Node& node, Parts parts)
        : m_node(node)
        , m_shown(shownBounds(node, parts))
        , m_box(m_shown)
    {
        if (parts != Parts::Touchable)
            return;
        collectPads(node, false, node.stageBounds(), m_pads);
        for (const Part& pad : m_pads)
            m_box = m_box.united(pad.box);
        // The pad is not seen: a child aims at the art that it lies under, which may reach out of it. Somebody who
        // only stands over its edge is not centred on it.
        for (const Node* drawing : shownDrawings(node)) {
            Rect drawn = drawing->stageMatrix().map(drawing->drawing()->paintedBounds());
            for (const Node* around = drawing; around && around != &node; around = around->parent())
                drawn = drawn.intersected(around->stageBounds());
            drawn = drawn.intersected(node.stageBounds());
            if (!drawn.isEmpty()
                && std::ranges::any_of(m_pads, [&](const Part& pad) { return pad.box.contains(drawn.centre()); })) {
                m_standing.push_back({drawing, drawn});
                m_box = m_box.united(drawn);
            }
        }
    }

    const Rect& box() const { return m_box; }

    bool counts(Point point) const
    {
        return (m_shown.contains(point) && showsSomethingAt(m_node, point))
            || std::ranges::any_of(m_pads, [&](const Part& pad) { return pad.takesTouchAt(point); })
            || std::ranges::any_of(m_standing, [&](const Part& art) { return art.paints(point); });
    }

private:
    const Node& m_node;
    Rect m_shown;
    Rect m_box;
    std::vector<Part> m_pads;
    // Each with the box in which it is seen.
    std::vector<Part> m_standing;
};

// The first point at which the node, measured as `Measured` says, lies on what Back or Next draws, or comes within
// `buttonMargin` of it.
std::optional<std::string> nearAButton(const Stage& stage, const Node& node, Parts parts)
{
    constexpr double probeStep = 4;
    // What the button shows, a little more finely, and only its edge: a point nearer to its inside is nearer still
    // to its edge, or lies on the button itself.
    constexpr double buttonStep = 2;
    // Each point of the grid is looked at once; its neighbours on the grid tell whether it lies on the edge.
    auto edgeOf = [](const Node& button) {
        Rect box = shownBounds(button, Parts::All);
        std::vector<double> xs, ys;
        for (double x = box.x + buttonStep / 2; x < box.right(); x += buttonStep)
            xs.push_back(x);
        for (double y = box.y + buttonStep / 2; y < box.bottom(); y += buttonStep)
            ys.push_back(y);
        const auto columns = std::ssize(xs), rows = std::ssize(ys);
        std::vector<bool> shown(static_cast<std::size_t>(columns * rows));
        for (std::ptrdiff_t row = 0; row < rows; ++row) {
            for (std::ptrdiff_t column = 0; column < columns; ++column)
                shown[static_cast<std::size_t>(row * columns + column)]
                    = showsSomethingAt(button, {xs[column], ys[row]});
        }
        auto shows = [&](std::ptrdiff_t column, std::ptrdiff_t row) {
            return column >= 0 && row >= 0 && column < columns && row < rows
                && shown[static_cast<std::size_t>(row * columns + column)];
        };
        std::vector<Point> edge;
        for (std::ptrdiff_t row = 0; row < rows; ++row) {
            for (std::ptrdiff_t column = 0; column < columns; ++column) {
                if (shows(column, row)
                    && !(shows(column + 1, row) && shows(column - 1, row) && shows(column, row + 1)
                        && shows(column, row - 1)))
                    edge.push_back({xs[column], ys[row]});
            }
        }
        return edge;
    };
    const Measured measured(node, parts);
    const Rect& box = measured.box();
    for (const auto& obstacle : obstaclesOn(stage, node, Banner::DoesNotCount)) {
        Rect shared = obstacle.box.inflated(buttonMargin).intersected(box);
        if (shared.isEmpty())
            continue;
        const auto edge = edgeOf(*obstacle.node);
        auto isNear = [&](Point point) {
            return showsSomethingAt(*obstacle.node, point)
                || std::ranges::any_of(edge, [&](Point onEdge) { return onEdge.distanceTo(point) < buttonMargin; });
        };
        for (double y = shared.y + probeStep / 2; y < shared.bottom(); y += probeStep) {
            for (double x = shared.x + probeStep / 2; x < shared.right(); x += probeStep) {
                if (measured.counts({x, y}) && isNear({x, y}))
                    return fmt::format("{} ({}) comes within {:.0f} units of {} at ({:.0f}, {:.0f})", nameOf(node),
                        describe(box), buttonMargin, obstacle.name, x, y);
            }
        }
    }
    return std::nullopt;
}

}

std::vector<Rect> padsOf(const Node& node)
{
    std::vector<Part> pads;
    collectPads(node, false, node.stageBounds(), pads);
    std::vector<Rect> boxes;
    for (const auto& pad : pads)
        boxes.push_back(pad.box);
    return boxes;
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
    for (const auto& [obstacle, place, button] : obstaclesOn(stage, node, Banner::Counts)) {
        if (place.inflated(-tolerance).overlaps(box))
            return fmt::format("{} ({}) lies under {} ({})", nameOf(node), describe(box), obstacle, describe(place));
    }
    return nearAButton(stage, node, Parts::Touchable);
}

std::optional<std::string> dropPlaceMisplacement(const Stage& stage, const Node& node)
{
    if (auto fault = offTheStage(stage, shownBounds(node, Parts::All)))
        return fmt::format("{} {}", nameOf(node), *fault);
    return nearAButton(stage, node, Parts::All);
}

std::optional<std::string> boardMisplacement(const Stage& stage, const Node& board)
{
    return nearAButton(stage, board, Parts::All);
}

namespace {

// Of the node's own drawing, not its children's.
// Whether a mask or a scroll window of the node, or of one that holds it, cuts the point away.
bool isCutAwayAt(const Node& node, Point stagePoint)
{
    for (const Node* holder = &node; holder; holder = holder->parent()) {
        const auto& mask = holder->mask();
        const auto& window = holder->scrollWindow();
        if (!mask && !window)
            continue;
        const Point local = holder->fromStage(stagePoint);
        if ((mask && !mask->contains(local)) || (window && !window->contains(local)))
            return true;
    }
    return false;
}

void collectShown(const Node& node, std::vector<const Node*>& shown)
{
    if (!node.isVisible() || node.alpha() <= 0 || node.name() == backdropName || node.name() == StageChild::hand)
        return;
    if (node.drawing())
        shown.push_back(&node);
    if (const auto* container = node.as<Container>()) {
        for (const Ref<Node>& child : container->childList())
            collectShown(*child, shown);
    }
}

}

bool drawsAt(const Node& node, Point stagePoint)
{
    const Drawing* drawing = node.drawing();
    return drawing && drawing->paints(node.fromStage(stagePoint)) && !isCutAwayAt(node, stagePoint);
}

bool showsSomethingAt(const Node& node, Point stagePoint)
{
    if (!node.isVisible() || node.alpha() <= 0 || !node.stageBounds().contains(stagePoint)
        || node.name() == backdropName || node.name() == StageChild::hand)
        return false;
    if (drawsAt(node, stagePoint))
        return true;
    const auto* container = node.as<Container>();
    if (!container && !node.drawing())
        return true;
    return container && std::ranges::any_of(container->childList(), [&](const Ref<Node>& child) {
        return showsSomethingAt(*child, stagePoint);
    });
}

std::vector<const Node*> shownDrawings(const Node& root)
{
    std::vector<const Node*> shown;
    collectShown(root, shown);
    return shown;
}

double mostHiddenBy(const Stage& stage, const Node& cover, const std::vector<const Node*>& drawings, double leastSide)
{
    constexpr double step = 6;
    const Rect seen{0, 0, stage.stageWidth(), stage.stageHeight()};
    const Rect covered = cover.stageBounds();
    double most = 0;
    for (const Node* drawing : drawings) {
        const Rect box = drawing->stageBounds().intersected(seen);
        if (std::min(box.width, box.height) < leastSide || !box.overlaps(covered))
            continue;
        int shown = 0;
        int hidden = 0;
        for (double y = box.y + step / 2; y < box.bottom(); y += step) {
            for (double x = box.x + step / 2; x < box.right(); x += step) {
                if (!drawsAt(*drawing, {x, y}))
                    continue;
                ++shown;
                hidden += covered.contains({x, y}) && showsSomethingAt(cover, {x, y}) ? 1 : 0;
            }
        }
        if (shown > 0)
            most = std::max(most, static_cast<double>(hidden) / shown);
    }
    return most;
}

namespace {

// The names from below the root down to the node.
std::string pathOf(const Node& node, const Node& root)
{
    std::string path = node.name().empty() ? "(unnamed)" : node.name();
    for (const Node* above = node.parent(); above && above != &root; above = above->parent())
        path = (above->name().empty() ? "(unnamed)" : above->name()) + "/" + path;
    return path;
}

// On a strip that a runner scrolls: its scenery, its course and what it lays along the course come in by one side and
// leave by the other, and stop where they are when the run ends.
bool isOnAStrip(const Node& node, const Node& root)
{
    for (const Node* above = &node; above && above != &root; above = above->parent()) {
        if (above->name() == "backdrop" || above->name().starts_with("bg_") || above->name().starts_with("object_"))
            return true;
    }
    return false;
}

}

// A cut this small is lost in the softened edge of a line, on any screen.
constexpr double unseenCut = 2;

// Whether the cut along that side is seen: somewhere on the side the drawing paints, and what is drawn above it, later
// in the list, does not hide it there. A splash of paint under a booth that frames it is cut by the booth, not by the
// side.
bool showsItsCut(const std::vector<const Node*>& drawings, std::size_t index, double side, const Rect& box)
{
    constexpr double step = 4;
    for (double y = box.y + step / 2; y < box.bottom(); y += step) {
        const Point point{side, y};
        if (drawsAt(*drawings[index], point)
            && std::none_of(drawings.begin() + static_cast<std::ptrdiff_t>(index) + 1, drawings.end(),
                [&](const Node* above) { return drawsAt(*above, point); }))
            return true;
    }
    return false;
}

std::optional<std::string> EdgeWatch::look(const Stage& stage, const Node& root)
{
    const Rect seen{0, 0, stage.stageWidth(), stage.stageHeight()};
    NotedNodes<Rect> boxes;
    std::optional<std::string> fault;
    // From the lowest to the highest.
    const auto drawings = shownDrawings(root);
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const Node* drawing = drawings[index];
        // What a mask above it hides is not seen, so it is not cut.
        Rect box = drawing->stageMatrix().map(drawing->drawing()->paintedBounds());
        for (const Node* above = drawing; above && !box.isEmpty(); above = above->parent())
            box = box.intersected(above->stageBounds());
        boxes.note(*drawing, box);
        const Rect* last = m_lastBoxes.find(*drawing);
        const bool keepsStill = last && *last == box;
        // A pier or a shelf that reaches as far as the widest stage does runs off every screen, as scenery does.
        const double widestSide = (seen.width - Stage::widest) / 2;
        const bool cannotFit = box.width > seen.width || box.height > seen.height || box.x <= widestSide
            || box.right() >= seen.right() - widestSide;
        const bool isSeen = box.overlaps(seen.inflated(-unseenCut));
        const bool isCutOnTheLeft = isSeen && box.x < seen.x - unseenCut;
        const bool isCutOnTheRight = isSeen && box.right() > seen.right() + unseenCut;
        if (fault || !keepsStill || cannotFit || !(isCutOnTheLeft || isCutOnTheRight) || isOnAStrip(*drawing, root)
            || !showsItsCut(drawings, index, isCutOnTheLeft ? seen.x + tolerance : seen.right() - tolerance, box))
            continue;
        fault = fmt::format("{} is cut by a side of the {:.0f} x {:.0f} stage ({})", pathOf(*drawing, root),
            stage.stageWidth(), stage.stageHeight(), describe(box));
    }
    m_lastBoxes = std::move(boxes);
    return fault;
}

std::optional<std::string> handMisplacement(const Stage& stage, const Node& hand)
{
    if (auto fault = offTheStage(stage, shownBounds(hand, Parts::All)))
        return "the hand " + *fault;
    return std::nullopt;
}

}
