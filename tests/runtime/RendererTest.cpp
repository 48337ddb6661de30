/*
 * Compares the incremental renderer with a plain redraw of the whole stage and checks single
 * pixels, reported damage and cache size. The Meddler changes a tree at random while one renderer
 * draws it frame after frame, so anything stale it keeps shows up as a difference. Equality is
 * judged with a tolerance that widens at edges. The fixture's stage and renderer have the same
 * size, which lets the other tests work out expected pixels by hand.
 */
#include "runtime/render/Renderer.h"

#include "runtime/Bitmap.h"
#include "runtime/Journal.h"
#include "runtime/Random.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <limits>

namespace plinkwood {
namespace {

// Cream is what shows where the stage has nothing drawn; ink fills the bars beside a stage that
// doesn't fit the window.
constexpr Rgb cream = 0xfff8e7;
constexpr Rgb ink = 0x3b2f4a;
constexpr Rgb red = 0xff0000;
constexpr Rgb blue = 0x0000ff;

// The largest gap in any of the four bytes, not their sum: 0xff0000 against 0xfe0003 gives 3.
// Equal pixels skip the loop, which matters when whole frames are compared.
int difference(std::uint32_t one, std::uint32_t other)
{
    int largest = 0;
    for (int shift = 0; one != other && shift < 32; shift += 8)
        largest = std::max(largest, std::abs(int(one >> shift & 0xff) - int(other >> shift & 0xff)));
    return largest;
}

// Makes one random change after another to a tree.
class Meddler {
public:
    // The stage is the first container, so the first node already has somewhere to go. It is held
    // by plain pointer and must outlive the meddler.
    Meddler(Stage& stage, std::uint64_t seed)
        : m_random(seed)
        , m_containers{&stage}
    {
        for (int count = 0; count < 30; ++count)
            addNode();
    }

    void meddle()
    {
        // The reference is to the node, not to its slot in the vector, so it holds even when a
        // change adds a node and the vector grows.
        Node& node = *m_random.pick(m_nodes);
        // The lambdas draw their random values only when run, so the changes not picked use none
        // up.
        const Callback changes[] = {
            [&] { node.setPosition(point()); },
            [&] { node.moveBy(point() * 0.01); },
            [&] {
                // Drawn in a statement of its own, because the order in which a call's arguments
                // are evaluated is unspecified and the two draws could swap.
                double y = m_random.between(0.3, 2);
                node.setScale(m_random.between(-1.5, 2), y);
            },
            [&] { node.setRotation(sometimes() ? 0 : m_random.between(-180, 180)); },
            [&] { node.setAlpha(sometimes() ? m_random.next() : 1); },
            [&] { node.setVisible(!sometimes()); },
            [&] { node.setColorTransform(sometimes() ? ColorTransform::tint(color(), 0.6) : ColorTransform{}); },
            [&] { node.setMask(sometimes() ? std::make_shared<Path>(Path::circle(point() * 0.2, 260)) : nullptr); },
            [&] { node.setScrollWindow(sometimes() ? std::optional(box()) : std::nullopt); },
            [&] { adopt(node); },
            [&] { node.raise(); },
            [&] { sometimes() ? node.removeFromParent() : addNode(); },
            [&] { scribble(*m_random.pick(m_drawings)); },
            [&] { scribble(*m_drawings.front()); },
            [&] { redraw(*m_random.pick(m_drawings)); },
            [&] {
                // Only bitmaps can be flooded; for other nodes this change does nothing.
                node.as<Bitmap>() ? node.as<Bitmap>()->floodFill({5, 5}, color()) : void();
            },
        };
        m_random.pick(changes)();
    }

private:
    // True one time in three.
    bool sometimes() { return m_random.below(3) == 0; }
    Rgb color() { return m_random.below(0x1000000); }
    Point point() { return {m_random.between(-100, 600), m_random.between(-100, 450)}; }
    // The height ends in a half so that edges also fall between pixels.
    Rect box() { return {m_random.between(-200, 0), m_random.between(-200, 0), m_random.between(50, 900), 400.5}; }

    Paint paint()
    {
        // Five paints in six are plain colours, of which two in three are opaque; the sixth is a
        // gradient.
        if (m_random.below(6) > 0)
            return {color(), sometimes() ? m_random.next() : 1};
        const Gradient gradient{sometimes(), point(), point(), {{0, color(), 1}, {1, color(), m_random.next()}}};
        return {.gradient = std::make_shared<Gradient>(gradient)};
    }

    // Fill, stroke and fill overlap, so a drawing faded layer by layer would look different from
    // one faded as a whole.
    void redraw(Drawing& drawing)
    {
        drawing.clear();
        drawing.fill(sometimes() ? Path::rectangle(box()) : Path::circle({}, m_random.between(5, 120)), paint());
        drawing.stroke(Path::roundedRectangle({-40, -30, 120, 90}, 20), paint(), m_random.between(1, 12));
        drawing.fill(Path::circle({30, 10}, 25), paint());
    }

    void scribble(Drawing& drawing)
    {
        // Two times in three the line goes on from wherever the drawing stands, which may be just
        // after a redraw that began no line.
        if (sometimes())
            drawing.beginLine(m_random.between(2, 40), paint(), point());
        drawing.lineTo(point());
    }

    void adopt(Node& node)
    {
        Container& parent = *m_containers[sometimes() ? 0 : m_random.below(m_containers.size())];
        // Putting a container into one that it holds would close a loop in the tree, so that move
        // is dropped and the node stays where it was.
        if (!node.as<Container>() || !node.as<Container>()->contains(parent))
            parent.insert(node, m_random.range(0, parent.childCount()));
    }

    void addNode()
    {
        // One node in three is a container. Of the rest, one in five goes into the tree as a
        // bitmap picture of its shape instead of the shape itself.
        if (sometimes()) {
            const auto container = make<Container>();
            m_containers.push_back(container.get());
            m_nodes.push_back(container);
        } else {
            const auto shape = make<Shape>();
            redraw(shape->graphics());
            m_drawings.push_back(&shape->graphics());
            m_nodes.push_back(m_random.below(5) > 0 ? Ref<Node>(shape) : pictureOf(*shape));
            // The drawing list holds plain pointers into the shapes. Where a bitmap took the
            // shape's place in the tree, this is what keeps the shape alive.
            m_keptShapes.push_back(shape);
        }
        m_nodes.back()->setPosition(point());
        adopt(*m_nodes.back());
    }

    Ref<Node> pictureOf(const Node& node)
    {
        const auto bitmap = make<Bitmap>(Size{200, 150}, color(), sometimes() ? 2 : 0.75);
        bitmap->draw(node);
        return bitmap;
    }

    Random m_random;
    // Owns the nodes even while they are off the stage, so a removed one can be adopted again and
    // the plain container pointers stay valid.
    std::vector<Ref<Node>> m_nodes;
    std::vector<Ref<Shape>> m_keptShapes;
    std::vector<Container*> m_containers;
    std::vector<Drawing*> m_drawings;
};

class RendererTest : public testing::Test {
protected:
    static constexpr int width = 960;
    static constexpr int height = 720;

    static Shape& addBox(Container& parent, const Rect& box, Paint paint)
    {
        auto& shape = parent.addNew<Shape>();
        shape.graphics().fill(Path::rectangle(box), paint);
        return shape;
    }

    // Of the fast renderer's frame; a pixel is a stage unit.
    Rgb colorAt(int x, int y)
    {
        // Rendering first brings in the changes made since the last call. The same renderer is
        // used throughout, so these checks cover its partial updates too.
        renderer.render(*stage);
        return renderer.frame().pixels[y * width + x] & 0xffffff;
    }

    Journal journal;
    Ref<Stage> stage = make<Stage>(Size{width, height}, journal);
    Renderer renderer{width, height};
};

// The greatest difference between a pixel and its neighbours in the 3 by 3 square around it, cut
// off at the frame's borders. It is 0 in a flat area and high at an edge.
int contrastAround(const Frame& frame, int x, int y)
{
    int contrast = 0;
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, frame.height); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, frame.width); ++column) {
            const auto neighbour = frame.pixels[row * frame.width + column];
            contrast = std::max(contrast, difference(frame.pixels[y * frame.width + x], neighbour));
        }
    }
    return contrast;
}

// Only edges may differ by more than rounding, since the two smooth them in slightly different ways.
testing::AssertionResult looksLikePlainRedraw(const Frame& frame, const Stage& stage)
{
    constexpr int tolerance = 8;
    // Once in a long while Cairo itself gets a lone pixel wrong, where two edges of a line cross.
    int straysAllowed = 2;
    Frame plain(frame.width, frame.height);
    renderPlainly(stage, plain);
    for (int index = 0; index < std::ssize(frame.pixels); ++index) {
        const int error = difference(frame.pixels[index], plain.pixels[index]);
        const auto [y, x] = std::div(index, frame.width);
        // In a flat area an error of up to 8 passes; beside a neighbour that differs by 255 the
        // limit is 8 + 127 = 135. The conditions run from cheap to dear, and the count falls only
        // for a real stray: the first two are let through and the third fails.
        if (error > tolerance && error > tolerance + contrastAround(plain, x, y) / 2 && --straysAllowed < 0)
            return testing::AssertionFailure() << "pixel " << x << ", " << y << " is off by " << error;
    }
    return testing::AssertionSuccess();
}

TEST_F(RendererTest, DrawsWhatThePlainRedrawDoesThroughRandomChanges)
{
    struct Case {
        std::uint64_t seed;
        int width;
        int height;
        std::optional<std::size_t> cacheLimit;
    };
    // The first size has the stage's proportions, the other two don't and get bars. The last run
    // also has a small cache, so that the picture must hold up under its limit.
    for (const Case& run : {Case{1, 720, 540}, Case{2, 701, 390}, Case{3, 400, 500, 600'000}}) {
        stage->removeAll();
        Meddler meddler(*stage, run.seed);
        Renderer fast(run.width, run.height, run.cacheLimit);
        for (int step = 0; step < 150; ++step) {
            // One, two or three changes go into a frame in turn, so changes also have to combine
            // correctly.
            for (int change = 0; change <= step % 3; ++change)
                meddler.meddle();
            fast.render(*stage);
            ASSERT_TRUE(looksLikePlainRedraw(fast.frame(), *stage)) << "seed " << run.seed << ", step " << step;
        }
    }
}

TEST_F(RendererTest, FadesEachDrawingAsOnePieceAndTintsDownTheTree)
{
    auto& group = stage->addNew<Container>();
    auto& shape = addBox(group, {0, 0, 100, 100}, {red});
    shape.graphics().fill(Path::rectangle({0, 0, 100, 100}), {blue});
    EXPECT_EQ(colorAt(50, 50), blue);
    EXPECT_EQ(colorAt(100, 50), cream);

    group.setAlpha(0.5);
    shape.setAlpha(0.5);
    // The alphas multiply to 0.25. Cream's 231 of blue gives 0.75 * 231 + 0.25 * 255 = 237, or
    // 0xed, while its red and green drop to three quarters. Were the two fills faded one by one,
    // the red beneath would show through.
    EXPECT_LE(difference(colorAt(50, 50), 0xbfbaed), 1);

    group.setColorTransform(ColorTransform::tint(0x000000));
    // The group's tint turns the child's blue to black, so only the cream's 173, or 0xad, is left
    // in the last byte.
    EXPECT_LE(difference(colorAt(50, 50), 0xbfbaad), 1);
}

TEST_F(RendererTest, CutsToMasksAndScrollWindows)
{
    auto& list = stage->addNew<Container>();
    addBox(list, {0, 0, 1000, 100}, {red});
    addBox(list, {0, 100, 1000, 1000}, {blue}).setMask(std::make_shared<Path>(Path::circle({50, 150}, 40)));
    list.setPosition({300, 200});
    // The window's corner appears at the list's position, so list row 80 lands on stage row 200.
    // The red box ends at list row 100, which makes stage row 219 its last.
    list.setScrollWindow(Rect{0, 80, 200, 200});

    EXPECT_EQ(colorAt(300, 199), cream);
    EXPECT_EQ(colorAt(300, 200), red);
    EXPECT_EQ(colorAt(499, 219), red);
    EXPECT_EQ(colorAt(500, 219), cream);
    EXPECT_EQ(colorAt(350, 270), blue);
    // This is (15, 115) in the list, about 49.5 from the mask's centre and so outside its radius
    // of 40.
    EXPECT_EQ(colorAt(315, 235), cream);

    // One more unit of width must bring column 500 in, with nothing else changed.
    list.setScrollWindow(Rect{0, 80, 201, 200});
    EXPECT_EQ(colorAt(500, 219), red);
}

TEST_F(RendererTest, RedrawsWhenOnlyTheOrderChanges)
{
    auto& lower = addBox(*stage, {0, 0, 100, 100}, {red});
    addBox(*stage, {50, 50, 100, 100}, {blue});
    EXPECT_EQ(colorAt(75, 75), blue);
    lower.raise();
    EXPECT_EQ(colorAt(75, 75), red);
}

TEST_F(RendererTest, LetterboxesAWindowOfAnotherShape)
{
    addBox(*stage, {-500, -500, 3000, 3000}, {red});
    // The scale is the smaller of 600 / 960 and 360 / 720, so 0.5. The stage is then 480 pixels
    // wide, with a bar of 60 on each side. The red box reaches well past the stage but must not
    // paint the bars.
    Renderer wide(600, 360);
    wide.render(*stage);
    for (const auto& [x, color] : {std::pair{59, ink}, {60, red}, {539, red}, {540, ink}})
        EXPECT_EQ(wide.frame().pixels[x] & 0xffffff, color) << x;
}

TEST_F(RendererTest, DrawsNothingWhileNothingVisibleChanges)
{
    auto& piece = addBox(*stage, {0, 0, 100, 100}, {red});
    auto& hitArea = addBox(*stage, {0, 0, 900, 700}, {red, 0});
    auto& offStage = addBox(*stage, {2000, 0, 100, 100}, {red});
    EXPECT_FALSE(renderer.render(*stage).empty());
    EXPECT_TRUE(renderer.render(*stage).empty());

    // A fifth of a pixel is too little to count as a change, the second box has zero alpha, and
    // the third stays beyond the right border.
    piece.moveBy({0.2, 0.2});
    hitArea.moveBy({30, 30});
    offStage.moveBy({30, 30});
    EXPECT_TRUE(renderer.render(*stage).empty());
}

TEST_F(RendererTest, RedrawsOnlyTheNewSegmentOfALine)
{
    Drawing& page = stage->addNew<Shape>().graphics();
    page.beginLine(10, {red}, {20, 20});
    page.lineTo({800, 600});
    renderer.render(*stage);

    page.lineTo({820, 600});
    // The new piece runs from 800 to 820 and is 10 thick, so with its ends it covers 795 to 825 by
    // 595 to 605. The rectangle below allows 5 pixels more on each side. The pixel at 822 belongs
    // to the line's cap.
    const auto damage = renderer.render(*stage);
    ASSERT_EQ(damage.size(), 1u);
    // The extra brackets keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_TRUE((PixelRect{790, 590, 40, 20}.contains(damage[0])));
    EXPECT_EQ(colorAt(822, 600), red);
}

TEST_F(RendererTest, ReusesThePosesOfALoopAndKeepsTheCacheWithinItsLimit)
{
    constexpr std::size_t limit = 100'000;
    Renderer frugal(width, height, limit);
    auto& piece = addBox(*stage, {-80, -80, 160, 160}, {red});
    piece.setPosition(stage->centre());
    const auto sway = [&] {
        for (int degrees = 0; degrees < 30; ++degrees) {
            piece.setRotation(degrees);
            renderer.render(*stage);
            frugal.render(*stage);
            EXPECT_LE(frugal.cachedBytes(), limit);
        }
        return renderer.cachedBytes();
    };
    const std::size_t afterFirstRound = sway();
    EXPECT_GT(afterFirstRound, limit);
    // The second round shows the same 30 angles, so a cache that recognises them doesn't grow.
    EXPECT_EQ(sway(), afterFirstRound);
}

// On the way, the renderer changes over from the vectors to a sprite.
TEST_F(RendererTest, DrawsEveryPoseOfDetailedArtThatKeepsTurning)
{
    auto& wheel = stage->addNew<Shape>();
    // The remainder keeps the sign of a negative number, so lamps -5 to 5 lie on both sides of the
    // centre: -5 % 3 is -2, which puts that lamp at y -80. Odd lamps are red, negative ones
    // included.
    for (int lamp = -5; lamp <= 5; ++lamp)
        wheel.graphics().fill(Path::circle({lamp * 18.0, lamp % 3 * 40.0}, 20), {lamp % 2 ? red : blue});
    wheel.setPosition(stage->centre());
    for (int degrees = 0; degrees < 120; degrees += 3) {
        wheel.setRotation(degrees);
        renderer.render(*stage);
        ASSERT_TRUE(looksLikePlainRedraw(renderer.frame(), *stage)) << degrees;
    }
}

TEST_F(RendererTest, CopesWithHugeArtAndAbsurdPoses)
{
    auto& group = stage->addNew<Container>();
    auto& disc = group.addNew<Shape>();
    disc.graphics().fill(Path::circle({}, 100), {red});
    disc.graphics().stroke(Path::circle({}, 100), {blue}, 30);
    disc.setScale(5000);
    // At this scale the disc's radius is 500,000, so the pixel is well inside the fill. Caching
    // the art at full size would break the limit checked next.
    EXPECT_EQ(colorAt(900, 700), red);
    EXPECT_LT(renderer.cachedBytes(), 1'000'000u);

    disc.setScale(1);
    group.addNew<Bitmap>(Size{50, 50}, blue);
    using Limits = std::numeric_limits<double>;
    for (double value : {0.0, 1e-30, 1e-4, 1e4, 1e12, -1e300, Limits::infinity(), Limits::quiet_NaN()}) {
        const Callback abuses[] = {
            [&] { group.setScale(value); },
            [&] { group.setScale(value, 1); },
            [&] { group.setRotation(value); },
            [&] { group.setX(value); },
            [&] {
                group.setScrollWindow(Rect{0, 0, value, value});
            },
            [&] { group.setMask(std::make_shared<Path>(Path::circle({}, value))); },
        };
        for (const Callback& abuse : abuses) {
            // Each abuse is drawn on its own and then undone, so one extreme value can't hide the
            // effect of another.
            abuse();
            renderer.render(*stage);
            EXPECT_TRUE(looksLikePlainRedraw(renderer.frame(), *stage)) << value;
            group.setScale(1);
            group.setRotation(0);
            group.setX(0);
            group.setScrollWindow({});
            group.setMask({});
        }
    }
    // Infinity and NaN must leave no trace once the pose is reset. The point lies right of the
    // 50-wide bitmap and inside the disc's fill.
    EXPECT_EQ(colorAt(60, 10), red);
}

}
}
