#include "games/Checks.h"

#include <fmt/core.h>

namespace content {

namespace {

// The app shows a scene at 101% of the stage's height.
constexpr double sceneScale = 1.01;
constexpr double buttonSide = 0.12 * stageHeight;
constexpr double tolerance = 0.5;
constexpr int colorByNumberList = 21;
// Its game has no Next button.
constexpr int pianoList = 59;

struct Obstacle {
    const char* name;
    Rect box;
};

Rect inScene(const Rect& onStage)
{
    return Transform::scale(1 / sceneScale, 1 / sceneScale).apply(onStage);
}

// In button widths, by how much the app moves Next to the left.
double nextButtonShift(const Game& game, int list)
{
    const bool besidePalette = list == colorByNumberList || game.name.find("colorbynum") != std::string::npos
        || game.name == "Birthdayparty_cake_game2";
    return (besidePalette ? 1.8 : 0) + (game.className == "CollectObjectsSoringWithPanel_Act" ? 2.1 : 0);
}

// The buttons keep to the stage's sides, so each box is all that one sweeps as the stage widens.
std::vector<Obstacle> obstacles(const Game& game, int list)
{
    const double nextShift = nextButtonShift(game, list);
    constexpr double sweep = (widestStage - narrowestStage) / 2;
    constexpr double top = -stageHeight / 2;
    const Rect back{-widestStage / 2 + buttonSide / 4, top + buttonSide / 4, buttonSide + sweep, buttonSide};
    const Rect next{
        narrowestStage / 2 - (1.5 + nextShift) * buttonSide, -top - 1.5 * buttonSide, buttonSide + sweep, buttonSide};
    const Rect banner{-240, top, 480, 75};
    std::vector<Obstacle> all{{"the Back button", inScene(back)}, {"the banner", inScene(banner)}};
    if (list != pianoList)
        all.push_back({"the Next button", inScene(next)});
    return all;
}

// The box of what is painted on the first frame, without the clear pads that only catch touches.
Rect drawnBounds(const Symbol& symbol)
{
    if (const auto* art = symbol.art()) {
        Rect drawn;
        for (const auto& layer : art->layers()) {
            if (layer.paint.color.alpha() > 0 || layer.paint.gradient) {
                const auto box = layer.path.bounds().grown(layer.lineWidth / 2);
                drawn = drawn.isEmpty() ? box : drawn.united(box);
            }
        }
        return drawn;
    }
    const auto* clip = symbol.clip();
    if (!clip)
        return symbol.bounds();
    Rect drawn;
    for (const auto& child : clip->children()) {
        if (!child.existsAt(1) || child.traits().hidden)
            continue;
        const auto box = drawnBounds(child.symbol());
        if (box.isEmpty())
            continue;
        const auto placed = poseAt(child.keys(), 1).transform().apply(box);
        drawn = drawn.isEmpty() ? placed : drawn.united(placed);
    }
    return drawn;
}

std::string describe(const Rect& box)
{
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", box.left(), box.right(), box.top(), box.bottom());
}

class Inspector {
public:
    explicit Inspector(std::vector<Obstacle> obstacles)
        : m_obstacles(std::move(obstacles))
    {
    }

    void inspect(const Clip& clip, const Transform& toScene, const std::string& path)
    {
        for (const auto& child : clip.children()) {
            const auto childPath = path + "/" + (child.name().empty() ? "(unnamed)" : child.name());
            if (child.traits().leastSize > 0)
                checkTouchTarget(toScene.apply(child.bounds()), child.traits().leastSize, childPath);
            if (!child.traits().apartFrom.empty() && !child.traits().hidden)
                checkDrawnSize(child.rest().transform().then(toScene).apply(drawnBounds(child.symbol())), childPath);
            if (clip.traits().frame && clip.traits().mask.isEmpty())
                checkInside(*clip.traits().frame, child, childPath);
            for (const auto& other : child.traits().apartFrom)
                checkApart(child, clip.child(other), childPath);
            if (const auto* inner = child.symbol().clip())
                inspect(*inner, child.rest().transform().then(toScene), childPath);
        }
    }

    const std::vector<std::string>& findings() const { return m_findings; }

private:
    void checkTouchTarget(const Rect& box, double leastSize, const std::string& path)
    {
        if (std::min(box.width, box.height) < leastSize - tolerance)
            report(path,
                fmt::format("is too small to touch ({:.0f} x {:.0f}, under {})", box.width, box.height, leastSize));
        if (!inScene(Rect::around({}, {narrowestStage, stageHeight})).grown(tolerance).contains(box))
            report(path, fmt::format("is outside the safe area ({})", describe(box)));
        for (const auto& obstacle : m_obstacles) {
            if (obstacle.box.grown(-tolerance).intersects(box))
                report(
                    path, fmt::format("({}) is under {} ({})", describe(box), obstacle.name, describe(obstacle.box)));
        }
    }

    // A pad makes a small piece easy to pick up, but not easy to tell from the others. One that the app shows only
    // in the hand stands for a larger one that the child has chosen already.
    void checkDrawnSize(const Rect& drawn, const std::string& path)
    {
        if (std::max(drawn.width, drawn.height) < fingerSize - tolerance)
            report(path,
                fmt::format("is drawn too small to tell apart ({:.0f} x {:.0f}, under {})", drawn.width, drawn.height,
                    fingerSize));
    }

    // A piece that reaches its target by growing in the hand would be placed by a mere tap.
    void checkApart(const Child& piece, const Child& target, const std::string& path)
    {
        constexpr int heldFrame = 2;
        const auto* looks = piece.symbol().clip();
        if (piece.bounds().intersects(target.bounds()))
            report(path, "touches the box of " + target.name() + " at home");
        else if (looks && piece.rest().transform().apply(looks->bounds(heldFrame)).intersects(target.bounds()))
            report(path, "touches the box of " + target.name() + " as soon as it is held");
    }

    void checkInside(const Rect& frame, const Child& child, const std::string& path)
    {
        const auto box = poseAt(child.keys(), 1).transform().apply(child.symbol().bounds());
        if (child.existsAt(1) && !box.isEmpty() && !frame.grown(tolerance).contains(box))
            report(path, fmt::format("sticks out of the frame ({})", describe(box)));
    }

    void report(const std::string& path, const std::string& rule) { m_findings.push_back(path.substr(1) + " " + rule); }

    std::vector<Obstacle> m_obstacles;
    std::vector<std::string> m_findings;
};

}

std::vector<std::string> brokenRules(const Game& game, int list)
{
    Inspector inspector(obstacles(game, list));
    inspector.inspect(game.root, {}, "");
    auto rules = inspector.findings();
    if (game.className.empty())
        rules.push_back("it names no class");
    if (game.tile.isEmpty())
        rules.push_back("it has no tile picture");
    if (game.cast.empty())
        rules.push_back("it has no cast");
    return rules;
}

}
