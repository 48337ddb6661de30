/*
 * Keeps a short list of items going round as an endless column. A timer or a finger moves the
 * container as a whole, while an item's own y changes only when it switches ends. Pressing stops
 * the timer and starts a drag, and releasing starts the timer again. The order in m_items must
 * match the order on screen, since new positions are worked out from its two ends.
 */
#include "promotion/InfiniteScrollController.h"

#include "runtime/Runtime.h"

#include <ranges>
#include <utility>

namespace plinkwood {

namespace {

constexpr Millis driftPeriod = 30ms;
constexpr double dragReach = 10'000;

}

InfiniteScrollController::InfiniteScrollController(
    Runtime& runtime, Container& container, std::deque<Node*> items, ColumnDrift drift)
    : m_scope(runtime)
    , m_touch(runtime)
    , m_container(container)
    , m_items(std::move(items))
    , m_drift(drift)
{
    // Items 100 and 80 high land at 0 and 150, and a third would start at 280.
    double y = 0;
    for (Node* item : m_items) {
        item->setY(y);
        y += item->height() + DEFAULT_GAP;
    }
    if (!m_items.empty())
        m_dragMargin = m_items.front()->height();

    m_scope.on(m_container, Touch::Press, [this] { onPress(); });
    startDrift();
}

void InfiniteScrollController::startDrift()
{
    if (m_drift.autoScroll && !m_items.empty())
        m_driftTimer = m_scope.every(driftPeriod, [this] { onDriftTick(); });
}

void InfiniteScrollController::onDriftTick()
{
    bool isUp = m_drift.scrollDirection == ScrollDirection::Up;
    m_container.moveBy({0, isUp ? -m_drift.speed : m_drift.speed});

    // Walks a copy, since moving an item to the other end reorders m_items.
    for (auto walk = m_items; Node * item : walk) {
        double top = item->stagePosition().y;
        if (isUp && top + item->height() < 0)
            moveToEnd(*item);
        else if (!isUp && top > stageHeight())
            moveToFront(*item);
    }
}

void InfiniteScrollController::onPress()
{
    // Otherwise the timer would go on moving the container under the finger.
    m_driftTimer.cancel();
    m_touch.clear();
    // Bounds of no width hold x still, while y may go 10,000 units either way from where the press
    // found it.
    m_touch.drag(m_container, {.bounds = Rect{m_container.x(), m_container.y() - dragReach, 0, 2 * dragReach}});

    Stage& stage = m_scope.runtime().stage();
    m_touch.on(stage, Touch::Move, [this](TouchEvent& event) { onMove(event.point.y); });
    m_touch.on(stage, Touch::Release, [this] { onRelease(); });
}

void InfiniteScrollController::onMove(double fingerY)
{
    double previousY = std::exchange(m_lastFingerY, fingerY);
    auto walk = m_items;
    if (fingerY < previousY) {
        m_drift.scrollDirection = ScrollDirection::Up;
        for (Node* item : walk) {
            if (item->stagePosition().y < -m_dragMargin)
                moveToEnd(*item);
        }
    } else if (fingerY > previousY) {
        m_drift.scrollDirection = ScrollDirection::Down;
        // The lowest item must go first. If C and D have both left the column A B C D, moving D
        // and then C gives C D A B; the other way round would swap them.
        std::ranges::reverse(walk);
        for (Node* item : walk) {
            if (item->stagePosition().y > stageHeight() + m_dragMargin)
                moveToFront(*item);
        }
    }
}

// Drift resumes in the direction that the drag left in m_drift.
void InfiniteScrollController::onRelease()
{
    m_touch.clear();
    startDrift();
}

void InfiniteScrollController::moveToEnd(Node& item)
{
    // Worked out before the erase: a lone item is its own neighbour here, and erasing it first
    // would leave no back() to read.
    item.setY(m_items.back()->y() + m_items.back()->height() + DEFAULT_GAP);
    std::erase(m_items, &item);
    m_items.push_back(&item);
}

void InfiniteScrollController::moveToFront(Node& item)
{
    // With the front item at 0, an item 80 high goes to -130.
    item.setY(m_items.front()->y() - item.height() - DEFAULT_GAP);
    std::erase(m_items, &item);
    m_items.push_front(&item);
}

double InfiniteScrollController::stageHeight() const
{
    return m_scope.runtime().stage().stageHeight();
}

}
