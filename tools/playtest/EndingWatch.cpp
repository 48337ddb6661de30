#include "playtest/EndingWatch.h"

#include "playtest/Placement.h"
#include "runtime/Drawing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace plinkwood {

namespace {

constexpr double step = 8;
// What the child makes comes where the finger is, or within a fingertip of it.
constexpr double reach = 24;
constexpr int looksBetweenMeasures = 6;
// What a touch makes comes into sight within this many steps of it: the splash lands, the pixel fills.
constexpr int stepsOfATouchesWork = 90;
// Less than a square a fingertip wide is specks: sparks, crumbs, a bubble of foam.
constexpr int leastWorkPoints = 16;
// What the ending brings on as large as the work, or larger, is the work itself shown anew: the finished picture, the
// sheet under it, the scene that comes alive.
constexpr double largestCoverOfWork = 0.8;
// A piece goes with the finger when it moves as far, give or take a quarter, or a few units.
constexpr double leastCarry = 4;
constexpr double carryFollowing = 0.25;
// What stays where it was moves by no more than this.
constexpr double stillness = 2;
// Sparks, confetti and twinkling stars come and go.
constexpr double leastCoverSide = 100;
// A glow or a shadow lets the work show through.
constexpr double leastCoveringAlpha = 0.5;

ColorTransform seenColor(const Node& node)
{
    ColorTransform color = node.colorTransform();
    for (const Node* parent = node.parent(); parent; parent = parent->parent())
        color = parent->colorTransform() * color;
    return color;
}

bool isWithin(const Node& node, const Node& outer)
{
    for (const Node* inside = &node; inside; inside = inside->parent()) {
        if (inside == &outer)
            return true;
    }
    return false;
}

bool isPutAway(const Node& node)
{
    for (const Node* inside = &node; inside; inside = inside->parent()) {
        if (!inside->isVisible())
            return true;
    }
    return false;
}

double seenAlpha(const Node& node)
{
    double alpha = node.alpha();
    for (const Node* parent = node.parent(); parent; parent = parent->parent())
        alpha *= parent->alpha();
    return alpha;
}

// The child of the scene that holds the node: a piece, a region, the closing clip.
const Node* pieceOf(const Node& node, const Node& game)
{
    const Node* piece = &node;
    while (piece->parent() && piece->parent()->parent() && piece->parent()->parent() != &game)
        piece = piece->parent();
    return piece;
}

bool isStill(const Rect& now, const Rect& before)
{
    return std::abs(now.x - before.x) <= stillness && std::abs(now.y - before.y) <= stillness
        && std::abs(now.right() - before.right()) <= stillness && std::abs(now.bottom() - before.bottom()) <= stillness;
}

std::pair<int, int> cellOf(Point point)
{
    return {static_cast<int>(std::floor(point.x / step)), static_cast<int>(std::floor(point.y / step))};
}

Point centreOf(std::pair<int, int> cell)
{
    return {(cell.first + 0.5) * step, (cell.second + 0.5) * step};
}

// What a drawing over them hides, from the top down, each with its box.
std::vector<std::pair<const Node*, Rect>> opaqueFromTheTop(const std::vector<const Node*>& shown)
{
    std::vector<std::pair<const Node*, Rect>> opaque;
    for (auto drawing = shown.rbegin(); drawing != shown.rend(); ++drawing) {
        if (seenAlpha(**drawing) >= leastCoveringAlpha)
            opaque.emplace_back(*drawing, (*drawing)->stageBounds());
    }
    return opaque;
}

// What is seen at the point, of those.
const Node* topAt(const std::vector<std::pair<const Node*, Rect>>& opaque, Point point)
{
    const auto top = std::ranges::find_if(
        opaque, [&](const auto& drawn) { return drawn.second.contains(point) && drawsAt(*drawn.first, point); });
    return top == opaque.end() ? nullptr : top->first;
}

Rect boxOf(std::pair<int, int> cell)
{
    return {cell.first * step, cell.second * step, step, step};
}

double area(const Rect& box)
{
    return box.isEmpty() ? 0 : box.width * box.height;
}

// A figure that takes the place of another, as large, is that one shown anew: the pet that laughs where it sat, the
// bar that fills where it stood.
constexpr double leastShareOfAReplacement = 0.9;

// What the child put on a figure or into a basket lies mostly inside it, and the figure may close over it at the end:
// the lid goes on, the cat puts on the hat that it was given.
constexpr double leastShareOfAHolding = 0.5;

// The look of a piece in its place lies mostly where the piece was let go.
constexpr double leastShareOfAPlacing = 0.5;

bool isInThePlaceOf(const Rect& one, const Rect& other)
{
    return area(one.intersected(other)) >= leastShareOfAReplacement * std::max(area(one), area(other));
}

}

EndingWatch::EndingWatch(const Stage& stage, const Clip& game)
    : m_stage(stage)
    , m_game(game)
{
    for (const Node* drawing : shownDrawings(game))
        m_atStart.note(*drawing, seenColor(*drawing));
}

bool EndingWatch::isNearATouch(const Rect& box) const
{
    const Rect near = box.inflated(reach);
    return std::ranges::any_of(m_touched, [&](const Cell& cell) { return near.contains(centreOf(cell)); });
}

void EndingWatch::touch(Point point)
{
    const Cell touched = cellOf(point);
    if (!m_touched.insert(touched).second)
        return;
    // What stands near the finger as it comes, before what it does there.
    constexpr int cellsOfReach = static_cast<int>(reach / step);
    std::vector<Cell> near;
    for (int row = touched.second - cellsOfReach; row <= touched.second + cellsOfReach; ++row) {
        for (int column = touched.first - cellsOfReach; column <= touched.first + cellsOfReach; ++column) {
            if (!m_stoodBefore.contains({column, row}))
                near.emplace_back(column, row);
        }
    }
    if (near.empty())
        return;
    const auto opaque = opaqueFromTheTop(shownDrawings(m_game));
    for (const Cell& cell : near) {
        auto& stood = m_stoodBefore[cell];
        for (const auto& [drawing, box] : opaque) {
            if (box.contains(centreOf(cell)) && drawsAt(*drawing, centreOf(cell)))
                stood.emplace_back(drawing->weak_from_this(), box);
        }
    }
}

void EndingWatch::noteShownInPlay(Point fingerMoved)
{
    const auto shown = shownDrawings(m_game);
    // What a touch made stays; a figure that goes on to other frames of its own is not the child's work.
    const std::set<const Node*> shownNow(shown.begin(), shown.end());
    for (const auto& [drawing, piece] : m_shownNewlyBefore) {
        const auto stillThere = drawing.lock();
        const auto itsPiece = piece.lock();
        if (stillThere && itsPiece && !shownNow.contains(stillThere.get()) && itsPiece->isOnStage())
            m_movesOnItsOwn.note(*itsPiece);
    }
    m_shownNewlyBefore.clear();
    for (const Node* drawing : shown) {
        if (m_atStart.contains(*drawing))
            continue;
        const Node* piece = pieceOf(*drawing, m_game);
        m_shownNewlyBefore.emplace_back(drawing->weak_from_this(), piece->weak_from_this());
        if (m_seenInPlay.contains(*drawing))
            continue;
        m_seenInPlay.note(*drawing);
        if (m_stepsSinceATouch > stepsOfATouchesWork)
            m_movesOnItsOwn.note(*piece);
        // The look of a piece in its place, where the finger has just left it.
        const Rect box = drawing->stageBounds();
        if (std::ranges::any_of(m_carriedAtLastLook, [&](const Rect& carried) {
                return area(carried.intersected(box)) >= leastShareOfAPlacing * std::min(area(carried), area(box));
            }))
            m_placedLooks.note(*drawing);
    }

    // A piece may lie among others in a tray, or hold others.
    std::set<const Node*> pieces;
    for (const Node* drawing : shown) {
        for (const Node* inside = drawing; inside && inside != &m_game; inside = inside->parent())
            pieces.insert(inside);
    }
    noteCarried(pieces, fingerMoved);
    m_shownAtLastLook.clear();
    for (const Node* drawing : shown) {
        if (seenAlpha(*drawing) >= leastCoveringAlpha)
            m_shownAtLastLook.emplace_back(drawing->weak_from_this(), drawing->stageBounds());
    }
    for (const Node* piece : pieces) {
        const Point at = piece->toStage({});
        if (!m_placesAtStart.contains(*piece))
            m_placesAtStart.note(*piece, at);
        m_lastPlaces.note(*piece, at);
    }
}

void EndingWatch::noteCarried(const std::set<const Node*>& pieces, Point fingerMoved)
{
    // It goes as far as the finger, and the finger is on it.
    m_carriedAtLastLook.clear();
    for (const Node* piece : pieces) {
        const Point* last = m_lastPlaces.find(*piece);
        if (last && fingerMoved.length() >= leastCarry && piece->stageBounds().inflated(reach).contains(*m_lastFinger)
            && (piece->toStage({}) - *last).distanceTo(fingerMoved)
                <= std::max(leastCarry, carryFollowing * fingerMoved.length())) {
            m_carried.note(*piece);
            m_carriedAtLastLook.push_back(piece->stageBounds());
        }
    }
    m_restingAway = {};
    for (const Node* piece : pieces) {
        const Point* atStart = m_placesAtStart.find(*piece);
        const Point* last = m_lastPlaces.find(*piece);
        const Point at = piece->toStage({});
        if (m_carried.contains(*piece) && atStart && last && at.distanceTo(*atStart) > reach
            && at.distanceTo(*last) <= stillness)
            m_restingAway.note(*piece);
    }
}

void EndingWatch::look(bool isEnding, Point finger, int touches)
{
    if (!m_isEnding && !isEnding) {
        // The finger may pass several points in one step.
        const Point from = m_lastFinger.value_or(finger);
        const int pieces = 1 + static_cast<int>(from.distanceTo(finger) / step);
        for (int piece = 0; piece <= pieces; ++piece)
            touch(from + (finger - from) * (static_cast<double>(piece) / pieces));
        m_lastFinger = finger;
        m_stepsSinceATouch = touches == m_touches ? m_stepsSinceATouch + 1 : 0;
        m_touches = touches;
        noteShownInPlay(finger - from);
        return;
    }
    if (!m_isEnding) {
        m_isEnding = true;
        noteWork(finger);
    }
    if (m_looksInEnding++ % looksBetweenMeasures == 0 && m_game.isOnStage())
        measure();
}

void EndingWatch::noteWork(Point finger)
{
    const auto shown = shownDrawings(m_game);
    // What the last touch made may come into sight in the step that ends the game, where the finger was: a splash,
    // the ring round what was found.
    for (const Node* drawing : shown) {
        if (!m_atStart.contains(*drawing) && !m_seenInPlay.contains(*drawing)
            && drawing->stageBounds().contains(finger))
            m_madeAsItEnds.note(*drawing);
    }
    for (const Node* drawing : shown) {
        const Node* built = builtPieceOf(*drawing);
        if (built && seenAlpha(*drawing) >= leastCoveringAlpha) {
            m_work.note(*drawing);
            m_built.note(*drawing, built->weak_from_this());
        } else if (isMadeInPlay(*drawing)) {
            m_work.note(*drawing);
        }
    }
    notePutAway(shown);
    noteUncovered(shown);
    noteHolders(shown);
}

const Node* EndingWatch::builtPieceOf(const Node& drawing) const
{
    // The outermost part that the finger carried away.
    const Node* built = nullptr;
    for (const Node* inside = &drawing; inside && inside != &m_game; inside = inside->parent()) {
        const Point* atStart = m_placesAtStart.find(*inside);
        if (m_carried.contains(*inside) && atStart && inside->toStage({}).distanceTo(*atStart) > reach)
            built = inside;
    }
    return built;
}

bool EndingWatch::isMadeInPlay(const Node& drawing) const
{
    const ColorTransform* colorAtStart = m_atStart.find(drawing);
    const bool isMade = colorAtStart ? *colorAtStart != seenColor(drawing) : m_seenInPlay.contains(drawing);
    return isMade && !m_movesOnItsOwn.contains(*pieceOf(drawing, m_game)) && isNearATouch(drawing.stageBounds());
}

void EndingWatch::notePutAway(const std::vector<const Node*>& shown)
{
    // What the child built and the game put away as it ended is seen where it was at the last look: the pieces of a
    // finished picture that its finale takes the place of. A piece that the finger let go of only then may have gone
    // to be eaten.
    const std::set<const Node*> shownNow(shown.begin(), shown.end());
    std::map<const Node*, Region> putAway;
    for (const auto& [seen, box] : m_shownAtLastLook) {
        const auto drawing = seen.lock();
        if (!drawing || shownNow.contains(drawing.get()) || !drawing->isOnStage()
            || !isStill(drawing->stageBounds(), box))
            continue;
        const Node* resting = nullptr;
        for (const Node* inside = drawing.get(); inside && inside != &m_game; inside = inside->parent()) {
            if (m_restingAway.contains(*inside))
                resting = inside;
        }
        const Node* piece
            = resting ? resting : (m_placedLooks.contains(*drawing) ? pieceOf(*drawing, m_game) : nullptr);
        if (!piece)
            continue;
        Region& region = putAway[piece];
        region.piece = piece->weak_from_this();
        for (int row = cellOf(box.topLeft()).second; row <= cellOf({box.right(), box.bottom()}).second; ++row) {
            for (int column = cellOf(box.topLeft()).first; column <= cellOf({box.right(), box.bottom()}).first;
                 ++column) {
                if (drawsAt(*drawing, centreOf({column, row}))) {
                    region.cells.emplace(column, row);
                    region.box = region.box.united(boxOf({column, row}));
                }
            }
        }
    }
    for (auto& [piece, region] : putAway) {
        if (!region.cells.empty())
            m_regions.push_back(std::move(region));
    }
}

void EndingWatch::noteUncovered(const std::vector<const Node*>& shown)
{
    const std::set<const Node*> shownNow(shown.begin(), shown.end());
    // It is still where it stood, and not put away, but no longer seen there: faded, or wiped away there.
    auto isGoneAt = [&](const Node& drawing, const Rect& box, Point point) {
        return isStill(drawing.stageBounds(), box) && drawing.isOnStage() && !isPutAway(drawing)
            && !m_movesOnItsOwn.contains(*pieceOf(drawing, m_game))
            && !(shownNow.contains(&drawing) && seenAlpha(drawing) >= leastCoveringAlpha && drawsAt(drawing, point));
    };
    const auto opaque = opaqueFromTheTop(shown);
    std::map<const Node*, std::set<Cell>> uncovered;
    for (const auto& [cell, stood] : m_stoodBefore) {
        const Point point = centreOf(cell);
        const Node* top = topAt(opaque, point);
        if (!top || !m_atStart.contains(*top) || m_work.contains(*top))
            continue;
        bool wasCovered = false;
        for (const auto& [above, box] : stood) {
            const auto drawing = above.lock();
            if (drawing.get() == top) {
                if (wasCovered)
                    uncovered[pieceOf(*top, m_game)].insert(cell);
                break;
            }
            wasCovered = wasCovered || (drawing && isGoneAt(*drawing, box, point));
        }
    }
    for (auto& [piece, cells] : uncovered) {
        Rect box;
        for (const Cell& cell : cells)
            box = box.united(boxOf(cell));
        m_regions.push_back({piece->weak_from_this(), std::move(cells), box, {}});
    }
}

void EndingWatch::noteHolders(const std::vector<const Node*>& shown)
{
    auto holdersOf = [&](const Rect& box, auto&& isItself, auto&& note) {
        for (const Node* other : shown) {
            const Node* holder = pieceOf(*other, m_game);
            if (!isItself(*holder) && !m_work.contains(*other)
                && area(holder->stageBounds().intersected(box)) >= leastShareOfAHolding * area(box))
                note(*holder);
        }
    };
    for (const Node* drawing : shown) {
        if (!m_work.contains(*drawing))
            continue;
        const Node* piece = workPieceOf(*drawing);
        holdersOf(
            drawing->stageBounds(), [&](const Node& holder) { return &holder == piece; },
            [&](const Node& holder) { m_holders.emplace(piece, &holder); });
    }
    for (Region& region : m_regions) {
        const auto piece = region.piece.lock();
        holdersOf(
            region.box, [&](const Node& holder) { return piece && isWithin(holder, *piece); },
            [&](const Node& holder) { region.holders.push_back(holder.weak_from_this()); });
    }
}

const Node* EndingWatch::workPieceOf(const Node& drawing) const
{
    const std::weak_ptr<const Node>* built = m_built.find(drawing);
    const auto piece = built ? built->lock() : nullptr;
    return piece ? piece.get() : pieceOf(drawing, m_game);
}

void EndingWatch::measure()
{
    const Rect seen{0, 0, m_stage.stageWidth(), m_stage.stageHeight()};
    const auto shown = shownDrawings(m_game);
    std::vector<std::pair<const Node*, int>> work;
    std::vector<std::pair<const Node*, int>> candidates;
    // What stood before the work when the ending began: the booth around a canvas, the frame round a sheet.
    std::vector<std::pair<const Node*, int>> standing;
    Rect workBox;
    for (const Region& region : m_regions)
        workBox = workBox.united(region.box.intersected(seen));
    for (int order = 0; order < static_cast<int>(shown.size()); ++order) {
        const Node* drawing = shown[order];
        if (m_work.contains(*drawing)) {
            work.emplace_back(drawing, order);
            workBox = workBox.united(drawing->stageBounds().intersected(seen));
        } else if (!m_atStart.contains(*drawing) && !m_seenInPlay.contains(*drawing)
            && !m_madeAsItEnds.contains(*drawing) && !m_movesOnItsOwn.contains(*pieceOf(*drawing, m_game))) {
            candidates.emplace_back(drawing, order);
        } else if (m_atStart.contains(*drawing) && seenAlpha(*drawing) >= leastCoveringAlpha) {
            standing.emplace_back(drawing, order);
        }
    }
    if ((work.empty() && m_regions.empty()) || candidates.empty())
        return;
    std::vector<std::pair<const Node*, int>> covers;
    for (const auto& [drawing, order] : candidates) {
        const Rect box = drawing->stageBounds();
        const bool isTheWorkAnew = area(box.intersected(workBox)) >= largestCoverOfWork * area(workBox);
        const bool isASpark = std::min(box.width, box.height) < leastCoverSide;
        if (!isTheWorkAnew && !isASpark && box.overlaps(workBox) && seenAlpha(*drawing) >= leastCoveringAlpha)
            covers.emplace_back(drawing, order);
    }
    if (covers.empty())
        return;
    auto takesThePlaceOf = [&](const Node& cover, const Rect& made) {
        return isInThePlaceOf(cover.stageBounds(), made) || isInThePlaceOf(pieceOf(cover, m_game)->stageBounds(), made);
    };
    std::set<std::pair<const Node*, const Node*>> replacements;
    for (const auto& [cover, coverOrder] : covers) {
        for (const auto& [made, madeOrder] : work) {
            const Node* madePiece = workPieceOf(*made);
            if (isInThePlaceOf(cover->stageBounds(), made->stageBounds())
                || isInThePlaceOf(pieceOf(*cover, m_game)->stageBounds(), madePiece->stageBounds()))
                replacements.emplace(pieceOf(*cover, m_game), madePiece);
        }
    }

    auto noteShare = [&](int made, int hidden) {
        if (made >= leastWorkPoints)
            m_mostHidden = std::max(m_mostHidden, static_cast<double>(hidden) / made);
    };

    // By the piece that shows it: a pixel, a region, a segment.
    std::map<const Node*, std::pair<int, int>> madeAndHidden;
    for (double y = workBox.y + step / 2; y < workBox.bottom() && !work.empty(); y += step) {
        for (double x = workBox.x + step / 2; x < workBox.right(); x += step) {
            int top = -1;
            for (const auto& [drawing, order] : work) {
                if (order > top && drawsAt(*drawing, {x, y}))
                    top = order;
            }
            const auto isBefore = [&](const auto& other) {
                return other.second > top && drawsAt(*other.first, {x, y});
            };
            if (top < 0 || std::ranges::any_of(standing, isBefore))
                continue;
            // A piece that changes on its own timeline shows the child's work in its next look.
            const Node* piece = workPieceOf(*shown[top]);
            const bool isHidden = std::ranges::any_of(covers, [&](const auto& cover) {
                const Node* coverPiece = pieceOf(*cover.first, m_game);
                return cover.second > top && coverPiece != piece && !isWithin(*cover.first, *piece)
                    && !replacements.contains({coverPiece, piece}) && !m_holders.contains({piece, coverPiece})
                    && drawsAt(*cover.first, {x, y});
            });
            auto& [made, hidden] = madeAndHidden[piece];
            ++made;
            hidden += isHidden ? 1 : 0;
        }
    }
    for (const auto& [piece, count] : madeAndHidden)
        noteShare(count.first, count.second);

    // What is seen on top where each region was: the work, what stood before it, or a cover.
    const std::set<const Node*> coverSet = [&] {
        std::set<const Node*> set;
        for (const auto& [cover, order] : covers)
            set.insert(cover);
        return set;
    }();
    const auto opaque = opaqueFromTheTop(shown);
    for (const Region& region : m_regions) {
        const auto piece = region.piece.lock();
        auto isItsHolder = [&](const Node& cover) {
            return std::ranges::any_of(region.holders, [&](const auto& holder) {
                const auto node = holder.lock();
                return node && isWithin(cover, *node);
            });
        };
        int made = 0;
        int hidden = 0;
        for (const Cell& cell : region.cells) {
            const Point point = centreOf(cell);
            const Node* onTop = topAt(opaque, point);
            // The piece itself in its next look shows the work still.
            const bool isTheWork = !onTop || (piece && isWithin(*onTop, *piece));
            const bool isACover = !isTheWork && coverSet.contains(onTop);
            if (!isTheWork && !isACover && m_atStart.contains(*onTop))
                continue;
            ++made;
            hidden += isACover && !takesThePlaceOf(*onTop, region.box) && !isItsHolder(*onTop) ? 1 : 0;
        }
        noteShare(made, hidden);
    }
}

}
