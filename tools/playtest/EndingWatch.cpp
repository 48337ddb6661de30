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

// A painted region is often a large stroke of paint cut to its outline.
bool isMaskedAt(const Node& node, Point stagePoint)
{
    for (const Node* inside = &node; inside; inside = inside->parent()) {
        const Point local = inside->fromStage(stagePoint);
        if ((inside->mask() && !inside->mask()->contains(local))
            || (inside->scrollWindow() && !inside->scrollWindow()->contains(local)))
            return true;
    }
    return false;
}

bool paintsAt(const Node& node, Point stagePoint)
{
    const Drawing* drawing = node.drawing();
    return drawing && node.stageBounds().contains(stagePoint) && drawing->paints(node.fromStage(stagePoint))
        && !isMaskedAt(node, stagePoint);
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

bool isInThePlaceOf(const Rect& one, const Rect& other)
{
    return area(one.intersected(other)) >= leastShareOfAReplacement * std::max(area(one), area(other));
}

}

EndingWatch::EndingWatch(const Stage& stage, const Clip& game)
    : m_stage(stage)
    , m_game(game)
{
    for (const Node* drawing : shownDrawings(game)) {
        m_atStart.note(*drawing, seenColor(*drawing));
    }
}

bool EndingWatch::isNearATouch(const Rect& box) const
{
    const Rect near{box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
    return std::ranges::any_of(m_touched, [&](const auto& cell) {
        return near.contains({(cell.first + 0.5) * step, (cell.second + 0.5) * step});
    });
}

void EndingWatch::noteShownInPlay()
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
    }
}

void EndingWatch::look(bool isEnding, Point finger, int touches)
{
    if (!m_isEnding && !isEnding) {
        // The finger may pass several points in one step.
        const Point from = m_lastFinger.value_or(finger);
        const int pieces = 1 + static_cast<int>(from.distanceTo(finger) / step);
        for (int piece = 0; piece <= pieces; ++piece) {
            const Point point = from + (finger - from) * (static_cast<double>(piece) / pieces);
            m_touched.emplace(
                static_cast<int>(std::floor(point.x / step)), static_cast<int>(std::floor(point.y / step)));
        }
        m_lastFinger = finger;
        m_stepsSinceATouch = touches == m_touches ? m_stepsSinceATouch + 1 : 0;
        m_touches = touches;
        noteShownInPlay();
        return;
    }
    if (!m_isEnding) {
        m_isEnding = true;
        const auto shown = shownDrawings(m_game);
        // What the last touch made may come into sight in the step that ends the game, where the finger was: a splash,
        // the ring round what was found.
        for (const Node* drawing : shown) {
            if (!m_atStart.contains(*drawing) && !m_seenInPlay.contains(*drawing)
                && drawing->stageBounds().contains(finger))
                m_madeAsItEnds.note(*drawing);
        }
        for (const Node* drawing : shown) {
            const ColorTransform* colorAtStart = m_atStart.find(*drawing);
            const bool isMade = colorAtStart ? *colorAtStart != seenColor(*drawing) : m_seenInPlay.contains(*drawing);
            if (isMade && !m_movesOnItsOwn.contains(*pieceOf(*drawing, m_game)) && isNearATouch(drawing->stageBounds()))
                m_work.note(*drawing);
        }
        for (const Node* drawing : shown) {
            if (!m_work.contains(*drawing))
                continue;
            const Rect box = drawing->stageBounds();
            for (const Node* other : shown) {
                const Node* holder = pieceOf(*other, m_game);
                if (holder != pieceOf(*drawing, m_game) && !m_work.contains(*other)
                    && area(holder->stageBounds().intersected(box)) >= leastShareOfAHolding * area(box))
                    m_holders.emplace(pieceOf(*drawing, m_game), holder);
            }
        }
    }
    if (m_looksInEnding++ % looksBetweenMeasures == 0 && m_game.isOnStage())
        measure();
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
    for (int order = 0; order < static_cast<int>(shown.size()); ++order) {
        const Node* drawing = shown[order];
        if (m_work.contains(*drawing)) {
            work.emplace_back(drawing, order);
            const Rect box = drawing->stageBounds().intersected(seen);
            workBox = workBox.isEmpty() ? box : workBox.united(box);
        } else if (!m_atStart.contains(*drawing) && !m_seenInPlay.contains(*drawing)
            && !m_madeAsItEnds.contains(*drawing) && !m_movesOnItsOwn.contains(*pieceOf(*drawing, m_game))) {
            candidates.emplace_back(drawing, order);
        } else if (m_atStart.contains(*drawing) && seenAlpha(*drawing) >= leastCoveringAlpha) {
            standing.emplace_back(drawing, order);
        }
    }
    if (work.empty() || candidates.empty())
        return;
    std::vector<std::pair<const Node*, int>> covers;
    for (const auto& [drawing, order] : candidates) {
        const Rect box = drawing->stageBounds();
        const bool isTheWorkAnew = area(box.intersected(workBox)) >= largestCoverOfWork * area(workBox);
        const bool isASpark = std::min(box.width, box.height) < leastCoverSide;
        if (!isTheWorkAnew && !isASpark && box.overlaps(workBox) && seenAlpha(*drawing) >= leastCoveringAlpha)
            covers.emplace_back(drawing, order);
    }
    std::set<std::pair<const Node*, const Node*>> replacements;
    for (const auto& [cover, coverOrder] : covers) {
        const Node* coverPiece = pieceOf(*cover, m_game);
        for (const auto& [made, madeOrder] : work) {
            const Node* madePiece = pieceOf(*made, m_game);
            if (isInThePlaceOf(cover->stageBounds(), made->stageBounds())
                || isInThePlaceOf(coverPiece->stageBounds(), madePiece->stageBounds()))
                replacements.emplace(coverPiece, madePiece);
        }
    }

    // By the piece that shows it: a pixel, a region, a segment.
    std::map<const Node*, std::pair<int, int>> madeAndHidden;
    for (double y = workBox.y + step / 2; y < workBox.bottom(); y += step) {
        for (double x = workBox.x + step / 2; x < workBox.right(); x += step) {
            int top = -1;
            for (const auto& [drawing, order] : work) {
                if (order > top && paintsAt(*drawing, {x, y}))
                    top = order;
            }
            const auto isBefore = [&](const auto& other) {
                return other.second > top && paintsAt(*other.first, {x, y});
            };
            if (top < 0 || std::ranges::any_of(standing, isBefore))
                continue;
            // A piece that changes on its own timeline shows the child's work in its next look.
            const Node* piece = pieceOf(*shown[top], m_game);
            const bool isHidden = std::ranges::any_of(covers, [&](const auto& cover) {
                const Node* coverPiece = pieceOf(*cover.first, m_game);
                return cover.second > top && coverPiece != piece && !replacements.contains({coverPiece, piece})
                    && !m_holders.contains({piece, coverPiece}) && paintsAt(*cover.first, {x, y});
            });
            auto& [made, hidden] = madeAndHidden[piece];
            ++made;
            hidden += isHidden ? 1 : 0;
        }
    }
    for (const auto& [piece, count] : madeAndHidden) {
        if (count.first >= leastWorkPoints)
            m_mostHidden = std::max(m_mostHidden, static_cast<double>(count.second) / count.first);
    }
}

}
