#include "playtest/EndingWatch.h"
#include "playtest/Session.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/Drawing.h"

#include <gtest/gtest.h>

#include <functional>

namespace plinkwood {
namespace {

Container& withSquare(Container& node, const Rect& square)
{
    node.graphics().fill(Path::rectangle(square), {});
    return node;
}

// Its sides and its floor stand round the square that the child paints, clear of it.
Container& withBasket(Container& node)
{
    for (const Rect& part : {Rect{260, 160, 30, 280}, Rect{510, 160, 30, 280}, Rect{260, 410, 280, 30}})
        node.graphics().fill(Path::rectangle(part), {});
    return node;
}

// A game whose scene holds a square of 200 units that the child paints at (300, 200), in a basket that stands
// around it from the start, and a watch on it. What else the scene starts with is set up before the watch begins.
struct Fixture {
    explicit Fixture(const std::function<void(Container& scene)>& setUp = {})
        : game(session.stage().addNew<Clip>())
        , scene(game.addNew<Container>())
        , basket(withBasket(scene.addNew<Container>()))
        , watch(watchAfter(setUp))
    {
    }

    EndingWatch watchAfter(const std::function<void(Container&)>& setUp)
    {
        if (setUp)
            setUp(scene);
        return {session.stage(), game};
    }

    // The child touches the square, and it comes into sight at once.
    void paint()
    {
        look();
        // Put into the basket, so that the basket's front stands before it.
        scene.insert(withSquare(scene.addNew<Container>(), {300, 200, 200, 200}), 0);
        look();
    }

    // The game ends; then the ending brings on a square of the given box, and plays for a while.
    void endWith(const Rect& box, double alpha = 1)
    {
        watch.look(true, finger, touches);
        withSquare(scene.addNew<Container>(), box).setAlpha(alpha);
        for (int step = 0; step < 12; ++step)
            watch.look(true, finger, touches);
    }

    void look() { watch.look(false, finger, ++touches); }

    // The finger moves by that much in as many steps, and the piece, if any, goes with it.
    void drag(Point by, Node* piece = nullptr, const std::function<void()>& eachStep = {})
    {
        constexpr int steps = 20;
        for (int step = 0; step < steps; ++step) {
            finger = finger + by * (1.0 / steps);
            if (piece)
                piece->setPosition(piece->position() + by * (1.0 / steps));
            if (eachStep)
                eachStep();
            look();
        }
    }

    Session session;
    Clip& game;
    Container& scene;
    Container& basket;
    EndingWatch watch;
    Point finger{400, 300};
    int touches = 0;
};

TEST(EndingWatch, WhatTheEndingBringsOnMayHideLittleOfWhatTheChildMade)
{
    struct Case {
        const char* what;
        Rect cover;
        double alpha;
        bool hides;
    };
    const Case cases[]{
        {"a sticker over the work", {320, 220, 150, 150}, 1, true},
        {"a sticker beside it", {560, 200, 150, 150}, 1, false},
        {"a sticker that reaches a little way in", {490, 200, 150, 150}, 1, false},
        {"a spark over it", {350, 250, 90, 90}, 1, false},
        {"a glow over it", {320, 220, 150, 150}, 0.3, false},
        {"the finished picture shown anew", {290, 190, 220, 220}, 1, false},
    };
    for (const auto& [what, cover, alpha, hides] : cases) {
        Fixture fixture;
        fixture.paint();
        fixture.endWith(cover, alpha);
        EXPECT_EQ(fixture.watch.mostHidden() > 0.1, hides) << what << ": " << fixture.watch.mostHidden();
    }
}

TEST(EndingWatch, AFigureThatMovesOnItsOwnIsNotTheChildsWork)
{
    // It blinks while the finger rests: each frame comes and goes.
    Fixture fixture;
    auto& figure = fixture.scene.addNew<Container>();
    for (int blink = 0; blink < 3; ++blink) {
        auto& frame = withSquare(figure.addNew<Container>(), {300, 200, 200, 200});
        fixture.look();
        frame.hide();
        fixture.look();
    }
    withSquare(figure.addNew<Container>(), {300, 200, 200, 200});
    fixture.look();
    fixture.endWith({320, 220, 150, 150});
    EXPECT_EQ(fixture.watch.mostHidden(), 0);
}

TEST(EndingWatch, WhatHoldsTheWorkMayCloseOverIt)
{
    {
        Fixture fixture;
        fixture.paint();
        fixture.watch.look(true, fixture.finger, fixture.touches);
        withSquare(fixture.basket.addNew<Container>(), {280, 180, 240, 150});
        for (int step = 0; step < 12; ++step)
            fixture.watch.look(true, fixture.finger, fixture.touches);
        EXPECT_EQ(fixture.watch.mostHidden(), 0);
    }
    // Anyone else may not.
    Fixture fixture;
    fixture.paint();
    fixture.endWith({280, 180, 240, 150});
    EXPECT_GT(fixture.watch.mostHidden(), 0.1);
}

// A toy of 150 units in the tray at (100, 450) from the start, that the child has just carried to (650, 150).
struct CarriedToy {
    CarriedToy()
    {
        fixture.finger = {175, 525};
        fixture.look();
        fixture.drag({550, -300}, toy);
    }

    Container* toy = nullptr;
    Fixture fixture{[this](Container& scene) {
        toy = &withSquare(scene.addNew<Container>(), {0, 0, 150, 150});
        toy->setPosition({100, 450});
    }};
};

// The toy stays where the child carried it, or the game puts it away as its finale comes on. A toy let go only as the
// game ends may have gone where it is put away at once: the last treat that a pet eats.
TEST(EndingWatch, WhatTheChildPutInPlaceIsTheChildsWork)
{
    struct Case {
        const char* what;
        bool isPutAway;
        bool goesHome;
        bool restsBeforeTheEnd;
        Rect cover;
        bool hides;
    };
    const Case cases[]{
        {"a sticker over the toy in its place", false, false, true, {670, 170, 120, 120}, true},
        {"a sticker beside it", false, false, true, {820, 170, 120, 120}, false},
        {"a sticker where the toy was put away", true, false, true, {670, 170, 120, 120}, true},
        {"the finished picture in its place", true, false, true, {640, 140, 170, 170}, false},
        {"a sticker where the last treat was eaten", true, false, false, {670, 170, 120, 120}, false},
        {"a sticker over the tray, the toy sent home", false, true, true, {110, 460, 120, 120}, false},
        {"a sticker where the toy was let go, the toy sent home", false, true, true, {670, 170, 120, 120}, false},
    };
    for (const auto& [what, isPutAway, goesHome, restsBeforeTheEnd, cover, hides] : cases) {
        CarriedToy carried;
        auto& [toy, fixture] = carried;
        if (goesHome)
            toy->setPosition({100, 450});
        if (restsBeforeTheEnd) {
            fixture.look();
            fixture.look();
        }
        if (isPutAway)
            toy->hide();
        fixture.endWith(cover);
        EXPECT_EQ(fixture.watch.mostHidden() > 0.1, hides) << what << ": " << fixture.watch.mostHidden();
    }
}

// The toy goes into its place as the finger lets it go, and its place shows it: a puzzle's piece.
TEST(EndingWatch, WhatShowsWhereAPieceWasLetGoIsThePieceInItsPlace)
{
    for (bool isPutAway : {false, true}) {
        CarriedToy carried;
        auto& [toy, fixture] = carried;
        toy->hide();
        auto& placed = withSquare(fixture.scene.addNew<Container>(), {660, 160, 140, 140});
        fixture.look();
        fixture.look();
        if (isPutAway)
            placed.hide();
        fixture.endWith({670, 170, 120, 120});
        EXPECT_GT(fixture.watch.mostHidden(), 0.1) << (isPutAway ? "put away" : "in its place");
    }
}

// A picture of 200 units at (600, 200) under a smear as large, that the child wipes away with a finger, or that the
// game takes away at once, as a balloon that pops.
TEST(EndingWatch, WhatTheChildUncoveredIsTheChildsWork)
{
    struct Case {
        const char* what;
        bool fades;
        Rect cover;
        bool hides;
    };
    const Case cases[]{
        {"a sticker over the wiped picture", true, {620, 220, 150, 150}, true},
        {"a sticker beside it", true, {850, 220, 150, 150}, false},
        {"a sticker over a picture that was shown at once", false, {620, 220, 150, 150}, false},
    };
    for (const auto& [what, fades, cover, hides] : cases) {
        Container* smear = nullptr;
        Fixture fixture([&](Container& scene) {
            withSquare(scene.addNew<Container>(), {600, 200, 200, 200});
            smear = &withSquare(scene.addNew<Container>(), {600, 200, 200, 200});
        });
        fixture.finger = {620, 300};
        fixture.look();
        const bool isWiped = fades;
        fixture.drag({160, 0}, nullptr, [&] {
            if (isWiped)
                smear->setAlpha(std::max(0.0, smear->alpha() - 0.1));
        });
        if (!fades)
            smear->hide();
        fixture.look();
        fixture.endWith(cover);
        EXPECT_EQ(fixture.watch.mostHidden() > 0.1, hides) << what << ": " << fixture.watch.mostHidden();
    }
}

}
}
