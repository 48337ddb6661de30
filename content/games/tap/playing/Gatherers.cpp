#include "games/Game.h"
#include "games/StockSound.h"
#include "games/tap/Flight.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// An animal hops off to fetch whatever food is tapped, and tosses it into its basket.

namespace content {

namespace {

struct Errand {
    char const* animal;
    char const* food;
    Backdrop backdrop;
    int count;
    Names decoys;
};

std::vector<Errand> errands()
{
    return {
        {"rabbit", "carrot", Backdrop::Garden, 3, {}},
        {"squirrel", "acorn", Backdrop::Forest, 4, {}},
        {"monkey", "banana", Backdrop::Jungle, 4, {"soccer-ball"}},
        {"hedgehog", "apple", Backdrop::Meadow, 4, {"cap", "block"}},
    };
}

constexpr Point home{-345, 105};
constexpr Point basketMiddle{-345, 265};
constexpr double foodSide = 140;
constexpr int hopFrames = 9;
constexpr int hopsEachWay = 2;
constexpr int tossFrames = 16;

Motion hops(Point from, Point to)
{
    Motion way({.at = from});
    for (int hop = 0; hop < hopsEachWay; ++hop) {
        auto const start = between(from, to, 1.0 * hop / hopsEachWay);
        for (auto const leap = motion::leapBy((to - from) / hopsEachWay, 70, hopFrames);
             auto const& key : leap.keys()) {
            if (key.frame > 1)
                way.to(1, {.at = start + key.pose.at}, Ease::Linear);
        }
    }
    return way;
}

/// The food stands on the origin, which is at `place` in the scene. It ends out of sight in the basket.
Clip fetching(Art const& animal, Art const& food, Point place)
{
    Point const beside{-foodSide * 0.9, 0};
    auto const there = hops(home - place, beside);
    int const reached = there.frames();
    Clip clip;
    clip.add(shadowUnder(food)).during(1, reached);
    clip.add(padded(food, foodSide)).during(1, reached).play(motion::wiggle(10, 14)).touchTarget();
    clip.add(animal).during(2, reached).play(there);
    clip.add(animal.flipped()).from(reached + 1).play(hops(beside, home - place), reached + 1);
    clip.add(starBurst(110)).from(reached).at(0, -foodSide / 2);
    clip.add(food)
        .from(reached + 1)
        .play(tumble({.at = basketMiddle - place - Point{0, 30}, .scale = 0.7, .turn = -30}, 230, tossFrames + 2),
            reached + 1);
    return clip.label(reached, "PS_toss").stopAt(1).stopAtEnd().solid();
}

Game makeGame(Level& level)
{
    auto const errand = level.cycle(errands());
    int const count = errand.count + static_cast<int>(errand.decoys.size());
    auto const animal = picture(errand.animal, 220, Facing::Right).standingOn({});
    auto const food = picture(errand.food, foodSide).standingOn({});
    auto const hamper = basket({230, 130}).labelled(food);
    auto places = row(count - count / 2, {150, 120}, count > 4 ? 230 : 330);
    for (auto const place : row(count / 2, {count % 2 ? 150 : 50, 300}, count > 4 ? 210 : 300))
        places.push_back(place);
    places = level.random.shuffled(places);

    Scene scene;
    scene.add(groundShadow(200)).at(home);
    scene.add(shadowUnder(hamper.front)).at(basketMiddle);
    scene.add("src", idling(animal)).at(home);
    Clip target;
    target.add(hamper.whole()).play(motion::squash(0.16, 12));
    target.add(starBurst(170, 12)).from(2).at(hamper.mouth);
    scene.add("_target", target.stopAt(1)).at(basketMiddle);
    for (int index = errand.count; index < count; ++index) {
        auto const decoy = picture(errand.decoys[index - errand.count], foodSide * 0.85).standingOn({});
        scene.add(fmt::format("objwrong{}", index), shadowUnder(decoy) + padded(decoy)).at(places[index]).touchTarget();
    }
    for (int index = 0; index < errand.count; ++index)
        scene.add(fmt::format("obj{}", index + 1), fetching(animal, food, places[index])).at(places[index]);
    scene.hand(places.front() - Point{0, foodSide / 2});

    Art heap;
    for (auto const place : row(errand.count, hamper.mouth + Point{0, 44}, 120.0 / (errand.count - 1)))
        heap += food.scaled(0.75).turned(place.x / 4).moved(place);
    Clip closing;
    closing.add(hamper.back + heap + hamper.front).at(basketMiddle);
    closing.add(confetti(380)).from(2).at(home);
    closing.add(twinkling({230, 330}, 7)).at(home);
    scene.add("final", closing.stopAtEnd()).hidden().untouchable();

    Game game{
        .className = "TapToPlay_Act",
        .n = errand.count,
        .instruction = "fetch_food",
        .backdrop = errand.backdrop,
        .sounds = {.right = stockSound("boing")},
        .tile = animal + food.moved({150, 0}),
        .cast = {errand.animal, errand.food},
    };
    game.setScene(scene);
    return game;
}

}

Recipe gatherers()
{
    return {"gatherers", makeGame};
}

}
