/*
 * Builds a level of tappable bubbles from one of two settings. makeGame lays them out in a grid of
 * five columns and names them bubble1, bubble2 and so on. bubbleOf gives each a clip that waits
 * whole on frame 1 and bursts from frame 2.
 */
#include "games/Game.h"
#include "games/tap/popping/Balloons.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Bubbles without end, each with something inside that wiggles free when it bursts.

namespace content {

namespace {

struct Setting {
    Backdrop backdrop;
    Names things;
};

// The app shows a bubble at 84% to 120%, and keeps it one and a half widths from the edges.
constexpr double radius = 59;
constexpr int burstFrames = 14;

Clip bubbleOf(const Art& thing, Color tint)
{
    // The same size that bubbleWith gives its picture, so the thing does not jump when the film
    // vanishes.
    const auto freed = thing.fitted(radius * 1.15);
    Clip clip;
    clip.add(popping::bubbleWith(thing, tint, radius)).on(1);
    // The wiggle takes 3 + 3 + 6 frames from frame 2, so it ends exactly on burstFrames, 14.
    clip.add(freed).from(2).play(
        Motion().to(3, {.scale = 1.25, .turn = -8}).to(3, {.scale = 1.25, .turn = 8}).to(6, {.scale = 0.2, .alpha = 0}),
        2);
    clip.add(popping::droplets(tint, radius, 10)).from(2);
    // The frame holds the box at 118 by 118, whatever the picture inside measures.
    return clip.framedBy(Rect::around({}, {2 * radius, 2 * radius})).lasts(burstFrames).stopAt(1).solid();
}

Game makeGame(Level& level)
{
    const auto setting = level.cycle(std::vector<Setting>{
        {Backdrop::Sea, {"tropical-fish", "octopus", "crab", "whale", "starfish", "turtle", "shell", "pufferfish"}},
        {Backdrop::Night,
            {"star", "moon", "rocket", "planet", "heart", "gem", "rainbow", "butterfly", "owl", "unicorn"}},
    });
    const int count = static_cast<int>(setting.things.size());
    const auto places = grid(count, 5, {}, {150, 150});

    Scene scene;
    std::vector<Art> bubbles;
    for (int index = 0; index < count; ++index) {
        const auto tint = palette::rainbow[index % palette::rainbow.size()];
        const auto inside = picture(setting.things[index]);
        scene.add(fmt::format("bubble{}", index + 1), bubbleOf(inside, tint)).at(places[index]).touchTarget();
        bubbles.push_back(popping::bubbleWith(inside, tint, radius));
    }

    // The tile shows three bubbles, so a setting needs at least three things.
    Game game{
        .className = "BubblePop",
        .instruction = "pop_the_bubbles",
        .backdrop = setting.backdrop,
        .tile = bubbles[0].scaled(1.2) + bubbles[1].moved({108, -66}) + bubbles[2].scaled(0.8).moved({104, 58}),
        .cast = setting.things,
    };
    game.setScene(scene);
    return game;
}

}

Recipe bubbleField()
{
    return {"bubbles", makeGame};
}

}
