/*
 * Checks the vocabulary of things, the themes and queries that draw on it, and the backdrops.
 * Things must be unique, refer to known things and have pictures of the requested size. Backdrops
 * must fill their frame without gaps, and the sliver detector is first tried on made-up scenes,
 * then run over the real backdrops.
 */
#include "kit/Raster.h"
#include "kit/Sketch.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace content {
namespace {

TEST(Vocabulary, EveryThingHasItsOwnPictureAndSoundFacts)
{
    std::set<std::string> names;
    std::set<std::string> icons;
    std::set<std::string> partners;
    for (const Thing& it : allThings()) {
        SCOPED_TRACE(it.name);
        Art art = picture(it.name, 100);
        // The longer side fills the requested size, whatever the proportions.
        EXPECT_NEAR(std::max(art.width(), art.height()), 100, 0.01);
        EXPECT_TRUE(names.insert(it.name).second);
        EXPECT_TRUE(it.icon.empty() || icons.insert(it.icon).second);
        EXPECT_TRUE(it.food.empty() || isInVocabulary(it.food));
        // A pair is stated on one side: if a thing names a partner, that partner must not name it
        // back, and no other thing may name the same partner.
        EXPECT_TRUE(it.partner.empty() || (thing(it.partner).partner != it.name && partners.insert(it.partner).second));
    }
    EXPECT_THROW(picture("beer-mug"), std::runtime_error);
}

TEST(Vocabulary, QueriesListAnAnimalOnce)
{
    auto count = [](const Query& query, const char* name) { return std::ranges::count(namesOf(query), name); };
    // The animal and its face are separate things; a query returns the face when it asks for that
    // body, so a plain farm query does not show the cow twice.
    EXPECT_EQ(count({.home = Home::Farm}, "cow"), 1);
    EXPECT_EQ(count({.home = Home::Farm}, "cow-face"), 0);
    EXPECT_EQ(count({.home = Home::Farm, .body = Body::Face}, "cow-face"), 1);
    EXPECT_EQ(count({.kind = Kind::Fruit, .hue = Hue::Red}, "tomato"), 0);
}

TEST(Vocabulary, ThemesHoldEnoughKnownThings)
{
    for (const Theme& it : allThemes()) {
        // The set drops repeated names, so ten different things are needed.
        EXPECT_GE(std::set(it.things.begin(), it.things.end()).size(), 10u) << it.name;
        for (const std::string& name : it.things)
            EXPECT_TRUE(isInVocabulary(name)) << name;
    }
}

TEST(Backdrops, CoverExactlyTheirFrame)
{
    for (Backdrop place : allBackdrops()) {
        for (double width : {gameBackdropWidth, screenBackdropWidth}) {
            SCOPED_TRACE(nameOf(place));
            Art art = backdrop(place, width);
            EXPECT_NEAR(art.width(), width, 1e-6);
            EXPECT_NEAR(art.height(), backdropHeight, 1e-6);
            // The centre of the frame is the origin, so half the width lies to either side.
            EXPECT_NEAR(art.bounds().centre().length(), 0, 1e-6);
            Bitmap bitmap = rasterise(art, art.bounds(), 108, 60);
            // The lowest alpha of the whole bitmap must be opaque; a single gap or see-through
            // pixel lowers it.
            EXPECT_EQ(std::ranges::min(bitmap.pixels, {}, &Color::alpha).alpha(), 255);
        }
    }
}

TEST(Backdrops, TellASliverOfAPropFromScenery)
{
    using namespace sketch;
    // A window with its curtain rod, which reaches 108 to each side of it.
    auto window = [](double x) {
        // Pane and rod overlap by 5 in height, so they touch and count as one prop.
        return box({x - 75, -215, 150, 170}, palette::sky) + box({x - 108, -219, 216, 9}, palette::sun);
    };
    const Art wall = box({-648, -360, 1296, 420}, palette::cream);
    // The stage ends 475 from the centre. At x 570 the rod starts at 570 - 108 = 462 and shows 13,
    // while the pane starts at 495, off the stage. At x 475 the edge runs through the middle,
    // which shows enough of the window. The star from 465 to 485 is halved as well.
    const struct {
        const char* scene;
        Art art;
        size_t slivers;
    } cases[]{
        {"a window and its rod reaching 13 onto the stage", wall + window(570), 1},
        {"the same on the left", wall + window(-570), 1},
        {"half of a window", wall + window(475), 0},
        {"a window wholly on the stage", wall + window(300), 0},
        {"a window wholly off it", wall + window(600), 0},
        {"a star of a pattern cut in two", wall + box({465, 0, 20, 20}, palette::coral), 0},
        {"a wall and a floor that run past both sides", wall + box({-648, 60, 1296, 300}, palette::leaf), 0},
    };
    for (const auto& [scene, art, count] : cases)
        EXPECT_EQ(slivers(art).size(), count) << scene;
}

TEST(Backdrops, ShowEachPropWellOrNotAtAllOnTheNarrowestStage)
{
    for (Backdrop place : allBackdrops()) {
        // Adds a failure for each sliver and goes on, so one run lists them all with their
        // positions.
        for (const Rect& prop : slivers(backdrop(place)))
            ADD_FAILURE() << nameOf(place) << " shows a sliver of x " << prop.left() << " to " << prop.right();
    }
}

}
}
