/*
 * Checks drawing and flood filling by reading pixels back: single ones at points given in units,
 * or the whole buffer against an expected picture.
 */
#include "runtime/Bitmap.h"

#include "runtime/Container.h"
#include "runtime/Shape.h"

#include <gtest/gtest.h>

namespace plinkwood {
namespace {

constexpr Rgb white = 0xffffff;
constexpr Rgb black = 0x000000;
constexpr Rgb green = 0x00c000;

TEST(Bitmap, DrawsANodeInItsOwnUnitsAtAnyDensity)
{
    const auto picture = make<Container>();
    auto& square = picture->addNew<Shape>();
    square.graphics().fill(Path::rectangle({0, 0, 10, 10}), {green});
    square.setPosition({20, 30});
    // None of this may affect the drawing: the square must still cover x 20 to 30 and y 30 to 40,
    // as placed inside the picture.
    picture->setPosition({500, 500});
    picture->setScale(3);
    picture->setAlpha(0);
    picture->hide();

    for (double density : {0.5, 1.0, 2.5}) {
        const auto bitmap = make<Bitmap>(Size{60, 50}, white, density);
        bitmap->draw(*picture);
        EXPECT_EQ(bitmap->pixel({21, 31}), green);
        EXPECT_EQ(bitmap->pixel({29, 39}), green);
        EXPECT_EQ(bitmap->pixel({31, 39}), white);
        // The far edges are exclusive: x 59.9 is still on a bitmap 60 wide, x 60 is not.
        EXPECT_EQ(bitmap->pixel({59.9, 49.9}), white);
        EXPECT_EQ(bitmap->pixel({60, 10}), std::nullopt);
        EXPECT_EQ(bitmap->pixel({10, -0.1}), std::nullopt);
    }
}

TEST(Bitmap, FloodFillGoesRoundCornersButNotThroughDiagonals)
{
    const auto bitmapOf = [](std::string_view picture) {
        std::vector<std::uint32_t> pixels;
        for (char cell : picture)
            pixels.push_back(0xff000000 | (cell == '#' ? black : cell == 'o' ? green : white));
        return make<Bitmap>(6, 4, pixels);
    };
    const auto bitmap = bitmapOf(".#...#"
                                 ".#.#.#"
                                 "...##."
                                 "###...");
    // The pocket at the bottom right stays white, since it meets the filled area only at corners,
    // as (5, 2) does (4, 1).
    const auto expected = bitmapOf("o#ooo#"
                                   "o#o#o#"
                                   "ooo##."
                                   "###...");
    bitmap->floodFill({0, 0}, green);
    // Filling green with green, or starting off the bitmap, must change nothing.
    bitmap->floodFill({0, 0}, green);
    bitmap->floodFill({-1, 3}, green);
    EXPECT_TRUE(std::ranges::equal(bitmap->pixels(), expected->pixels()));
}

}
}
