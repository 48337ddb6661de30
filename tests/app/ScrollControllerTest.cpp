/*
 * Drives a horizontal scroller with a simulated finger, frame by frame, and checks its position
 * against worked-out numbers. The fixture's press and drag let a frame pass after each touch
 * event, so a drag has a definite speed per frame, which the glide after release starts from.
 * Moving the finger left makes the position grow. Taps on the row are counted, to tell a tap from
 * a drag.
 */
#include "core/ui/ScrollController.h"
#include "app/CoreFixture.h"
#include "core/Utilities.h"
#include "core/ui/RectangleSprite.h"

namespace plinkwood {
namespace {

constexpr Millis frame = 40ms;
constexpr double rowY = 100;
// The farthest resting position, 4720: the row's width less that of the 1280-unit window.
constexpr double farRest = 6000 - 1280;

// A row of 6000 units that is one big tile, at 25 frames a second.
class ScrollTest : public CoreFixture {
protected:
    ScrollTest()
    {
        runtime.stage().setFrameRate(25);
        scope.on(*row, Touch::Tap, [this] { ++taps; });
        // The extra half frame puts the checks midway between two frames, so that waiting for
        // whole frames takes in exactly that many steps.
        wait(1s + frame / 2);
    }

    double position() const { return scroller.scrollPosition().x; }

    void press(double x)
    {
        runtime.press({m_finger = x, rowY});
        wait(frame);
    }
    void release() { runtime.release({m_finger, rowY}); }
    void drag(double perFrame, int frames)
    {
        for (int count = 0; count < frames; ++count) {
            runtime.move({m_finger += perFrame, rowY});
            wait(frame);
        }
    }

    Ref<RectangleSprite> row = make<RectangleSprite>(0, 0, 0, 6000, 300);
    ScrollController& scroller = Utilities::addScroll(*row, runtime.stage(), ScrollAxis::Horizontal, "row");
    int taps = 0;

private:
    double m_finger = 0;
};

TEST_F(ScrollTest, FollowsTheFingerGlidesOnAndComesToRest)
{
    press(1000);
    drag(-20, 5);
    EXPECT_EQ(row->scrollWindow(), (Rect{100, 0, 1280, 720}));

    release();
    wait(frame);
    // The glide starts from the drag's 20 units a frame and divides the step by 1.02 each time:
    // 19.61, then 19.22.
    EXPECT_NEAR(position(), 100 + 20 / 1.02, 1e-6);
    wait(frame);
    EXPECT_NEAR(position(), 100 + 20 / 1.02 + 20 / 1.02 / 1.02, 1e-6);

    // The steps shrink from 20 units to about 2, which sums to 50 times their difference.
    wait(10s);
    // The step falls to a tenth after about 117 frames, or 4.7 seconds, so ten seconds are ample.
    // The row ends near 1000.
    EXPECT_NEAR(position(), 100 + 50 * (20 - 2), 10);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(runtime.nextTurn()) << "it goes on stepping at rest";
}

TEST_F(ScrollTest, GivesWayByHalfBeyondEitherEdgeAndSpringsBackOntoIt)
{
    for (auto [edge, pull] : {std::pair{0.0, 40.0}, std::pair{farRest, -40.0}}) {
        scroller.scrollTo({edge, 0});
        press(600);
        drag(pull, 5);
        // The first move starts on the edge and counts in full, the next four by half: a pull of
        // 40 from 0 ends at -120, and one of -40 from 4720 at 4840.
        EXPECT_EQ(position(), edge - pull - 4 * pull / 2);

        release();
        for (int count = 0; count < 50; ++count) {
            wait(frame);
            // Beyond either edge the offset and the pull have opposite signs, so a positive
            // product means that the row overshot inwards.
            ASSERT_LE((position() - edge) * pull, 0) << "it swung into the content";
        }
        EXPECT_EQ(position(), edge);
    }
}

TEST_F(ScrollTest, ATileIsTappedOnlyWhileTheRowRests)
{
    press(600);
    drag(-0.5, 4);
    release();
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(taps, 1);

    press(600);
    drag(-30, 3);
    release();
    wait(5 * frame);
    // This touch catches the gliding row: it stops it for good but does not count as a tap.
    press(600);
    release();
    double caught = position();
    wait(2s);
    EXPECT_EQ(position(), caught);
    EXPECT_EQ(taps, 1);

    press(600);
    release();
    EXPECT_EQ(taps, 2);

    // The row has come to rest under the finger, which is still on the tile that it pressed.
    press(600);
    drag(-30, 3);
    wait(10 * frame);
    release();
    EXPECT_EQ(taps, 3);
}

TEST_F(ScrollTest, AFingerLiftedOverAButtonEndsTheDrag)
{
    // Covers x 700 to 900 above the row. The finger ends at 760, so the button is under it on
    // release, and the row must still spring back.
    runtime.stage().addNew<RectangleSprite>(0, 700, 0, 200, 200);
    press(600);
    drag(40, 4);
    release();
    wait(2s);
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollTest, AnAnimatedScrollIsLinearAndCapped)
{
    // At the first pair's 200 units a second, 3000 units would take 15 seconds; the cap makes it
    // three.
    for (auto [target, duration] : {std::pair{300.0, 1500ms}, std::pair{3000.0, 3000ms}}) {
        scroller.scrollToLeft();
        scroller.scrollTo({target, 0}, ScrollController::Motion::Animated);
        wait(duration / 2);
        EXPECT_NEAR(position(), target / 2, target * (frame / duration));
        wait(duration / 2 + 2 * frame);
        EXPECT_EQ(position(), target);
    }

    scroller.scrollTo({farRest + 200, 0}, ScrollController::Motion::Animated);
    wait(5s);
    EXPECT_EQ(position(), farRest);
}

TEST_F(ScrollTest, MeasuresInTheContentsUnitsAndLetsGoInMidGlide)
{
    press(600);
    drag(-30, 3);
    release();
    Container& rectangle = *row->parent();
    Utilities::removeScroll("row");
    wait(1s);
    EXPECT_FALSE(row->scrollWindow());
    EXPECT_TRUE(rectangle.areChildrenTouchable());

    row->setScale(2);
    auto& again = Utilities::addScroll(*row, runtime.stage(), ScrollAxis::Horizontal, "row", {.scrollRatio = 0.99});
    again.scrollToRight();
    // At scale 2 the window spans 640 by 360 of the row's own units. The ratio of 0.99 shortens
    // the 6000 units to 5940, so the right end is at 5300.
    EXPECT_EQ(row->scrollWindow(), (Rect{5940 - 640, 0, 640, 360}));
}

TEST_F(ScrollTest, ARowNarrowerThanTheWindowRestsOnItsLeftEdge)
{
    auto narrow = make<RectangleSprite>(0, 0, 0, 500, 300);
    auto& shortRow = Utilities::addScroll(*narrow, runtime.stage(), ScrollAxis::Horizontal, "narrow");
    for (double pull : {-30, 30}) {
        press(600);
        drag(pull, 4);
        release();
        wait(3s);
        EXPECT_EQ(shortRow.scrollPosition().x, 0);
    }
}

}
}
