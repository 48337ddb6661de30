/*
 * Checks the drawing kit on shapes whose areas, bounds and lengths can be worked out by hand: SVG
 * import, path and art operations, cutting and lettering. Most expectations are such a figure with
 * a tolerance for curves. One small picture, a red square with a blue bar and a dark eye, serves
 * the tests of regions, colours, the pixel grid and the cutting.
 */
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Icons.h"
#include "kit/Lettering.h"
#include "kit/Raster.h"
#include "vocabulary/Vocabulary.h"

#include <gtest/gtest.h>
#include <numbers>

namespace content {
namespace {

using namespace palette;
constexpr double pi = std::numbers::pi;

void expectBounds(const Rect& actual, const Rect& expected, double tolerance = 0.2)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.right(), expected.right(), tolerance);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance);
}

// A red square that a blue bar splits into a wide and a narrow part, with a tiny dark eye in the wide one.
Art splitSquare()
{
    // Later fills paint over earlier ones: the bar covers x 120 to 180, which leaves red parts 120
    // and 20 wide, and the eye is 10 across.
    return fill(rect({0, 0, 200, 200}), red) + fill(rect({120, 0, 60, 200}), sky) + fill(circle({10, 10}, 5), ink);
}

TEST(SvgImport, ReadsCompactPathData)
{
    // Each case has its own trap: further pairs after a move are lines, a move after z counts from
    // the start of the closed shape, arc flags may run into the next number (0120 is 0, 1, 20),
    // and a radius of 1 for a chord of 20 grows to 10.
    const std::pair<const char*, Rect> cases[]{
        {"m10 10 20 0 0 5z", {10, 10, 20, 5}},
        {"M0 0h10v10zm-5-5l1.5.5", {-5, -5, 15, 15}},
        {"M0 0a10 10 0 0120 0", {0, -10, 20, 10}},
        {"M0 0a1 1 0 0 0 20 0", {0, 0, 20, 10}},
        {"M0-10a10 10 0 1 1-10 10", {-10, -10, 20, 20}},
        {"M0 0a20 10 90 0 1 0 40", {0, 0, 10, 40}},
        {"M0 0q10 20 20 0t20 0", {0, -10, 40, 20}},
        {"M0 0c0 20 20 20 20 0s20-20 20 0", {0, -15, 40, 30}},
    };
    for (const auto& [data, bounds] : cases) {
        SCOPED_TRACE(data);
        expectBounds(svgPath(data).bounds(), bounds, 0.01);
    }
    // In turn: a move without coordinates, numbers before any command, numbers after a close, and
    // an unknown command.
    for (const char* bad : {"M0", "5 5", "M0 0z 1 1", "M0 0X1"})
        EXPECT_THROW(svgPath(bad), std::runtime_error) << bad;
}

TEST(SvgImport, HandsDownStyleAndTransforms)
{
    Art art = importSvg(R"svg(<g fill="#f00" fill-rule="evenodd" opacity=".5" transform="translate(100) rotate(90)">
        <path d="M0 0h40v20h-40zM10 5h20v10h-20z"/><circle r="500" fill="none"/></g>)svg");
    // The turn takes (x, y) to (-y, x), so the 40 by 20 box spans x -20 to 0 and y 0 to 40, and
    // the shift adds 100 to x. The unfilled circle of 500 must not widen it.
    expectBounds(art.bounds(), {80, 0, 20, 40});
    Bitmap pixels = rasterise(art, art.bounds(), 20, 40);
    EXPECT_EQ(pixels.at(2, 2), rgb(0xff0000).withAlpha(0.5));
    // This pixel is at (90, 20) of the art, inside the even-odd hole, which lies at x 85 to 95 and
    // y 10 to 30 once turned.
    EXPECT_EQ(pixels.at(10, 20), clear);
    EXPECT_THROW(importSvg("<text>hello</text>"), std::runtime_error);
}

TEST(PathOperations, ResultsAreTrueAndStayCurves)
{
    Path ring = subtract(circle(200), circle(100));
    EXPECT_NEAR(area(ring), pi * (200 * 200 - 100 * 100), 150);
    // Few points mean that the edges are still curves; flattened circles of this size would need
    // many more.
    EXPECT_LT(ring.points().size(), 60u);
    EXPECT_FALSE(contains(ring, {}));
    // The band runs from radius 100 to 200, so its roomiest point is at 150, 50 from either edge.
    EXPECT_NEAR(innerPoint(ring).clearance, 50, 1);
    EXPECT_NEAR(innerPoint(ring).point.length(), 150, 1);
    EXPECT_NEAR(area(withoutHoles(ring)), pi * 200 * 200, 150);
    // Growing by 10 adds a strip of 100 by 10 on each side and four quarter discs at the corners,
    // so the corners are round.
    EXPECT_NEAR(area(grow(rect(Size{100, 100}), 10)), 100 * 100 + 4 * 1000 + pi * 100, 15);
    EXPECT_TRUE(intersect(circle(10), circle({50, 0}, 10)).isEmpty());
}

TEST(PathOperations, PointsFollowThePath)
{
    Path corner = polyline({{0, 0}, {300, 0}, {300, 100}});
    // The path is 400 long, so three points fall at 0, 200 and 400, both ends included. On the
    // closed square below, the fourth point is one step short of the start, which is not repeated.
    EXPECT_EQ(evenlySpaced(corner, 3), (std::vector<Point>{{0, 0}, {200, 0}, {300, 100}}));
    EXPECT_EQ(evenlySpaced(rect({0, 0, 10, 10}), 4).back(), Point(0, 10));
    // From 200 to 350 along the path: the last 100 of the first leg and 50 down the second.
    expectBounds(stretch(corner, 0.5, 0.875).bounds(), {200, 0, 100, 50});

    std::vector<Point> dots = landmarks(star(200), 10, 40);
    ASSERT_EQ(dots.size(), 10u);
    EXPECT_NEAR(area(polygon(dots)) / area(star(200)), 1, 0.03);
    EXPECT_LT(landmarks(circle(50), 10, 60).size(), 6u);
}

TEST(ArtOperations, OutlinesSurroundFillsAndLines)
{
    Art lollipop = line(segment({0, 0}, {0, 100}), brown, 10) + fill(circle(40), red) + fill(circle(400), clear);
    // The line's stroke of 10 ends at y 105, and the disc starts at -40, which makes 145. The
    // clear disc of 400 counts for nothing. The rim adds 8 on every side.
    expectBounds(silhouette(lollipop).bounds(), {-40, -40, 80, 145});
    expectBounds(rim(lollipop, 8).bounds(), {-48, -48, 96, 161});

    Path outline = outerOutline(line(circle(100), red, 10) + fill(circle({300, 0}, 20), red));
    // Only the outer edge of the larger shape counts, at radius 100 plus half the stroke, not its
    // inner edge or the separate disc.
    EXPECT_NEAR(length(outline), 2 * pi * 105, 5);
    EXPECT_GT(pointAlong(outline, 0.25).x, 100) << "clockwise from the top";
}

TEST(ArtOperations, RegionsAreWhatCanBeSeen)
{
    std::vector<Region> regions = visibleRegions(fill(circle({100, 100}, 50), leaf) + splitSquare());
    // The leaf disc lies wholly under the square and yields no region. The wide part is 120 by 200
    // less the eye; the narrow one, 20 by 200, is a region of its own though it is red too.
    const std::pair<Color, double> expected[]{{red, 24000 - pi * 25}, {sky, 12000}, {red, 4000}, {ink, pi * 25}};
    ASSERT_EQ(regions.size(), std::size(expected));
    for (size_t index = 0; index < regions.size(); ++index) {
        EXPECT_EQ(regions[index].color, expected[index].first);
        EXPECT_NEAR(regions[index].area, expected[index].second, 5);
        EXPECT_TRUE(contains(regions[index].path, regions[index].inner.point));
    }
    // At 56 the narrow part, 20 wide, and the eye, 10 across, are no longer regions to colour.
    EXPECT_EQ(coloringPage(splitSquare(), 56).regions.size(), 2u);
    EXPECT_EQ(colorsOf(withMainColor(splitSquare(), leaf)), (std::vector{leaf, sky, ink}));
}

TEST(ArtOperations, PixelGridKeepsTheLeadingColours)
{
    PixelGrid grid = pixelGrid(splitSquare(), 12, 10, 2);
    EXPECT_EQ(grid.colors, (std::vector{red, sky}));
    // The last row. A square picture fills ten of the twelve columns, 20 units a cell, so one
    // stays empty (-1) at either end; between them are six red cells, three blue and one red. The
    // eye's ink is not among the two colours kept.
    EXPECT_EQ(
        std::vector(grid.cells.end() - 12, grid.cells.end()), (std::vector{-1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, -1}));
}

TEST(ArtOperations, LikenessTellsShadowsThatCanBeConfused)
{
    EXPECT_GT(likeness(picture("basketball", 50), picture("cookie", 300)), lookAlike);
    EXPECT_GT(likeness(picture("apple"), picture("tomato")), lookAlike);
    EXPECT_LT(likeness(picture("giraffe"), picture("elephant")), lookAlike);
}

TEST(Cutting, PiecesMakeUpTheWholeWithoutOverlap)
{
    Art art = splitSquare();
    for (const auto& pieces : {cutJigsaw(art, art.bounds(), 3, 3, 7), cutGrid(art, art.bounds(), 3, 2),
             cutHalves(art, Halves::TopAndBottom, CutEdge::Zigzag)}) {
        double sum = 0;
        Art together;
        for (const CutPiece& piece : pieces) {
            sum += area(coverage(piece.art));
            together += piece.art;
        }
        // The two sums work together: overlapping pieces would push the first above 40000, and
        // gaps would pull the second below it.
        EXPECT_NEAR(sum, 200 * 200, 40);
        EXPECT_NEAR(area(coverage(together)), 200 * 200, 40);
    }
    CutPiece middle = cutJigsaw(art, art.bounds(), 3, 3)[4];
    EXPECT_GT(length(middle.outline), 1.3 * length(rect(middle.cell))) << "it has knobs";
    // The right half of this box, x 200 to 400, holds none of the art.
    EXPECT_EQ(cutGrid(art, {0, 0, 400, 200}, 2, 1)[1].filled, 0);
}

TEST(Lettering, IsCentredAtTheGivenHeight)
{
    Rect bounds = textPath("HE", 100).bounds();
    EXPECT_NEAR(bounds.height, 100, 4);
    EXPECT_NEAR(bounds.centre().length(), 0, 1);
    EXPECT_THROW(textPath("猫", 100), std::runtime_error);
}

}
}
