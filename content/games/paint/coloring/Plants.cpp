/*
 * Draws fruit, vegetables and other plants as subjects for the colouring book, most with a face
 * among the details. As in the other subject lists, parts run from back to front and later ones
 * cut into what takeApart() makes of earlier ones. Stems and leaves therefore reach a little under
 * the body, which hides their ends. Faces, seeds and scales are details: they are drawn over the
 * parts and never become patches.
 */
#include "games/paint/coloring/Plants.h"

#include "games/paint/coloring/Features.h"

namespace content {

using namespace crayon;
using namespace sketch;

namespace {

Subject pear()
{
    const auto parts = layered({
        stroke("M0 -32 q-2 -10 -6 -16", brown, 4),
        shape("M-1 -38 Q8 -60 34 -50 Q24 -28 -1 -38 Z", lime),
        shape("M0 -34 C22 -34 16 -10 28 4 C48 30 26 50 0 50 C-26 50 -48 30 -28 4 C-16 -10 -22 -34 0 -34 Z", yellow),
    });
    return {"pear", Setting::Grass, parts, face({0, 22}, 11)};
}

Subject tulip()
{
    // The yellow petal stands behind the red cup and shows only between its points; its lower tip
    // at y = -10 is covered.
    const auto parts = layered({
        stroke("M0 0 V50", lime, 5),
        mirrored(shape("M1 48 Q4 14 38 10 Q38 44 1 48 Z", green)),
        shape("M-16 -30 Q-12 -46 0 -54 Q12 -46 16 -30 L0 -10 Z", yellow),
        shape("M-28 -48 Q-8 -42 0 -26 Q8 -42 28 -48 C38 -14 22 6 0 6 C-22 6 -38 -14 -28 -48 Z", red),
    });
    return {"tulip", Setting::Grass, parts, face({0, -10}, 8)};
}

Subject strawberry()
{
    const auto parts = layered({
        stroke("M0 -36 q0 -10 6 -15", green, 5),
        shape("M0 -32 C60 -44 46 26 8 48 Q0 52 -8 48 C-46 26 -60 -44 0 -32 Z", red),
        shape("M0 -40 Q20 -50 34 -38 L20 -31 L24 -17 L8 -23 L0 -12 L-8 -23 L-24 -17 L-20 -31 L-34 -38 Q-20 -50 0 -40 Z",
            green),
    });
    Art seeds;
    for (const auto place : {Point{31, -12}, Point{28, 8}, Point{18, 24}})
        seeds += oval(place, {2.6, 4.4}, yellow);
    return {"strawberry", Setting::Grass, parts, face({0, 1}, 10) + mirrored(seeds)};
}

Subject cactus()
{
    // The arms start at x = -10 and 10, inside the trunk, which is 17 wide to each side and drawn
    // over them.
    const auto parts = layered({
        stroke("M-10 18 H-24 Q-34 18 -34 6 V-10", green, 17),
        stroke("M10 6 H24 Q34 6 34 -6 V-20", green, 17),
        shape("M-17 52 V-22 a17 17 0 0 1 34 0 V52 Z", green),
        fill(star(13, 6, 0.74, 3).moved({0, -44}), pink),
    });
    return {"cactus", Setting::Desert, parts, face({0, -16}, 6.5) + inkLine("M-8 34 v5 M7 40 v5 M8 26 v5")};
}

Subject pineapple()
{
    const auto parts = layered({
        mirrored(shape("M0 -12 Q4 -42 34 -40 Q30 -16 12 -10 Z", green)),
        shape("M0 -60 Q22 -34 6 -12 H-6 Q-22 -34 0 -60 Z", green),
        box({-29, -18, 58, 70}, orange, 27),
    });
    const auto scales = mirrored(inkLine("M12 -5 l4 4 l4 -4 M15 32 l4 4 l4 -4")) + inkLine("M-4 -10 l4 4 l4 -4");
    return {"pineapple", Setting::Beach, parts, face({0, 10}, 9) + scales};
}

Subject carrot()
{
    // Moved so that its base lies on the origin, because turning goes about that point. Each copy
    // is then put back on top of the root, the side ones fanned out by 44 degrees.
    const auto frond = shape("M0 -18 C-18 -40 -10 -58 0 -60 C10 -58 18 -40 0 -18 Z", green).moved({0, 18});
    const auto parts = mirrored(frond.turned(44).moved({3, -18})) + frond.moved({0, -18})
        + shape("M0 -24 C40 -24 22 20 5 50 Q0 56 -5 50 C-22 20 -40 -24 0 -24 Z", orange);
    return {"carrot", Setting::Grass, parts, face({0, -9}, 8) + inkLine("M-16 24 h7 M11 34 h-7")};
}

Subject cherries()
{
    const auto parts = layered({
        stroke("M-24 6 Q-18 -24 2 -40 Q18 -20 24 10", brown, 3.5),
        shape("M2 -40 Q18 -60 44 -44 Q26 -22 2 -40 Z", green),
        shape("M2 -40 Q-14 -60 -40 -46 Q-22 -24 2 -40 Z", lime),
        disc({-25, 22}, 24, red),
        disc({25, 26}, 24, red),
    });
    return {"cherries", Setting::Table, parts, face({-25, 27}, 8) + face({25, 31}, 8)};
}

Subject watermelon()
{
    constexpr Point centre{0, -20};
    // Half discs about one centre, the largest first, so each leaves a ring of the one before:
    // 13.5 of green and 3.5 of yellow. The thin ring gains width only when placedOn() enlarges the
    // slice.
    const auto parts = fill(wedge(centre, 60, 0, 180), green) + fill(wedge(centre, 46.5, 0, 180), yellow)
        + fill(wedge(centre, 43, 0, 180), red);
    const auto seeds = mirrored(oval({32, -11}, {3, 5}, palette::ink) + oval({24, 6}, {3, 5}, palette::ink));
    return {"watermelon", Setting::Beach, parts, face({0, -11}, 10) + seeds};
}

Subject pumpkin()
{
    // The side ovals reach 2 past the middle and overlap there. The yellow one, from -25 to 25,
    // covers that seam and leaves a strip up to 27 wide on either side.
    const auto parts = layered({
        shape("M-8 -24 Q-8 -42 0 -48 L12 -44 Q6 -36 8 -24 Z", brown),
        shape("M8 -30 Q18 -52 42 -42 Q32 -22 8 -30 Z", green),
        mirrored(oval({25, 8}, {54, 70}, orange)),
        oval({0, 8}, {50, 76}, yellow),
    });
    return {"pumpkin", Setting::Night, parts, face({0, 12}, 10)};
}

}

std::vector<Subject> plantSubjects()
{
    return {pear(), tulip(), strawberry(), cactus(), pineapple(), carrot(), cherries(), watermelon(), pumpkin()};
}

}
