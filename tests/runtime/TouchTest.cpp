/*
 * Plays presses, moves and releases into the runtime and checks which container each one reaches
 * and in what order the events come. Listeners write "name kind" into one shared list, so a test
 * compares the whole sequence and clears the list before its next scenario. Moves are held back by
 * time, so the tests wait after them before they look.
 */
#include "RuntimeFixture.h"
#include "runtime/Shape.h"

namespace plinkwood {

using testing::ElementsAre;

class Touches : public RuntimeFixture {
protected:
    void listen(Container& container, std::initializer_list<Touch> kinds)
    {
        // Indexed by the value of Touch, so the order here must follow its enumerators.
        constexpr std::array names{"press", "move", "release", "tap", "outside", "over", "out", "rollOver", "rollOut"};
        for (Touch kind : kinds)
            scope.on(container, kind, note(container.name() + " " + names[static_cast<std::size_t>(kind)]));
    }

    void slideTo(Point point)
    {
        runtime.move(point);
        wait(20ms);
    }
};

TEST_F(Touches, TheTargetIsTheTopmostVisibleTouchableContainer)
{
    auto& bottom = addBox(stage, "bottom", {0, 0, 100, 100});
    auto& top = addBox(stage, "top", {0, 0, 100, 100});
    auto& inner = addBox(top, "inner", {0, 0, 20, 20});
    top.addNew<Shape>().graphics().fill(Path::circle({200, 0}, 50), {});
    top.setAlpha(0);

    EXPECT_EQ(stage.targetAt({10, 10}), &inner);
    // A Shape is no target itself: the container that holds it is. Alpha 0 does not stop a hit, as
    // hiding does.
    EXPECT_EQ(stage.targetAt({200, 40}), &top);
    EXPECT_EQ(stage.targetAt({245, 45}), nullptr) << "inside the circle's box, outside the circle";
    top.setChildrenTouchable(false);
    EXPECT_EQ(stage.targetAt({10, 10}), &top);
    top.setTouchable(false);
    EXPECT_EQ(stage.targetAt({10, 10}), &bottom);
    bottom.hide();
    EXPECT_EQ(stage.targetAt({10, 10}), nullptr);
}

TEST_F(Touches, EventsBubbleAndATapNeedsOneTarget)
{
    auto& group = addBox(stage, "group", {});
    auto& left = addBox(group, "left", {0, 0, 100, 100});
    addBox(group, "right", {100, 0, 100, 100});
    listen(left, {Touch::Press, Touch::Tap, Touch::ReleaseOutside, Touch::Out});
    listen(group, {Touch::Tap, Touch::Release, Touch::RollOver, Touch::RollOut});

    runtime.press({50, 50});
    // A second press while the first is held changes nothing: left hears no "out" before its tap.
    runtime.press({150, 50});
    runtime.release({60, 50});
    EXPECT_THAT(heard,
        ElementsAre(
            "group rollOver", "left press", "group release", "left tap", "group tap", "left out", "group rollOut"));

    heard.clear();
    slideTo({50, 50});
    runtime.press({50, 50});
    // Still inside group, so left hears "out" but group no "rollOut" until the press ends.
    slideTo({150, 50});
    runtime.notify(DeviceEvent::Deactivate);
    EXPECT_THAT(heard,
        ElementsAre("group rollOver", "left press", "left out", "group release", "left outside", "group rollOut"));
}

TEST_F(Touches, AFastMouseGivesOneMoveIn16MillisecondsAndItsLastOneArrives)
{
    std::vector<double> seen;
    scope.on(stage, Touch::Move, [&](TouchEvent& event) { seen.push_back(event.point.x); });
    runtime.press({0, 0});
    for (int x = 1; x <= 40; ++x) {
        runtime.move({static_cast<double>(x), 0});
        wait(1ms);
    }
    // Move x comes at x - 1 ms: 1 goes out at once, 16 and 32 are the latest when 16 and 32 ms
    // have passed, and 40 is still held back here.
    wait(1s);
    EXPECT_THAT(seen, ElementsAre(1, 16, 32, 40));
}

TEST_F(Touches, ADragKeepsItsGripInsideAScaledParentAndStaysInItsBounds)
{
    auto& scene = addBox(stage, "", {});
    scene.setScale(2);
    auto& piece = addBox(scene, "", {10, 10, 50, 50});
    runtime.press({60, 60});
    Handle drag = scope.drag(piece, {.bounds = Rect{0, 0, 200, 100}});
    // In the scene's units the finger goes from (30, 30) to (80, 300). The grip is 20 from the
    // piece's corner, which gives (60, 280), and the bounds cut y to 100.
    slideTo({160, 600});
    EXPECT_EQ(piece.position(), (Point{60, 100}));
    drag.cancel();
    slideTo({0, 0});
    EXPECT_EQ(piece.position(), (Point{60, 100}));
}

}
