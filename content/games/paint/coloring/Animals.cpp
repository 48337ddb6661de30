/*
 * Draws animals as Subjects, each with a name, a setting, coloured parts and details in ink, and
 * collects them in animalSubjects. layered stacks the parts from back to front, so the place of a
 * part in the list decides what it hides, and many limbs and ears run on under a later part to
 * leave no gap. mirrored adds the same shape on the other side of x = 0, which suits animals seen
 * from the front. Those seen from the side have their head on the left.
 */
#include "games/paint/coloring/Animals.h"

#include "games/paint/coloring/Features.h"

namespace content {

using namespace crayon;
using namespace sketch;

namespace {

Subject fish()
{
    // The yellow head ends on the outline of the body: at x = -20 the oval is 28 * sqrt(1 - (12 /
    // 40)^2) = 26.7 high on either side. If the oval changes, these points have to follow.
    const auto parts = layered({
        shape("M24 0 L46 -22 Q54 0 46 22 Z", red),
        shape("M-20 -22 Q-4 -52 20 -36 L16 -14 Z", red),
        oval({-8, 0}, {80, 56}, orange),
        shape("M-20 -26.7 Q-6 0 -20 26.7 C-56 20 -58 -20 -20 -26.7 Z", yellow),
        shape("M-4 2 Q8 -14 19 -8 Q23 2 19 12 Q8 16 -4 2 Z", purple),
    });
    return {"fish", Setting::UnderWater, parts, eye({-31, -6}, 3.6) + inkLine("M-42 7 q5 6 11 2")};
}

Subject chick()
{
    // Legs and wings come first and start inside the body, which hides their ends. At x = 11 the
    // body reaches down to about 37, and the leg starts at 34.
    const auto parts = layered({
        mirrored(stroke("M11 34 V46 M5 47 H18", orange, 4)),
        mirrored(shape("M26 -4 Q44 -12 50 -4 Q48 20 26 22 Z", orange)),
        shape("M-6 -36 Q-16 -52 -4 -48 Q0 -58 5 -48 Q16 -52 6 -36 Z", red),
        oval({0, 0}, {68, 78}, yellow),
        oval({0, 23}, {36, 24}, beige),
        shape("M-7 -8 Q0 -14 7 -8 L0 1 Z", orange),
    });
    return {"chick", Setting::Grass, parts, mirrored(eye({13, -15}, 3.4))};
}

Subject whale()
{
    // The spout starts at y = -18, just inside the back, so that the body covers its foot. Both
    // ends of the pink belly lie on the outline of the body and have to move with it.
    const auto parts = layered({
        shape("M-17 -18 Q-18 -30 -34 -30 C-38 -48 -18 -48 -15 -34 C-10 -48 10 -48 4 -30 "
              "Q-12 -30 -13 -18 Z",
            blue),
        shape("M-50 10 C-50 -28 8 -30 20 2 Q30 10 33 -6 Q20 -12 22 -26 Q34 -26 38 -17 "
              "Q44 -26 56 -24 Q56 -10 45 -5 C46 26 20 38 -12 38 Q-50 38 -50 10 Z",
            grey),
        shape("M-49.4 17 Q-14 24 4 20 Q18 22 22 31.5 Q8 38 -12 38 Q-45 38 -49.4 17 Z", pink),
        shape("M-12 12 Q0 4 8 14 Q14 28 6 31 Q-8 28 -12 12 Z", purple),
    });
    return {"whale", Setting::OnWater, parts, eye({-28, 2}, 3.2) + inkLine("M-44 9 q6 5 12 2")};
}

Subject snail()
{
    // The three discs of the shell shrink from 33 to 24 to 13 while each centre shifts by 3 and 5.
    // The shift of about 5.8 is less than the difference of the radii, so each disc stays inside
    // the one before and leaves a full ring to colour.
    const auto parts = layered({
        stroke("M-42 -14 L-47 -29 M-32 -14 L-28 -29", lime, 3.5),
        disc({-47, -30}, 4, pink),
        disc({-28, -30}, 4, pink),
        shape("M-51 -4 C-51 -22 -23 -22 -23 -4 V14 H36 Q50 22 54 35 H-30 Q-51 34 -51 -4 Z", yellow),
        disc({12, -10}, 33, purple),
        disc({15, -5}, 24, pink),
        disc({18, 0}, 13, red),
    });
    return {"snail", Setting::Grass, parts, face({-37, -5}, 5.5)};
}

Subject turtle()
{
    // The spots lie 20 to either side of x = 7, the middle of the shell. The yellow rim comes last
    // and covers both the flat edge of the shell and the tops of the legs.
    const auto parts = layered({
        shape("M38 8 L56 14 L38 20 Z", lime),
        box({-22, 12, 18, 24}, lime, 8),
        box({16, 12, 18, 24}, lime, 8),
        oval({-42, -2}, {32, 28}, lime),
        shape("M-30 10 C-30 -46 44 -46 44 10 Z", green),
        disc({7, -17}, 9, orange),
        disc({-13, -4}, 8, orange),
        disc({27, -4}, 8, orange),
        box({-33, 8, 80, 13}, yellow, 6.5),
    });
    return {"turtle", Setting::UnderWater, parts, eye({-46, -6}) + inkLine("M-53 2 q6 6 12 2")};
}

Subject ladybug()
{
    // The wing cases meet at the top, at y = -18, and part towards the bottom until they are 28
    // from each other, which lets the yellow body show between them. The body also covers the
    // lower part of the head.
    const auto parts = layered({
        mirrored(stroke("M30 -4 L45 -10 M34 12 H48 M28 30 L42 38", grey, 4)),
        oval({0, -26}, {44, 36}, beige),
        oval({0, 14}, {64, 62}, yellow),
        mirrored(shape("M0 -18 C44 -22 50 34 14 45 Q0 20 0 -18 Z", red)),
        mirrored(disc({17, -2}, 7.5, purple) + disc({21, 22}, 7.5, purple)),
    });
    const auto details
        = face({0, -33}, 8) + mirrored(inkLine("M8 -43 q2 -7 9 -8") + disc({17, -51}, 2.4, palette::ink));
    return {"ladybug", Setting::Grass, parts, details};
}

Subject butterfly()
{
    // Each wing is mirrored together with its spots, so the two sides cannot drift apart. The
    // wings start at x = 4, under the body, which reaches to 7.
    const auto parts = layered({
        mirrored(shape("M4 2 C50 -6 52 46 24 42 Q6 38 4 2 Z", pink)
            + shape("M4 4 C4 -50 56 -50 53 -18 Q50 6 4 4 Z", purple) + disc({32, -18}, 10, yellow)
            + disc({25, 22}, 8, orange)),
        box({-7, -16, 14, 52}, orange, 7),
        disc({0, -22}, 12, yellow),
    });
    // The feelers lie over all parts, so they have to start at the edge of the head: at x = 4 the
    // disc of radius 12 ends at about y = -33.
    const auto details = mirrored(eye({4.5, -24}, 2) + inkLine("M4 -33 q1 -9 8 -11") + disc({12, -44}, 2, palette::ink))
        + smile({0, -18}, 8);
    return {"butterfly", Setting::Air, parts, details};
}

Subject duck()
{
    // The head comes after the beak and the body and hides where they join it. The hat in turn has
    // to follow the head, with its bobble on the tip at -2, -62.
    const auto parts = layered({
        shape("M-32 -27 Q-52 -30 -54 -21 Q-50 -10 -30 -12 Z", orange),
        shape("M-22 -4 Q10 6 30 -2 L46 -14 C58 24 34 40 2 40 C-44 40 -44 4 -22 -4 Z", yellow),
        disc({-17, -22}, 21, yellow),
        shape("M-10 14 Q8 6 32 10 Q26 34 4 31 Q-12 28 -10 14 Z", orange),
        shape("M-26 -40 L-2 -62 L2 -30 Q-10 -40 -26 -40 Z", red),
        disc({-2, -62}, 4, green),
    });
    return {"duck", Setting::OnWater, parts, eye({-23, -25}, 3.2)};
}

Subject cat()
{
    // The head comes last, as it covers the feet of the ears and the top of the body. The paws lie
    // in front of the body but are listed before the head.
    const auto parts = layered({
        stroke("M22 40 Q48 40 43 10", orange, 13),
        shape("M-16 -4 Q-36 26 -26 47 H26 Q36 26 16 -4 Z", orange),
        oval({0, 25}, {24, 32}, beige),
        mirrored(oval({15, 44}, {22, 14}, beige) + shape("M6 -38 L28 -55 Q34 -40 29 -22 Z", pink)),
        oval({0, -18}, {64, 48}, orange),
    });
    // The mouth starts at x = 0, so that its mirrored halves join under the nose. The nose is
    // symmetrical already and stays outside mirrored, or it would be drawn twice.
    const auto details = mirrored(eye({13, -21}, 3.4) + inkLine("M0 -12 q2 7 8 2 M22 -13 l14 -3 M22 -9 l14 3"))
        + shape("M-3.5 -16 h7 l-3.5 5 z", palette::ink);
    return {"cat", Setting::Grass, parts, details};
}

Subject frog()
{
    // The head and the two bumps for the eyes go into a single fill, so they make one part without
    // lines between them. The white discs follow, as the bumps would otherwise cover them.
    const auto parts = layered({
        mirrored(oval({33, 26}, {30, 36}, green)),
        oval({0, 18}, {56, 52}, green),
        oval({0, 22}, {30, 32}, yellow),
        mirrored(oval({26, 42}, {30, 14}, orange)),
        fill(ellipse({0, -16}, {78, 42}).add(circle({-20, -35}, 13)).add(circle({20, -35}, 13)), green),
        mirrored(disc({20, -35}, 7.5, white)),
    });
    const auto details = mirrored(eye({19.5, -34.5}, 4)) + inkLine("M-22 -14 q22 18 44 0");
    return {"frog", Setting::Grass, parts, details};
}

Subject owl()
{
    // The branch comes first and the feet near the end, so that the feet grip it from the front.
    // The discs round the eyes leave a gap of 2 in the middle, which the beak bridges.
    const auto parts = layered({
        box({-48, 36, 96, 13}, brown, 6),
        mirrored(oval({31, 8}, {26, 48}, pink)),
        shape("M-30 -50 L-14 -41 Q0 -45 14 -41 L30 -50 Q36 -20 31 10 Q28 39 0 39 Q-28 39 -31 10 "
              "Q-36 -20 -30 -50 Z",
            purple),
        oval({0, 17}, {38, 34}, beige),
        mirrored(disc({14, -21}, 13, yellow) + oval({11, 39}, {12, 8}, orange)),
        shape("M-5 -12 L0 -16 L5 -12 L0 -3 Z", orange),
    });
    return {"owl", Setting::Grass, parts, mirrored(eye({12, -21}, 4.2))};
}

Subject crab()
{
    // The body covers the inner ends of legs, arms and eye stalks. The yellow belly follows its
    // outline: at x = 24 the oval ends at 14 + 23 * sqrt(1 - (24 / 35)^2) = 30.7, and the curve
    // with its control point at 43.5 reaches down to about 37, as the body does.
    const auto parts = layered({
        mirrored(stroke("M28 18 Q42 18 47 28 M24 26 Q36 28 38 39 M26 4 Q38 0 38 -14 M10 -6 V-18", orange, 6)
            + shape("M38 -24 L32 -43 C14 -32 22 -8 38 -8 C56 -8 60 -32 46 -43 Z", red) + disc({10, -20}, 6.5, white)),
        oval({0, 14}, {70, 46}, red),
        shape("M-24 30.7 Q0 10 24 30.7 Q0 43.5 -24 30.7 Z", yellow),
    });
    return {"crab", Setting::UnderWater, parts, mirrored(eye({10, -20}, 3.2)) + smile({0, 4}, 20)};
}

Subject pig()
{
    const auto parts = layered({
        mirrored(box({6, 28, 17, 21}, pink, 6)),
        oval({0, 16}, {66, 48}, blue),
        mirrored(shape("M10 -38 Q26 -56 40 -48 Q44 -32 30 -20 Z", pink)),
        oval({0, -14}, {70, 58}, pink),
        oval({0, -5}, {30, 20}, beige),
    });
    // The smile sits at y = 8, between the lower edge of the snout at 5 and that of the head at
    // 15.
    const auto details = mirrored(eye({16, -22}, 3.4) + oval({6, -5}, {3.4, 6}, palette::ink)) + smile({0, 8}, 10);
    return {"pig", Setting::Grass, parts, details};
}

Subject bee()
{
    // The corners of the stripes are points of the body's oval. At x = 24, which is 18 from its
    // centre, the half height is 26 * sqrt(1 - (18 / 40)^2) = 23.2, so the stripe runs from 11 -
    // 23.2 = -12.2 to 34.2. Moving a stripe means working these out again.
    const auto parts = layered({
        oval({20, -26}, {26, 38}, pink),
        oval({-2, -28}, {26, 42}, pink),
        shape("M42 4 L55 11 L42 18 Z", grey),
        oval({6, 11}, {80, 52}, yellow),
        shape("M-6 -13.8 Q1 -15.3 9 -14.9 Q16 11 9 36.9 Q1 37.3 -6 35.8 Q1 11 -6 -13.8 Z", brown),
        shape("M24 -12.2 C53 -3 53 25 24 34.2 Q33 11 24 -12.2 Z", brown),
        disc({-33, 7}, 21, orange),
    });
    const auto details = face({-34, 4}, 7.5) + inkLine("M-40 -13 q-1 -9 -7 -12 M-29 -14 q0 -9 4 -13")
        + disc({-47, -25}, 2.2, palette::ink) + disc({-25, -27}, 2.2, palette::ink);
    return {"bee", Setting::Air, parts, details};
}

Subject rabbit()
{
    // The tail comes first, so that the body leaves just its outer part in view. The ears run down
    // to -17, well under the head, which begins at -29.
    const auto parts = layered({
        disc({29, 34}, 11, pink),
        mirrored(oval({13, -40}, {22, 46}, grey)),
        oval({0, 26}, {50, 46}, grey),
        oval({0, 29}, {26, 28}, beige),
        mirrored(oval({18, 46}, {26, 15}, pink)),
        oval({0, -7}, {56, 44}, grey),
    });
    // The lines in the ears end at y = -34, above the head, because details are drawn over the
    // parts and a longer line would run across the forehead.
    return {"rabbit", Setting::Grass, parts,
        face({0, -9}, 11) + mirrored(inkLine("M13 -50 v16")) + oval({0, -5.5}, {5, 3.6}, palette::ink)};
}

Subject octopus()
{
    // The arms start under the head, three on a side, and take turns in colour so that neighbours
    // can be told apart. The ends of the cap lie on the outline of the head, which is at about -37
    // for x = 20.
    const auto parts = layered({
        mirrored(stroke("M20 2 Q44 18 47 -4", pink, 13) + stroke("M15 8 Q24 40 42 30", purple, 13)
            + stroke("M6 8 Q6 38 15 44", pink, 13)),
        oval({0, -15}, {62, 58}, purple),
        shape("M-20 -37 Q-18 -58 0 -58 Q18 -58 20 -37 Q0 -42 -20 -37 Z", yellow),
    });
    return {"octopus", Setting::UnderWater, parts, face({0, -12}, 11)};
}

Subject elephant()
{
    // Head and trunk are one path and so one part to colour. It comes last, to cover the inner
    // edge of the ears and hang in front of the body.
    const auto parts = layered({
        mirrored(box({7, 20, 19, 29}, grey, 6)),
        oval({0, 14}, {62, 48}, purple),
        mirrored(oval({35, -20}, {36, 50}, pink)),
        shape("M-8 4 C-38 -4 -32 -46 0 -46 C32 -46 38 -4 8 4 Q6 20 18 17 Q24 24 20 30 Q-10 36 -8 4 Z", grey),
    });
    const auto details = mirrored(eye({12, -22}, 3.2)) + inkLine("M-4 -4 q4 2 8 0 M-4 3 q4 2 8 0");
    return {"elephant", Setting::Grass, parts, details};
}

Subject penguin()
{
    // The scarf is listed after the belly, whose top edge it covers, and at 60 it is slightly
    // wider than the body there, so no blue shows at its ends.
    const auto parts = layered({
        mirrored(shape("M24 -10 Q48 2 47 24 Q32 24 24 14 Z", purple) + oval({16, 45}, {28, 15}, orange)),
        shape("M0 -50 C32 -50 26 -16 32 12 Q36 43 0 43 Q-36 43 -32 12 C-26 -16 -32 -50 0 -50 Z", blue),
        oval({0, 18}, {40, 40}, yellow),
        box({-30, -14, 60, 13}, red, 6),
        shape("M-6 -26 Q0 -30 6 -26 L0 -18 Z", orange),
    });
    return {"penguin", Setting::Snow, parts, mirrored(eye({11, -32}, 3.2))};
}

Subject dinosaur()
{
    // The spikes reach below the line of the back, and the body, drawn over them, trims them to
    // it. Head, back and tail are one path, so they take one colour.
    const auto parts = layered({
        shape("M-16 -2 Q-14 -26 0 -22 Q6 -20 6 -4 Z", orange),
        shape("M4 -4 Q10 -26 22 -20 Q28 -14 24 2 Z", orange),
        shape("M22 2 Q32 -16 41 -8 Q44 -2 37 12 Z", orange),
        box({-20, 24, 16, 23}, yellow, 6),
        box({12, 24, 16, 23}, yellow, 6),
        shape("M-34 -22 C-62 -20 -58 -48 -34 -48 C-14 -48 -18 -20 -14 -4 Q20 -12 36 10 Q46 16 56 8 "
              "Q52 36 6 36 C-34 36 -34 10 -34 -22 Z",
            green),
        disc({-10, 16}, 8, yellow),
        disc({14, 14}, 9, yellow),
    });
    return {"dinosaur", Setting::Grass, parts, eye({-35, -38}) + inkLine("M-49 -30 q6 4 12 1")};
}

Subject lion()
{
    // The mane hides the top of the body, and the ears lie on the mane. The face overlaps each ear
    // by about 4, since their centres are 29 apart and the radii add up to 33.
    const auto parts = layered({
        oval({0, 28}, {48, 42}, yellow),
        mirrored(oval({15, 45}, {24, 15}, beige)),
        fill(star(48, 10, 0.8, 9).moved({0, -14}), orange),
        mirrored(disc({20, -34}, 8, pink)),
        disc({0, -13}, 25, yellow),
        oval({0, -2}, {26, 18}, beige),
    });
    const auto details
        = mirrored(eye({10, -18}, 3) + inkLine("M0 -5 q1 7 7 3")) + shape("M-4 -9 h8 l-4 5 z", palette::ink);
    return {"lion", Setting::Grass, parts, details};
}

Subject teddyBear()
{
    // The bow comes last and covers the place where the head, ending at y = 5, meets the body. Its
    // halves touch at x = 0 under the yellow knot.
    const auto parts = layered({
        mirrored(stroke("M20 10 L36 20", brown, 16) + disc({24, -40}, 12, pink)),
        oval({0, 22}, {50, 48}, brown),
        oval({0, 26}, {26, 26}, beige),
        mirrored(disc({24, 39}, 12, beige)),
        oval({0, -20}, {60, 50}, brown),
        oval({0, -10}, {28, 21}, beige),
        mirrored(shape("M0 7 L17 -1 Q21 7 17 16 Z", red)),
        disc({0, 7}, 4, yellow),
    });
    const auto details = mirrored(eye({13, -26}, 3)) + oval({0, -15}, {7, 5}, palette::ink) + smile({0, -9}, 10);
    return {"teddy-bear", Setting::Table, parts, details};
}

Subject puppy()
{
    // The collar is listed before the head, which covers its upper part, and the tag hangs over
    // its lower edge. The ears come after the head, unlike the cat's, because they fall over its
    // sides.
    const auto parts = layered({
        stroke("M22 36 Q42 32 42 12", brown, 13),
        shape("M-16 -4 Q-34 24 -26 46 H26 Q34 24 16 -4 Z", beige),
        mirrored(oval({15, 43}, {24, 15}, brown)),
        box({-22, 0, 44, 19}, red, 8),
        disc({0, 23}, 7.5, yellow),
        oval({0, -20}, {58, 52}, beige),
        mirrored(shape("M16 -43 C40 -52 50 -20 42 -6 C28 2 22 -18 16 -43 Z", brown)),
        shape("M-4 -7 h8 v4 a4 4 0 0 1 -8 0 z", pink),
    });
    const auto details
        = mirrored(eye({11, -24}, 3.2) + inkLine("M0 -13 q1 9 9 4")) + oval({0, -15}, {9, 6}, palette::ink);
    return {"puppy", Setting::Grass, parts, details};
}

}

std::vector<Subject> animalSubjects()
{
    // The functions above cannot be reached from outside, so a new animal has to be entered here.
    // Each call draws them all afresh, in this order.
    return {fish(), chick(), whale(), snail(), turtle(), ladybug(), butterfly(), duck(), cat(), frog(), owl(), crab(),
        pig(), bee(), rabbit(), octopus(), elephant(), penguin(), dinosaur(), lion(), teddyBear(), puppy()};
}

}
