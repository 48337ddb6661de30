/*
 * Checks a scroller that keeps a column of eight items moving without end, by its own drift and
 * under a finger. The fixture puts the column on the stage and hands it to the scroller together
 * with its items. The tests then let time pass or press, move and release, and measure how far the
 * column went and whether its items still fill the stage.
 */
#include "promotion/InfiniteScrollController.h"

#include "app/CoreFixture.h"
#include "core/ui/RectangleSprite.h"

namespace plinkwood {
namespace {

constexpr double itemHeight = 100;
constexpr double step = itemHeight + InfiniteScrollController::DEFAULT_GAP;

class EndlessColumn : public CoreFixture {
protected:
    EndlessColumn()
    {
        for (int count = 0; count < 8; ++count)
            items.push_back(&column.addNew<RectangleSprite>(0, 0, 0, 100, itemHeight));
        scroller.emplace(runtime, column, items, ColumnDrift{.speed = 2, .scrollDirection = ScrollDirection::Down});
    }

    // Evenly spaced, from the top of the stage to its bottom.
    void expectFullColumn() const
    {
        std::vector<double> tops;
        for (Node* item : items)
            tops.push_back(item->stagePosition().y);
        // The items change places within the column as it travels, so their order in the list says
        // nothing about their order on the stage.
        std::ranges::sort(tops);
        for (std::size_t index = 1; index < tops.size(); ++index)
            EXPECT_DOUBLE_EQ(tops[index] - tops[index - 1], step);
        // The topmost item may start at most one gap below the stage's upper edge, and one more
        // item after the last would start at or beyond the lower edge.
        EXPECT_LE(tops.front(), step - itemHeight);
        EXPECT_GE(tops.back() + step, runtime.stage().stageHeight());
    }

    Point pressAnItem()
    {
        auto* item
            = *std::ranges::find_if(items, [](Node* node) { return std::abs(node->stageBounds().y - 300) < step; });
        runtime.press(item->stageBounds().centre());
        return item->stageBounds().centre();
    }

    double travelIn(Millis span)
    {
        // Measured on the column, because single items jump when they are moved to its other end.
        double start = column.y();
        wait(span);
        return column.y() - start;
    }

    Container& column = runtime.stage().addNew<Container>();
    std::deque<Node*> items;
    // Optional so that a test can end the scroller while the column and its items live on.
    std::optional<InfiniteScrollController> scroller;
};

TEST_F(EndlessColumn, DriftsForEverInTheDirectionOfTheLastDrag)
{
    // 4000 in 60 seconds is 2 units, the speed given, for every 30 ms.
    EXPECT_EQ(travelIn(60s), 4000);
    expectFullColumn();

    Point finger = pressAnItem();
    EXPECT_EQ(travelIn(300ms), 0);
    double start = column.y();
    // Twenty moves of -10 add up to -200. The 5 sideways in each move must not shift the column.
    for (int move = 0; move < 20; ++move) {
        finger = finger + Point{5, -10};
        runtime.move(finger);
        wait(20ms);
    }
    EXPECT_EQ(column.position(), (Point{0, start - 200}));

    runtime.release(finger);
    // The finger went up, so the drift now runs upwards at the same speed as before.
    EXPECT_EQ(travelIn(60s), -4000);
    expectFullColumn();
}

TEST_F(EndlessColumn, EndedInTheMiddleOfADragItStaysStill)
{
    Point finger = pressAnItem();
    // Ended with the finger still down: the move and the release that follow must no longer reach
    // the scroller, and the drift must not go on either.
    scroller.reset();
    runtime.move(finger + Point{0, 80});
    runtime.release(finger + Point{0, 80});
    wait(1s);
    EXPECT_EQ(column.y(), 0);
}

}
}
