/*
 * Draws the animals of this chapter, one function for each, with parts listed from back to front
 * so that bodies and heads cover the roots of tails, legs and ears. Symmetrical heads are drawn
 * around x 0, mirrored there and then moved to where the head sits, and their details must make
 * the same move. Shapes joined in one path are one part, while shapes joined with a plus remain
 * several. wildlifeSubjects gathers the pictures for subject.
 */
#include "games/paint/coloring/Wildlife.h"

#include "games/paint/coloring/Features.h"
#include "kit/PathOperations.h"

namespace content {

using namespace crayon;
using namespace sketch;

namespace {

Subject bird()
{
    // Tail and beak are tucked under the body, and the wing comes last because it lies over both
    // body and belly.
    const auto parts = layered({
        shape("M24 -2 L54 -20 Q62 0 54 18 L24 18 Z", yellow),
        shape("M-40 -20 L-58 -8 L-40 0 Z", orange),
        shape("M-44 -10 C-44 -44 0 -44 6 -16 Q20 -8 36 -6 C40 44 -44 48 -44 -10 Z", blue),
        shape("M-42.5 4 Q-6 2 12 29.5 C-10 36 -37 28 -42.5 4 Z", yellow),
        shape("M-4 2 C-6 -22 12 -44 34 -46 C40 -20 26 8 -4 2 Z", yellow),
    });
    return {"bird", Setting::Air, parts, eye({-29, -17}, 3.4)};
}

Subject starfish()
{
    // The top dot lies on the axis and is added once; mirroring it would lay a second one over it.
    // The other two are mirrored, which makes five.
    const auto parts = fill(star(54, 5, 0.54, 15), orange) + fill(circle({0, -31}, 3), yellow)
        + mirrored(disc({30, -10}, 3, yellow) + disc({19, 26}, 3, yellow));
    return {"starfish", Setting::UnderWater, parts, face({0, -8}, 9)};
}

Subject dolphin()
{
    // All four parts are grey, yet they stay separate layers so that the back fin, tail and
    // flipper each get an outline.
    const auto parts = layered({
        shape("M-8 -28 Q6 -52 24 -48 Q16 -36 20 -20 Z", grey),
        shape("M38 20 Q20 22 16 42 Q32 42 40 34 Q48 42 62 38 Q56 20 38 20 Z", grey),
        shape("M-44 -10 C-40 -48 52 -44 46 26 Q40 30 34 26 C20 4 -10 12 -36 8 Q-60 8 -58 -2 Q-56 -8 -44 -10 Z", grey),
        shape("M-16 -2 Q-20 22 4 26 Q4 12 6 0 Q-4 -8 -16 -2 Z", grey),
    });
    return {"dolphin", Setting::OnWater, parts, eye({-30, -13}, 3.2) + inkLine("M-55 1 q14 3 22 -3")};
}

Subject fox()
{
    // The ears are mirrored around x 0 and then moved by -9 to the head's middle: the tips at x 30
    // and -30 end up at x 21 and -39. Mirroring after the move would spread them around the wrong
    // axis.
    const auto parts = layered({
        shape("M14 46 C56 52 66 14 52 -8 C30 -2 30 22 14 26 Z", orange),
        shape("M52 -8 Q60 6 58 20 Q44 22 33 11 Q38 -4 52 -8 Z", beige),
        shape("M-24 -2 Q-44 26 -36 48 H18 Q26 26 6 -2 Z", orange),
        oval({-9, 24}, {24, 32}, beige),
        mirrored(shape("M6 -38 L30 -56 Q38 -38 31 -20 Z", orange)).moved({-9, 0}),
        shape("M-47 -14 C-40 -52 22 -52 29 -14 Q14 4 -9 8 Q-32 4 -47 -14 Z", orange),
    });
    const auto details = mirrored(eye({13, -18}, 3.2)) + oval({0, -7}, {8, 6}, palette::ink) + smile({0, -2}, 10);
    // The same -9 as the ears, to keep eyes and nose in the middle of the head.
    return {"fox", Setting::Snow, parts, details.moved({-9, 0})};
}

Subject seal()
{
    // The ball of radius 18 around y -44 ends at y -26, which is where the curve of the head has
    // its top, so it rests there. Ball and snout both sit at x -21 and have to move together.
    const auto parts = layered({
        shape("M34 34 Q36 10 54 8 Q56 20 52 28 Q64 32 66 44 Q46 50 34 42 Z", grey),
        shape("M-42 -2 C-44 -34 0 -34 0 -4 Q6 24 44 30 Q44 48 0 48 C-44 48 -44 20 -42 -2 Z", grey),
        shape("M-18 26 Q-18 50 8 52 Q14 38 2 24 Q-8 20 -18 26 Z", grey),
        disc({-21, -44}, 18, red),
    });
    const auto snout
        = mirrored(eye({9, -10}) + inkLine("M0 -3 q2 7 8 3 M11 -2 h13")) + oval({0, -4}, {6, 4}, palette::ink);
    return {"seal", Setting::Snow, parts, snout.moved({-21, 0})};
}

Subject jellyfish()
{
    // Two strokes are mirrored into four tentacles, 13 units wide so that they can be coloured.
    // The bell comes afterwards and hides their upper ends; its hem sinks from y 2 at the sides to
    // y 6 in the middle.
    const auto parts = layered({
        mirrored(
            stroke("M28 4 q14 14 8 24 q-4 8 6 16", purple, 13) + stroke("M9 4 q6 16 1 26 q-3 10 3 18", purple, 13)),
        shape("M-44 2 C-48 -62 48 -62 44 2 q-11 12 -22 2 q-11 12 -22 2 q-11 10 -22 -2 q-11 10 -22 -2 Z", pink),
    });
    return {"jellyfish", Setting::UnderWater, parts, face({0, -13}, 12)};
}

Subject mouse()
{
    // The ears come after the body but before the head, which covers their inner edges. The nose
    // is a small pink part, not a detail.
    const auto parts = layered({
        stroke("M20 40 Q52 44 44 20 Q40 6 52 4", pink, 4),
        oval({0, 24}, {52, 50}, grey),
        oval({0, 28}, {26, 26}, pink),
        mirrored(oval({17, 48}, {22, 9}, pink) + disc({29, -34}, 20, grey) + disc({24, -29}, 10, pink)),
        oval({0, -14}, {54, 46}, grey),
        disc({0, -6}, 3.4, pink),
    });
    // Half a mouth and the whiskers of one side are enough, since the mirror adds the rest and the
    // two halves meet on the axis.
    return {"mouse", Setting::Grass, parts,
        mirrored(eye({10, -14}) + inkLine("M0 -2 q3 6 8 2 M16 -5 l17 -2 M16 -1 l16 4"))};
}

Subject hen()
{
    // The comb is three circles in one path, so it is one region. Comb, beak and tail go behind
    // the body, and the wing lies in front of it.
    const auto parts = layered({
        stroke("M-4 36 V50 h-8 M12 36 V50 h-8", yellow, 4),
        shape("M24 4 Q20 -34 38 -30 Q44 -30 44 -20 Q58 -22 56 -8 Q62 4 42 18 Z", red),
        fill(circle({-32, -42}, 8).add(circle({-21, -46}, 9)).add(circle({-11, -40}, 8)), red),
        oval({-40, -8}, {8, 12}, red),
        shape("M-40 -25 L-54 -18 L-40 -12 Z", yellow),
        shape("M-41 -20 C-41 -44 -4 -44 -4 -18 Q10 -2 42 -4 C48 52 -48 54 -41 -20 Z", orange),
        shape("M-10 10 Q8 2 28 10 Q22 32 4 29 Q-12 26 -10 10 Z", yellow),
    });
    return {"hen", Setting::Grass, parts, eye({-29, -23}, 3.2)};
}

Subject caterpillar()
{
    Art parts;
    // Counts down so that the rings nearer the head cover those behind. Ring 3 is yellow at (42,
    // 14), ring 2 green at (20, 22), and ring 0 green at (-24, 22). Steps of 22 between discs 30
    // wide keep the body closed.
    for (int ring = 3; ring >= 0; --ring) {
        const Point centre{-24 + 22 * ring, ring % 2 ? 14 : 22};
        // The foot starts at the ring's centre and is 20 long, so 5 units stick out below the disc
        // of radius 15.
        parts += stroke("M0 0 v20 h-4", red, 3.5).moved(centre) + disc(centre, 15, ring % 2 ? yellow : green);
    }
    // The head comes last, over the first ring. The feelers are mirrored around x 0 and then moved
    // by the head's own centre.
    parts += disc({-34, -8}, 21, red);
    const auto feelers = mirrored(inkLine("M7 -20 q1 -9 7 -11") + disc({14, -31}, 2.6, palette::ink));
    return {"caterpillar", Setting::Grass, parts, face({-34, -4}, 8) + feelers.moved({-34, -8})};
}

Subject giraffe()
{
    // Legs, tail, horns and ear come before the body and head, which hide their roots. The three
    // brown spots come last, and each remains a layer of its own.
    const auto parts = layered({
        stroke("M38 14 q10 6 10 18", brown, 3),
        box({-12, 24, 14, 30}, yellow, 4),
        box({24, 24, 14, 30}, yellow, 4),
        stroke("M-21 -44 l-2 -10 M-10 -44 l2 -10", brown, 4),
        shape("M-4 -42 Q8 -50 12 -42 Q6 -34 -4 -35 Z", orange),
        shape("M-20 -30 H-2 L4 4 H26 Q42 6 40 24 Q40 36 26 36 H-4 Q-18 34 -18 18 Z", yellow),
        oval({-17, -33}, {34, 28}, yellow),
        oval({-34, -28}, {20, 19}, orange),
        disc({-3, 20}, 7.5, brown) + disc({24, 19}, 8, brown) + disc({-9, -4}, 4, brown),
    });
    return {"giraffe", Setting::Desert, parts, eye({-21, -39}, 2.6)};
}

Subject hedgehog()
{
    // The spiny star would reach y 58, but the rectangle ends at y 32 and cuts it flat for the
    // belly. Face and feet are not cut.
    const auto parts = layered({
        oval({-12, 34}, {18, 10}, beige) + oval({26, 34}, {18, 10}, beige),
        fill(intersect(star(48, 15, 0.8, 3).moved({10, 10}), rect({-60, -60, 130, 92})), brown),
        shape("M-54 16 Q-36 10 -28 -6 C-4 -8 4 20 -4 33 Q-40 38 -54 16 Z", beige),
        shape("M14 -48 Q18 -60 28 -56 Q26 -48 14 -48 Z", lime),
        fill(circle({9, -35}, 13).add(circle({18, -35}, 13)), red),
    });
    const auto details = eye({-29, 10}) + disc({-54, 16}, 4, palette::ink) + inkLine("M-42 23 q6 4 11 0");
    return {"hedgehog", Setting::Grass, parts, details};
}

Subject koala()
{
    // Ears and feet are laid over the body but under the head, so the head trims the inner side of
    // each ear.
    const auto parts = layered({
        oval({0, 26}, {56, 50}, grey),
        oval({0, 28}, {26, 28}, pink),
        mirrored(oval({27, 43}, {22, 18}, grey) + disc({34, -32}, 20, grey) + disc({29, -27}, 11, pink)),
        oval({0, -16}, {62, 52}, grey),
    });
    // The nose is ink and belongs to the details, so it stays black whatever the child picks.
    const auto details = mirrored(eye({15, -15})) + oval({0, -9}, {12, 15}, palette::ink) + smile({0, 2}, 10);
    return {"koala", Setting::Grass, parts, details};
}

Subject seahorse()
{
    // The star serves as a spiky mane: the head, a plain disc of radius 19, covers all but its
    // tips. The tail and the snout are strokes 13 units wide, thick enough to be coloured.
    const auto parts = layered({
        shape("M14 -2 L38 -12 Q46 6 38 22 L14 14 Z", orange),
        fill(star(27, 10, 0.76, 2).moved({3, -32}), orange),
        stroke("M8 18 Q16 50 -4 52 Q-18 50 -14 40", yellow, 13),
        stroke("M-10 -28 L-34 -24", yellow, 13),
        oval({0, 5}, {42, 50}, yellow),
        shape("M-12 -15.5 C6 -8 6 18 -10 27 C-24 18 -24 -6 -12 -15.5 Z", orange),
        disc({-3, -30}, 19, yellow),
    });
    return {"seahorse", Setting::UnderWater, parts, eye({-13, -33}) + inkLine("M-21 -23 q5 4 9 0")};
}

Subject parrot()
{
    // The perch lies over the tail and under the body, and the feet come last so that they grip it
    // from the front.
    const auto parts = layered({
        shape("M2 20 L30 56 Q42 54 44 42 L20 8 Z", blue),
        box({-46, 26, 62, 14}, brown, 7),
        shape("M-28 -30 C-28 -62 16 -62 14 -28 C34 0 26 30 0 30 C-26 30 -30 0 -28 -30 Z", red),
        shape("M-2 -14 C24 -24 36 6 32 28 C6 26 -8 8 -2 -14 Z", green),
        shape("M-24 -42 C-46 -46 -50 -22 -42 -14 Q-36 -22 -24 -22 Q-19 -32 -24 -42 Z", yellow),
        oval({-14, 30}, {8, 10}, yellow) + oval({-3, 31}, {8, 10}, yellow),
    });
    // The white ring around the eye is a detail, so it stays white and comes before the eye that
    // lies on it.
    return {"parrot", Setting::Air, parts, disc({-11, -38}, 6, white) + eye({-12, -38}, 3.2)};
}

Subject monkey()
{
    // The face joins two circles around the eyes and an ellipse for the muzzle in one path, so one
    // tap colours all of it. Ears and feet come before the head.
    const auto parts = layered({
        stroke("M20 38 Q50 42 46 18 Q42 8 35 14", brown, 5),
        oval({0, 26}, {50, 48}, brown),
        oval({0, 28}, {24, 26}, yellow),
        mirrored(oval({20, 47}, {24, 14}, beige) + disc({35, -20}, 12, pink)),
        disc({0, -22}, 31, brown),
        fill(circle({-9, -21}, 13).add(circle({9, -21}, 13)).add(ellipse({0, -7}, {44, 26})), beige),
    });
    return {"monkey", Setting::Beach, parts, mirrored(eye({9, -22})) + smile({0, -4}, 18)};
}

Subject hippo()
{
    // From the legs to the muzzle each part overlaps the last, and the muzzle covers the lower
    // half of the head. The nostrils are details and lie on it.
    const auto parts = layered({
        mirrored(box({8, 26, 20, 26}, purple, 7)),
        oval({0, 16}, {80, 56}, blue),
        mirrored(disc({22, -46}, 9, pink)),
        oval({0, -24}, {54, 50}, purple),
        oval({0, -2}, {64, 36}, pink),
    });
    const auto details = mirrored(eye({12, -28}, 3.2) + oval({13, -9}, {4, 6}, palette::ink)) + smile({0, 6}, 22);
    return {"hippo", Setting::Grass, parts, details};
}

Subject cow()
{
    // The head is centred on x -28: horns and ears are mirrored around x 0 and moved there, while
    // head and muzzle are drawn in place. The brown patches follow the body, so they lie on it.
    const auto parts = layered({
        stroke("M46 -2 q10 8 8 24", brown, 3),
        box({-14, 20, 15, 26}, brown, 4) + box({28, 20, 15, 26}, brown, 4),
        box({-22, -14, 70, 46}, beige, 20),
        oval({26, 2}, {24, 20}, brown) + oval({6, 19}, {18, 15}, brown),
        mirrored(shape("M8 -16 Q10 -30 18 -30 L17 -12 Z", yellow) + oval({25, -9}, {19, 14}, brown)).moved({-28, -18}),
        oval({-28, -16}, {42, 44}, beige),
        oval({-28, 2}, {42, 26}, pink),
    });
    const auto details = mirrored(eye({10, -17}) + oval({12, 0}, {3, 4.5}, palette::ink)) + smile({0, 9}, 10);
    return {"cow", Setting::Grass, parts, details.moved({-28, 0})};
}

Subject sheep()
{
    Path wool = ellipse({10, 4}, {70, 46});
    // Ten curls stand 36 degrees apart on an ellipse around the wool's centre (10, 4), 32 units
    // out sideways and 20 up and down: curl 0 is at (42, 4), curl 5 at (-22, 4). They are added to
    // the same path as the middle, which keeps the fleece one region without gaps.
    for (int curl = 0; curl < 10; ++curl) {
        const auto way = polar(1, curl * 36);
        wool.add(circle({10 + 32 * way.x, 4 + 20 * way.y}, 12));
    }
    // The ears are mirrored before they move to the head at x -30. The tuft comes last because it
    // lies over the forehead.
    const auto parts = layered({
        box({-12, 24, 14, 30}, brown, 5) + box({20, 24, 14, 30}, brown, 5),
        fill(wool, grey),
        mirrored(oval({22, -16}, {20, 13}, pink)).moved({-30, 0}),
        oval({-30, -8}, {36, 42}, beige),
        fill(cloudPath({-30, -30}, 34), grey),
    });
    return {"sheep", Setting::Grass, parts, face({-30, -6}, 7)};
}

}

std::vector<Subject> wildlifeSubjects()
{
    return {bird(), starfish(), dolphin(), fox(), seal(), jellyfish(), mouse(), hen(), caterpillar(), giraffe(),
        hedgehog(), koala(), seahorse(), parrot(), monkey(), hippo(), cow(), sheep()};
}

}
