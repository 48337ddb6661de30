#include "playtest/EndingWatch.h"
#include "playtest/Session.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/Drawing.h"

#include <gtest/gtest.h>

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
// around it from the start, and a watch on it.
struct Fixture {
    Fixture()
        : game(session.stage().addNew<Clip>())
        , scene(game.addNew<Container>())
        , basket(withBasket(scene.addNew<Container>()))
        , watch(session.stage(), game)
    {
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

}
}
