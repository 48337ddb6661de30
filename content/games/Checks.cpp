#include "games/Checks.h"

#include "kit/Layout.h"
#include "kit/Raster.h"
#include "kit/Snapshot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace content {

namespace {

// The app shows a scene at 101% of the stage's height.
constexpr double sceneScale = 1.01;
constexpr double buttonSide = 0.12 * stageHeight;
constexpr double tolerance = 0.5;
// In the stage's units, how far what a child touches keeps from what Back and Next draw.
constexpr double buttonMargin = 24;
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

bool isClear(const Paint& paint)
{
    return paint.color.alpha() == 0 && !paint.gradient;
}

enum class Shown { AsPainted, Not };

// The parts that take touches and show nothing, painted: a touch lands on them though nobody sees them.
// A button keeps the looks that it does not show, transparent, under the finger.
Art padsOf(const Symbol& symbol, Shown shown = Shown::AsPainted)
{
    Art pads;
    if (const auto* art = symbol.art()) {
        for (const auto& layer : art->layers()) {
            if (shown == Shown::Not || isClear(layer.paint))
                pads += Art({{layer.path, palette::ink, layer.lineWidth}});
        }
    } else if (const auto* clip = symbol.clip()) {
        for (const auto& child : clip->children()) {
            if (!child.traits().untouchable && !child.traits().hidden)
                pads += padsOf(child.symbol(), shown).transformed(child.rest().transform());
        }
    } else if (const auto* button = symbol.button()) {
        pads = padsOf(button->up, shown) + padsOf(button->over, Shown::Not) + padsOf(button->down, Shown::Not);
    }
    return pads;
}

// Each still picture that the symbol shows on its first frame, where it shows it.
void collectPictures(const Symbol& symbol, const Transform& place, std::vector<Art>& pictures)
{
    if (symbol.art()) {
        if (auto picture = snapshot(symbol).transformed(place); !picture.isEmpty())
            pictures.push_back(std::move(picture));
    } else if (const auto* clip = symbol.clip()) {
        for (const auto& child : clip->children()) {
            if (child.existsAt(1) && !child.traits().hidden)
                collectPictures(child.symbol(), poseAt(child.keys(), 1).transform().then(place), pictures);
        }
    }
}

enum class Parent { Scene, Thing };

// What a child sees of a thing to touch and aims at, in its parent's units: what it draws, and its pads by their boxes.
// A pad that takes the touches of a thing stands for each picture beside it that takes none and is centred on it.
Art touchedLook(const Clip& parent, Parent kind, const Child& target)
{
    const auto pads = padsOf(target.symbol()).transformed(target.rest().transform());
    auto look = snapshot(target.symbol()).transformed(target.rest().transform()) + pads;
    if (pads.isEmpty() || kind == Parent::Scene)
        return look;
    std::vector<Art> pictures;
    for (const auto& sibling : parent.children()) {
        if (&sibling != &target && sibling.traits().untouchable && sibling.existsAt(1) && !sibling.traits().hidden)
            collectPictures(sibling.symbol(), poseAt(sibling.keys(), 1).transform(), pictures);
    }
    for (const auto& picture : pictures) {
        const auto middle = picture.bounds().centre();
        if (std::ranges::any_of(pads.layers(), [&](const Layer& pad) { return pad.path.bounds().contains(middle); }))
            look += picture;
    }
    return look;
}

std::string describe(const Rect& box)
{
    return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", box.left(), box.right(), box.top(), box.bottom());
}

// In scene units, how far the point lies from the round buttons of the game at any width of the stage.
using ButtonDistance = std::function<double(Point)>;

ButtonDistance buttonDistance(const Game& game, int list)
{
    if (list == pianoList)
        return distanceFromBack;
    return [nextShift = nextButtonShift(game, list)](Point place) { return distanceFromButtons(place, nextShift); };
}

class Inspector {
public:
    Inspector(std::vector<Obstacle> obstacles, ButtonDistance fromButtons)
        : m_obstacles(std::move(obstacles))
        , m_fromButtons(std::move(fromButtons))
    {
    }

    void inspect(const Clip& clip, const Transform& toScene, const std::string& path)
    {
        for (const auto& child : clip.children()) {
            const auto childPath = path + "/" + (child.name().empty() ? "(unnamed)" : child.name());
            if (child.traits().leastSize > 0) {
                const auto cover = checkTouchTarget(toScene.apply(child.bounds()), child.traits().leastSize, childPath);
                // A panel keeps to the stage's right side, as Next does, so the sweep of Next does not pass it.
                if (cover == Cover::Clear && !path.ends_with("/panel"))
                    checkClearOfButtons(
                        touchedLook(clip, path.rfind('/') == 0 || path.empty() ? Parent::Scene : Parent::Thing, child)
                            .transformed(toScene),
                        childPath);
            }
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
    enum class Cover { Clear, UnderSomething };

    Cover checkTouchTarget(const Rect& box, double leastSize, const std::string& path)
    {
        auto cover = Cover::Clear;
        if (std::min(box.width, box.height) < leastSize - tolerance)
            report(path,
                fmt::format("is too small to touch ({:.0f} x {:.0f}, under {})", box.width, box.height, leastSize));
        if (!inScene(Rect::around({}, {narrowestStage, stageHeight})).grown(tolerance).contains(box))
            report(path, fmt::format("is outside the safe area ({})", describe(box)));
        for (const auto& obstacle : m_obstacles) {
            if (obstacle.box.grown(-tolerance).intersects(box)) {
                report(
                    path, fmt::format("({}) is under {} ({})", describe(box), obstacle.name, describe(obstacle.box)));
                cover = Cover::UnderSomething;
            }
        }
        return cover;
    }

    // What a child touches keeps a margin from Back and Next at every width, so that a finger that misses it by a
    // little does not press a button: each pixel that it draws, as the app shows the scene at 4:3 and wider.
    void checkClearOfButtons(const Art& drawn, const std::string& path)
    {
        constexpr double unitsPerPixel = 4;
        // The app's margin in the scene's units, less the half of a pixel's diagonal for which its middle stands.
        constexpr double margin = buttonMargin / sceneScale - unitsPerPixel * 0.71;
        const Rect box = drawn.bounds();
        if (box.isEmpty())
            return;
        const int columns = std::max(1, static_cast<int>(std::ceil(box.width / unitsPerPixel)));
        const int rows = std::max(1, static_cast<int>(std::ceil(box.height / unitsPerPixel)));
        const Rect view{box.left(), box.top(), columns * unitsPerPixel, rows * unitsPerPixel};
        std::optional<Bitmap> bitmap;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Point place{
                    view.left() + (column + 0.5) * unitsPerPixel, view.top() + (row + 0.5) * unitsPerPixel};
                if (m_fromButtons(place) >= margin)
                    continue;
                if (!bitmap)
                    bitmap = rasterise(drawn, view, columns, rows, Edges::Hard);
                if (bitmap->at(column, row).alpha() > 0) {
                    report(path,
                        fmt::format(
                            "comes within {:.0f} of a button at x {:.0f}, y {:.0f}", buttonMargin, place.x, place.y));
                    return;
                }
            }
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
    ButtonDistance m_fromButtons;
    std::vector<std::string> m_findings;
};

constexpr int unitsPerPixel = 4;

// The widest stage in scene units, a pixel for every few.
struct Grid {
    Rect view = inScene(Rect::around({}, {widestStage, stageHeight}));
    int columns = widestStage / unitsPerPixel;
    int rows = stageHeight / unitsPerPixel;

    Bitmap drawn(const Art& art) const { return rasterise(art, view, columns, rows, Edges::Hard); }
    double x(int column) const { return view.left() + column * view.width / columns; }
};

// As the app lays out memory cards on a stage `width` wide: by the stage's width beyond 1.8 to 1, else by its height,
// in two rows and evenly spaced.
Art memoryCardsOn(double width, const Clip& card, int count)
{
    const Rect measured = card.bounds();
    Art back;
    for (auto child = std::next(card.children().begin()); child != card.children().end(); ++child)
        back += snapshot(child->symbol()).transformed(child->rest().transform());
    const bool isWide = width / stageHeight > 1.8;
    double scale = isWide ? 0.13 * width / measured.width : 0.32 * stageHeight / measured.height;
    const int perRow = count / 2;
    // Where a row would meet the corner of Back or Next, the rows draw together and the cards shrink to fit between.
    const double corner = 0.19 * stageHeight;
    const double fromEdge = measured.height * scale * (isWide ? 0.75 : 0.85);
    double upperMiddle = fromEdge;
    const bool reachesCorner = width / (perRow + 1) - measured.width * scale / 2 < corner;
    if (reachesCorner && fromEdge - measured.height * scale / 2 < corner) {
        const double room = (stageHeight - 2 * corner - 0.03 * stageHeight) / 2;
        scale *= std::min(1.0, room / (measured.height * scale));
        upperMiddle = std::max(fromEdge - measured.height * scale / 2, corner) + measured.height * scale / 2;
    }
    Art all;
    for (int position = 0; position < count; ++position) {
        const Point onStage{width * (position % perRow + 1) / (perRow + 1) - width / 2,
            (position < perRow ? upperMiddle : stageHeight - upperMiddle) - stageHeight / 2};
        all += back.scaled(scale / sceneScale).moved({onStage.x / sceneScale, onStage.y / sceneScale});
    }
    return all;
}

// What the scene hides behind the memory cards must stay hidden at every width of stage, and also while it moves.
std::optional<std::string> endShownEarly(const Game& game)
{
    const Grid grid;
    const auto cards
        = std::ranges::count_if(game.root.children(), [](const Child& child) { return child.name().starts_with("o"); });
    const Clip& card = *game.root.child("o1").symbol().clip();
    std::vector<bool> covered(grid.columns * grid.rows, true);
    for (double width = narrowestStage; width <= widestStage + 1; width += 16) {
        for (const double shape : {width, width + 1}) {
            const auto drawn = grid.drawn(memoryCardsOn(std::min(shape, widestStage), card, static_cast<int>(cards)));
            for (int pixel = 0; pixel < grid.columns * grid.rows; ++pixel)
                covered[pixel] = covered[pixel] && drawn.pixels[pixel].alpha() == 255;
        }
    }
    const auto& scene = game.root.child("mainAct").symbol();
    for (const int tick : {1, 13, 25, 37}) {
        const auto drawn = grid.drawn(snapshot(scene, tick));
        for (int pixel = 0; pixel < grid.columns * grid.rows; ++pixel) {
            if (!covered[pixel] && drawn.pixels[pixel].alpha() > 8) {
                const int column = pixel % grid.columns;
                const double y = grid.view.top() + (pixel / grid.columns) * grid.view.height / grid.rows;
                return fmt::format("shows at x {:.0f}, y {:.0f} between the cards", grid.x(column), y);
            }
        }
    }
    return std::nullopt;
}

// The finish of join the dots hides every segment at once, while the finished picture only fades in: a segment may
// hold its stretch of line, but no patch wider than one, or part of the picture would blink out with it.
std::optional<std::string> pictureInASegment(const Game& game)
{
    const Grid grid;
    // In pixels: a disc as wide as this fits in no crayon line, even where it turns back on itself.
    constexpr int widestLine = 56 / unitsPerPixel;
    constexpr int reach = widestLine / 2 + 1;
    for (const auto& child : game.root.child("mainAct").symbol().clip()->children()) {
        const auto* segment = child.symbol().clip();
        if (!segment || !child.name().starts_with("tar"))
            continue;
        const int finished = std::max(1, segment->frames() - 1);
        const auto drawn = grid.drawn(snapshot(child.symbol(), finished).transformed(child.rest().transform()));
        const auto isDrawn = [&](int column, int row) {
            return column >= 0 && row >= 0 && column < grid.columns && row < grid.rows
                && drawn.at(column, row).alpha() > 8;
        };
        const auto fillsDisc = [&](int column, int row) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (dx * dx + dy * dy <= reach * reach && !isDrawn(column + dx, row + dy))
                        return false;
                }
            }
            return true;
        };
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                if (isDrawn(column, row) && fillsDisc(column, row)) {
                    const double y = grid.view.top() + row * grid.view.height / grid.rows;
                    return fmt::format(
                        "{} draws more than its line, at x {:.0f}, y {:.0f}", child.name(), grid.x(column), y);
                }
            }
        }
    }
    return std::nullopt;
}

// Chamfer distances, in pixels, from each pixel to the nearest one that is not inside; outside pixels are at 0.
std::vector<double> distancesOut(const std::vector<bool>& inside, int columns, int rows)
{
    constexpr double straight = 1;
    constexpr double diagonal = 1.4142;
    const double far = columns + rows;
    std::vector<double> distances(inside.size());
    for (size_t pixel = 0; pixel < inside.size(); ++pixel)
        distances[pixel] = inside[pixel] ? far : 0;
    const auto relax = [&](int column, int row, int dx, int dy, double step) {
        const int x = column + dx;
        const int y = row + dy;
        const double beyond = x < 0 || y < 0 || x >= columns || y >= rows ? 0 : distances[y * columns + x];
        double& here = distances[row * columns + column];
        here = std::min(here, beyond + step);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            relax(column, row, -1, 0, straight);
            relax(column, row, 0, -1, straight);
            relax(column, row, -1, -1, diagonal);
            relax(column, row, 1, -1, diagonal);
        }
    }
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = columns - 1; column >= 0; --column) {
            relax(column, row, 1, 0, straight);
            relax(column, row, 0, 1, straight);
            relax(column, row, 1, 1, diagonal);
            relax(column, row, -1, 1, diagonal);
        }
    }
    return distances;
}

// The band that a child follows in one stroke must be as wide as a piece that a toddler drags, all the way round:
// every part of what it draws must lie in a disc of that width that lies wholly on the band.
std::optional<std::string> narrowBand(const Game& game)
{
    constexpr double unitsPerPixel = 2;
    constexpr double narrowest = fingerSize;
    // The edge of a disc drawn in pixels is a pixel or so off.
    constexpr double slack = 1.5;
    const auto& scene = *game.root.child("mainAct").symbol().clip();
    const Child& path = scene.child("path");
    Art band;
    for (const Child& child : path.symbol().clip()->children()) {
        if (!child.traits().untouchable)
            band += snapshot(child.symbol()).transformed(child.rest().transform());
    }
    band = band.transformed(path.rest().transform());
    const Rect view = band.bounds().grown(2 * unitsPerPixel);
    const int columns = static_cast<int>(std::ceil(view.width / unitsPerPixel));
    const int rows = static_cast<int>(std::ceil(view.height / unitsPerPixel));
    const auto drawn
        = rasterise(band, {view.x, view.y, columns * unitsPerPixel, rows * unitsPerPixel}, columns, rows, Edges::Hard);
    std::vector<bool> onBand(drawn.pixels.size());
    for (size_t pixel = 0; pixel < onBand.size(); ++pixel)
        onBand[pixel] = drawn.pixels[pixel].alpha() >= 128;

    const double radius = narrowest / 2 / unitsPerPixel;
    const auto depth = distancesOut(onBand, columns, rows);
    std::vector<bool> notMiddle(onBand.size());
    for (size_t pixel = 0; pixel < onBand.size(); ++pixel)
        notMiddle[pixel] = depth[pixel] < radius;
    const auto fromMiddle = distancesOut(notMiddle, columns, rows);
    for (int pixel = 0; pixel < columns * rows; ++pixel) {
        if (onBand[pixel] && fromMiddle[pixel] > radius + slack) {
            const double x = view.x + (pixel % columns + 0.5) * unitsPerPixel;
            const double y = view.y + (pixel / columns + 0.5) * unitsPerPixel;
            return fmt::format("path is narrower than {:.0f} units at x {:.0f}, y {:.0f}", narrowest, x, y);
        }
    }
    return std::nullopt;
}

bool hasScene(const Game& game)
{
    return std::ranges::any_of(game.root.children(), [](const Child& child) { return child.name() == "mainAct"; });
}

// A game that shows its scene without a backdrop of the app's must cover the widest stage with its own.
std::optional<std::string> bareStage(const Game& game)
{
    const Grid grid;
    const auto drawn = grid.drawn(snapshot(game.root));
    std::optional<int> firstBare;
    std::optional<int> lastBare;
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            if (drawn.at(column, row).alpha() < 255) {
                firstBare = firstBare.value_or(column);
                lastBare = column;
                break;
            }
        }
    }
    if (!firstBare)
        return std::nullopt;
    return fmt::format("leaves the stage bare between x {:.0f} and {:.0f}", grid.x(*firstBare), grid.x(*lastBare + 1));
}

}

std::vector<std::string> brokenRules(const Game& game, int list)
{
    Inspector inspector(obstacles(game, list), buttonDistance(game, list));
    inspector.inspect(game.root, {}, "");
    auto rules = inspector.findings();
    if (game.backdrop) {
        for (const Rect& prop : slivers(backdrop(*game.backdrop)))
            rules.push_back(
                "its backdrop shows only a sliver of a prop at the narrowest stage (" + describe(prop) + ")");
    }
    if (!game.backdrop && hasScene(game)) {
        if (auto bare = bareStage(game))
            rules.push_back("its scenery " + *bare);
    }
    if (game.className == "MemoryCards" && hasScene(game)) {
        if (auto shown = endShownEarly(game))
            rules.push_back("mainAct " + *shown);
    }
    if (game.className == "JoinTheDots_Act" && hasScene(game)) {
        if (auto finding = pictureInASegment(game))
            rules.push_back("mainAct/" + *finding);
    }
    if (game.className == "TraceTheLine_Act" && hasScene(game)) {
        if (auto finding = narrowBand(game))
            rules.push_back("mainAct/" + *finding);
    }
    if (game.className.empty())
        rules.push_back("it names no class");
    if (game.tile.isEmpty())
        rules.push_back("it has no tile picture");
    if (game.cast.empty())
        rules.push_back("it has no cast");
    return rules;
}

}
