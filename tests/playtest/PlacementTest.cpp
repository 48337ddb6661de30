#include "playtest/Placement.h"
#include "engine/contract/Activity.h"
#include "playtest/Session.h"
#include "runtime/Container.h"
#include "runtime/Drawing.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

using namespace testing;

// An empty complaint expects none.
void expectComplaint(const std::optional<std::string>& fault, const char* complaint, Point where)
{
    if (*complaint)
        EXPECT_THAT(fault, Optional(HasSubstr(complaint))) << where.x << ", " << where.y;
    else
        EXPECT_EQ(fault, std::nullopt) << where.x << ", " << where.y;
}

// Next as a disc of 86 units across at the bottom right of a 1280 x 720 stage.
void addNextDisc(Stage& stage)
{
    auto& next = stage.addNew<Container>();
    next.setName(StageChild::next);
    next.graphics().fill(Path::circle({1193, 653}, 43), {});
}

// A square of 100 units that shows, with a hidden and a transparent square and an untouchable one far to its right.
struct Fixture {
    Fixture()
        : thing(session.stage().addNew<Container>())
    {
        thing.graphics().fill(Path::rectangle({0, 0, 100, 100}), {});
        for (auto* extra : {&hidden, &clear, &aside}) {
            *extra = &thing.addNew<Container>();
            (*extra)->setX(300);
        }
        hidden->graphics().fill(Path::rectangle({0, 0, 100, 100}), {});
        hidden->hide();
        clear->graphics().fill(Path::rectangle({0, 0, 100, 100}), {.alpha = 0});
        aside->graphics().fill(Path::rectangle({0, 0, 100, 100}), {});
        aside->setTouchable(false);
        aside->setX(500);
    }

    Session session;
    Container& thing;
    Container* hidden = nullptr;
    Container* clear = nullptr;
    Container* aside = nullptr;
};

TEST(Placement, OnlyWhatShowsCountsAndOfThatOnlyWhatTakesTouchesForATouch)
{
    Fixture fixture;
    fixture.thing.setPosition({200, 300});
    EXPECT_EQ(shownBounds(fixture.thing, Parts::Touchable), (Rect{200, 300, 100, 100}));
    EXPECT_EQ(shownBounds(fixture.thing, Parts::All), (Rect{200, 300, 600, 100}));
}

TEST(Placement, AThingToTouchLiesWhollyOnTheStageAndClearOfTheBanner)
{
    const std::pair<Point, const char*> cases[]{
        {{200, 300}, ""},
        {{1200, 300}, "is not wholly on the 1280 x 720 stage (x 1200 to 1300, y 300 to 400)"},
        {{200, -20}, "is not wholly on the"},
        {{200, 650}, "is not wholly on the"},
        {{600, 40}, "lies under the banner's place (x 400 to 880, y 0 to 75)"},
        // An untouchable friend beside it may stand anywhere.
        {{700, 300}, ""},
    };
    for (const auto& [place, complaint] : cases) {
        Fixture fixture;
        fixture.thing.setPosition(place);
        auto fault = misplacement(fixture.session.stage(), fixture.thing);
        expectComplaint(fault, complaint, place);
    }
}

// Next as a square at the bottom right of a 1280 x 720 stage, and a place to drop on that is an L of two squares, so
// that the corner of its box is empty.
TEST(Placement, APlaceToDropOnIsOnTheStageAndNothingOfItComesNearAButton)
{
    const std::pair<Point, const char*> cases[]{
        {{200, 300}, ""},
        {{1200, 300}, "is not wholly on the 1280 x 720 stage"},
        // A tall basket may reach into the banner's place.
        {{500, 0}, ""},
        // Only the empty corner of its box comes near Next.
        {{1000, 480}, ""},
        // Its upper square ends 10 units above Next.
        {{1000, 500}, "\"place\" (x 1000 to 1250, y 500 to 700) comes within 24 units of Next at (1152, 588)"},
        {{1000, 520}, "comes within 24 units of Next"},
    };
    for (const auto& [where, complaint] : cases) {
        Session session;
        Stage& stage = session.stage();
        auto& next = stage.addNew<Container>();
        next.setName(StageChild::next);
        next.graphics().fill(Path::rectangle({1150, 610, 86, 86}), {});
        auto& place = stage.addNew<Container>();
        place.setName("place");
        for (Point square : {Point{150, 0}, Point{0, 100}})
            place.addNew<Container>().graphics().fill(Path::rectangle({square.x, square.y, 100, 100}), {});
        place.setPosition(where);
        auto fault = dropPlaceMisplacement(stage, place);
        expectComplaint(fault, complaint, where);
    }
}

// Next as a disc of 86 units across at the bottom right of a 1280 x 720 stage, and a piece of 100 units beside it: a
// finger that misses the piece by a little must not press Next, though no box overlaps. What takes no touches does not
// count.
TEST(Placement, AThingToTouchKeepsAMarginFromTheButtons)
{
    const std::pair<Point, const char*> cases[]{
        {{1000, 500}, ""},
        // Its right side ends 25 units left of the disc.
        {{1025, 603}, ""},
        // And 7 units.
        {{1043, 603}, "\"thing\" (x 1043 to 1143, y 603 to 703) comes within 24 units of Next"},
        // Its corner is further than the margin from the disc, though its box comes within it of the button's.
        {{1035, 505}, ""},
        // Its untouchable friend stands on Next.
        {{600, 603}, ""},
    };
    for (const auto& [where, complaint] : cases) {
        Fixture fixture;
        Stage& stage = fixture.session.stage();
        addNextDisc(stage);
        for (Node* extra : {fixture.hidden, fixture.clear})
            fixture.thing.remove(*extra);
        fixture.thing.setName("thing");
        fixture.thing.setPosition(where);
        auto fault = misplacement(stage, fixture.thing);
        expectComplaint(fault, complaint, where);
    }
}

TEST(Placement, APartThatTakesTouchesAndShowsNothingIsAPadByItsBox)
{
    Fixture fixture;
    fixture.thing.setPosition({200, 300});
    auto& faded = fixture.thing.addNew<Container>();
    faded.graphics().fill(Path::rectangle({0, 0, 50, 50}), {});
    faded.setPosition({0, 200});
    faded.setAlpha(0);
    // What a mask hides takes no touches either.
    auto& burrow = fixture.thing.addNew<Container>();
    burrow.setPosition({100, 0});
    burrow.setMask(std::make_shared<Path>(Path::rectangle({0, 0, 50, 30})));
    burrow.addNew<Container>().graphics().fill(Path::rectangle({0, 0, 50, 50}), {.alpha = 0});
    // Neither the hidden nor the untouchable square takes touches, and the painted one is seen.
    EXPECT_THAT(
        padsOf(fixture.thing), ElementsAre(Rect{500, 300, 100, 100}, Rect{200, 500, 50, 50}, Rect{300, 300, 50, 30}));
}

// Next as a disc of 86 units across at the bottom right of a 1280 x 720 stage, and a thing whose touches a clear pad
// of 100 units takes: its art, centred on the pad, reaches 30 units below it, and a friend stands to its right.
TEST(Placement, APadKeepsTheMarginByItsBoxAndItsArtByWhatItDraws)
{
    const std::pair<Point, const char*> cases[]{
        {{1000, 500}, ""},
        // The pad ends 7 units left of the disc, where its art is far from it.
        {{1043, 553}, "\"thing\" (x 1043 to 1143, y 553 to 683) comes within 24 units of Next at (1140, 616)"},
        // The pad ends 30 units above the disc, and its art on it.
        {{1100, 480}, "\"thing\" (x 1100 to 1200, y 480 to 610) comes within 24 units of Next at (1168, 592)"},
        {{1100, 450}, ""},
        // The friend is not centred on the pad, and stands on Next.
        {{1000, 603}, ""},
    };
    for (const auto& [where, complaint] : cases) {
        Session session;
        Stage& stage = session.stage();
        addNextDisc(stage);
        auto& thing = stage.addNew<Container>();
        thing.setName("thing");
        thing.graphics().fill(Path::rectangle({0, 0, 100, 100}), {.alpha = 0});
        for (const Rect& box : {Rect{20, 20, 60, 110}, Rect{150, 0, 100, 100}}) {
            auto& art = thing.addNew<Container>();
            art.graphics().fill(Path::rectangle(box), {});
            art.setTouchable(false);
        }
        thing.setPosition(where);
        auto fault = misplacement(stage, thing);
        expectComplaint(fault, complaint, where);
    }
}

TEST(Placement, SomethingIsSeenOnlyWhereAShownLayerIsPainted)
{
    Fixture fixture;
    const Container& thing = fixture.thing;
    EXPECT_TRUE(showsSomethingAt(thing, {50, 50}));
    EXPECT_TRUE(showsSomethingAt(thing, {550, 50}));
    EXPECT_FALSE(showsSomethingAt(thing, {350, 50}));
    EXPECT_FALSE(showsSomethingAt(thing, {150, 50}));
    fixture.thing.setAlpha(0);
    EXPECT_FALSE(showsSomethingAt(thing, {50, 50}));
}

// A handle over a clear pad: the pad takes touches everywhere, but only the line of the handle is seen.
TEST(Placement, OnlyTheLineOfAStrokeIsSeenAndNotTheRestOfItsBox)
{
    Session session;
    auto& basket = session.stage().addNew<Container>();
    basket.graphics().fill(Path::rectangle({0, 0, 100, 100}), {.alpha = 0});
    Path handle;
    handle.moveTo({0, 100});
    handle.lineTo({100, 0});
    basket.graphics().stroke(handle, {}, 10);
    EXPECT_TRUE(showsSomethingAt(basket, {50, 50}));
    EXPECT_FALSE(showsSomethingAt(basket, {10, 10}));
}

// A shine that sweeps over a dish is seen only where the dish's shape lets it show, so a prize in the corner that its
// band reaches into hides nothing of it; without the mask it hides the band's corner.
TEST(Placement, APrizeHidesOnlyWhatAMaskLetsShow)
{
    Session session;
    Stage& stage = session.stage();
    auto& dish = stage.addNew<Container>();
    dish.setPosition({200, 0});
    auto& shine = dish.addNew<Container>();
    shine.graphics().fill(Path::rectangle({-200, 0, 300, 400}), {});
    auto& prize = stage.addNew<Container>();
    prize.graphics().fill(Path::rectangle({0, 0, 100, 100}), {});
    const std::vector<const Node*> drawings{&shine};
    EXPECT_GT(mostHiddenBy(stage, prize, drawings, 50), 0.05);
    dish.setMask(std::make_shared<Path>(Path::rectangle({0, 0, 300, 400})));
    EXPECT_EQ(mostHiddenBy(stage, prize, drawings, 50), 0);
}

// Next as a disc of 86 units across at the bottom right of a 1280 x 720 stage, and a board that is a ring, so that the
// middle of its box is empty: only what it draws counts, and it must keep the margin from what the button draws.
TEST(Placement, WhatABoardDrawsKeepsAMarginFromTheButtons)
{
    const std::pair<Point, const char*> cases[]{
        {{200, 300}, ""},
        // Off the stage is no fault of a board.
        {{1200, -50}, ""},
        // The ring's hole lies around the button.
        {{1093, 553}, ""},
        // Its box comes within the margin of the button's, but its corner is further than that from the disc.
        {{940, 400}, ""},
        {{1000, 500}, "\"board\" (x 1000 to 1200, y 500 to 700) comes within 24 units of Next"},
        // Its right side passes 10 units left of the disc.
        {{940, 553}, "comes within 24 units of Next"},
    };
    for (const auto& [where, complaint] : cases) {
        Session session;
        Stage& stage = session.stage();
        addNextDisc(stage);
        auto& board = stage.addNew<Container>();
        board.setName("board");
        board.graphics().stroke(Path::rectangle({10, 10, 180, 180}), {}, 20);
        board.setPosition(where);
        auto fault = boardMisplacement(stage, board);
        expectComplaint(fault, complaint, where);
    }
}

// A square of 100 units in a game on a 1280 x 720 stage, looked at twice. Only what keeps still and is seen cut counts.
TEST(Placement, WhatRestsCutByASideOfTheStageIsFound)
{
    const struct {
        const char* what;
        Point place;
        const char* name = "piece";
        double movedBy = 0;
        bool isCovered = false;
        double width = 100;
        const char* complaint = "";
    } cases[]{
        {.what = "wholly on the stage", .place = {200, 300}},
        {.what = "cut on the right",
            .place = {1203, 300},
            .complaint = "piece is cut by a side of the 1280 x 720 stage (x 1203 to 1303"},
        {.what = "cut on the left", .place = {-23, 300}, .complaint = "is cut by a side"},
        {.what = "a unit past the side", .place = {1181, 300}},
        {.what = "wholly off the stage", .place = {1290, 300}},
        {.what = "driving in", .place = {1203, 300}, .movedBy = -6},
        {.what = "the backdrop", .place = {1203, 300}, .name = "bg"},
        {.what = "under a cover along the side", .place = {1203, 300}, .isCovered = true},
        {.what = "a floor wider than the stage", .place = {-60, 600}, .width = 1400},
    };
    for (const auto& it : cases) {
        Session session;
        auto& root = session.stage().addNew<Container>();
        auto& piece = root.addNew<Container>();
        piece.setName(it.name);
        piece.graphics().fill(Path::rectangle({0, 0, it.width, 100}), {});
        piece.setPosition(it.place);
        if (it.isCovered)
            root.addNew<Container>().graphics().fill(Path::rectangle({1180, 0, 100, 720}), {});
        EdgeWatch watch;
        EXPECT_EQ(watch.look(session.stage(), root), std::nullopt) << it.what;
        piece.setX(it.place.x + it.movedBy);
        const auto fault = watch.look(session.stage(), root);
        if (*it.complaint)
            EXPECT_THAT(fault, Optional(HasSubstr(it.complaint))) << it.what;
        else
            EXPECT_EQ(fault, std::nullopt) << it.what;
    }
}

}
}
