/*
 * Draws the everyday things of the colouring book, one function for each, in coordinates centred
 * near the origin with y growing downwards. Parts are listed from back to front, so a later part
 * covers the ends of earlier ones, and the joints below rely on that overlap. The crayon-coloured
 * parts are split into regions by the games, while faces and ink lines go into the details and
 * stay as drawn. thingSubjects gathers the results for subject, which looks them up by name.
 */
#include "games/paint/coloring/Things.h"

#include "games/paint/coloring/Features.h"

namespace content {

using namespace crayon;
using namespace sketch;

namespace {

Art petals(Point centre)
{
    // Six petals stand 60 degrees apart, red at even and pink at odd steps. Their centres are 24
    // from the middle and so 24 from each other, which makes discs of radius 13 overlap by 2 and
    // leaves no gap in the ring.
    Art all;
    for (int petal = 0; petal < 6; ++petal)
        all += disc(centre + polar(24, 60 * petal), 13, petal % 2 ? pink : red);
    return all;
}

Subject apple()
{
    // Stalk and leaf come before the fruit, whose outline dips to y -24 and covers the foot of the
    // stalk. The pink shine is a part of its own, to be coloured like the rest.
    const auto parts = layered({
        stroke("M0 -24 Q0 -38 -7 -46", brown, 6),
        shape("M1 -32 Q6 -56 36 -49 Q30 -24 1 -32 Z", green),
        shape("M0 -24 C30 -40 52 -16 43 16 C36 42 16 50 0 43 C-16 50 -36 42 -43 16 "
              "C-52 -16 -30 -40 0 -24 Z",
            red),
        oval({-26, -8}, {14, 20}, pink),
    });
    return {"apple", Setting::Table, parts, face({4, 10}, 12)};
}

Subject iceCream()
{
    // The lower scoops reach y 10 and cover the cone's straight top at y 2. The waffle lines in
    // the details start at y 14, clear of the scoops.
    const auto parts = layered({
        shape("M-24 2 H24 L3 54 Q0 58 -3 54 Z", beige),
        disc({0, -32}, 20, yellow),
        disc({-17, -10}, 20, pink),
        disc({17, -10}, 20, lime),
        disc({0, -54}, 8, red),
    });
    const auto details = inkLine("M-14 16 L8 38 M2 14 L13 25 M14 16 L-8 38 M-2 14 L-13 25") + face({17, -12}, 6);
    return {"ice-cream", Setting::Table, parts, details};
}

Subject sailboat()
{
    // The mast ends at y 23 and the hull starts at y 20, so the hull hides its foot. The flag goes
    // behind the mast for the same reason.
    const auto parts = layered({
        shape("M2 -54 L28 -46 L2 -37 Z", green),
        box({-2, -55, 5, 78}, brown, 2),
        shape("M-6 -40 V14 H-44 Q-32 -18 -6 -40 Z", yellow),
        shape("M7 -34 Q36 -18 42 14 H7 Z", orange),
        shape("M-50 20 H50 Q44 44 28 44 H-28 Q-44 44 -50 20 Z", red),
    });
    // Two portholes, at x -28 and x 28.
    return {"sailboat", Setting::OnWater, parts, repeated(disc({-28, 31}, 2.4, palette::ink), 2, {56, 0})};
}

Subject house()
{
    // The chimney goes down to y -16, well below the slope of the roof, which is drawn later and
    // cuts it off at an angle. The roof's lower edge at y -8 likewise covers the top of the wall
    // at y -10.
    const auto parts = layered({
        box({18, -46, 14, 30}, orange, 1),
        box({-38, -10, 76, 56}, yellow),
        shape("M-50 -8 L0 -48 L50 -8 Z", red),
        disc({0, -23}, 8, blue),
        shape("M-28 46 V16 a11 11 0 0 1 22 0 V46 Z", purple),
        box({5, 4, 24, 24}, blue, 3),
    });
    return {"house", Setting::Grass, parts, disc({-11, 29}, 1.5, palette::ink)};
}

Subject car()
{
    // The two panes stop at x -3 and x 3, so 6 units of the cabin show between them as a post. The
    // wheels come last, over the body.
    const auto parts = layered({
        shape("M-34 -4 Q-28 -36 -4 -36 H6 Q24 -36 34 -4 Z", orange),
        shape("M-25 -6 Q-21 -28 -3 -28 V-6 Z", blue),
        shape("M3 -6 V-28 Q17 -28 24 -6 Z", blue),
        box({-52, -6, 104, 32}, red, 13),
        oval({46, 5}, {9, 11}, yellow),
        wheel({-28, 25}, 14, yellow),
        wheel({28, 25}, 14, yellow),
    });
    return {"car", Setting::Grass, parts, inkLine("M-8 2 h7")};
}

Subject flower()
{
    // The petals reach inwards to 11 units from their centre, and the yellow disc of radius 16
    // covers those inner ends. Both must keep the same centre.
    const auto parts = layered({
        stroke("M0 0 V52", green, 7),
        mirrored(shape("M2 46 Q6 22 36 25 Q32 50 2 46 Z", green)),
        petals({0, -18}),
        disc({0, -18}, 16, yellow),
    });
    return {"flower", Setting::Grass, parts, face({0, -20}, 6)};
}

Subject toadstool()
{
    // The cap hangs down to y 8 in the middle and so hides the flat top of the stem at y 0.
    const auto parts = layered({
        shape("M-16 0 H16 Q26 36 20 44 Q0 50 -20 44 Q-26 36 -16 0 Z", beige),
        shape("M-50 -2 C-46 -58 46 -58 50 -2 Q48 8 0 8 Q-48 8 -50 -2 Z", red),
        disc({-27, -13}, 9, yellow),
        disc({0, -28}, 10, yellow),
        disc({26, -11}, 10, yellow),
    });
    return {"toadstool", Setting::Grass, parts, face({0, 24}, 8)};
}

Subject rocket()
{
    // Flame and fins are tucked under the hull, which ends at y 32 while the flame starts at y 28.
    // The red nose retraces the tip of the hull and ends at x 18.7, just inside its edge.
    const auto parts = layered({
        shape("M-12 28 Q-16 46 0 58 Q16 46 12 28 Z", orange),
        mirrored(shape("M16 -2 Q40 10 38 42 L14 28 Z", red)),
        shape("M0 -56 C28 -34 26 6 16 32 H-16 C-26 6 -28 -34 0 -56 Z", grey),
        shape("M0 -56 Q14 -45 18.7 -27 Q0 -22 -18.7 -27 Q-14 -45 0 -56 Z", red),
        disc({0, -6}, 11, blue),
    });
    return {"rocket", Setting::Space, parts, inkLine("M-18 21 q18 4 36 0")};
}

Subject cupcake()
{
    // Each tier overlaps the one below: pink covers the case from y 6 to 12, purple covers pink
    // from y -12 to -8. A corner radius of half the height, 12 of 24 and 10.5 of 21, makes the
    // ends fully round.
    const auto parts = layered({
        shape("M-36 6 H36 L27 48 H-27 Z", blue),
        shape("M-13 6 H13 L10 48 H-10 Z", yellow),
        box({-43, -12, 86, 24}, pink, 12),
        box({-32, -29, 64, 21}, purple, 10.5),
        disc({0, -37}, 11, red),
    });
    return {"cupcake", Setting::Table, parts, inkLine("M0 -48 q1 -6 7 -8") + face({0, -3}, 9)};
}

Subject tree()
{
    // The crown is four circles in one path and therefore one layer, which is coloured with one
    // tap. The three red discs are layers of their own.
    const auto parts = layered({
        shape("M-9 0 H9 Q8 36 18 50 H-18 Q-8 36 -9 0 Z", brown),
        fill(circle({0, -28}, 25).add(circle({-27, -10}, 23)).add(circle({27, -10}, 23)).add(circle({0, -2}, 22)),
            green),
        disc({-29, -8}, 8, red),
        disc({2, -34}, 8, red),
        disc({28, -6}, 8, red),
    });
    return {"tree", Setting::Grass, parts, face({0, -4}, 8)};
}

Subject umbrella()
{
    // The yellow and purple panels repeat the canopy's inner scallops point for point, so their
    // lower edges match and red is left only on the outer sides. A change to one curve has to be
    // made in both.
    const auto parts = layered({
        stroke("M0 0 V38 a9 9 0 0 1 -18 0", brown, 6),
        disc({0, -43}, 4, brown),
        shape("M-52 6 C-50 -56 50 -56 52 6 Q40 -4 28 6 Q14 -4 0 6 Q-14 -4 -28 6 Q-40 -4 -52 6 Z", red),
        shape("M0 -40.5 Q-28 -28 -28 6 Q-14 -4 0 6 Z", yellow),
        shape("M0 -40.5 Q28 -28 28 6 Q14 -4 0 6 Z", purple),
    });
    // Without a fourth value the details stay empty.
    return {"umbrella", Setting::Air, parts};
}

Subject train()
{
    // The wheels differ in size but stand on one level: 31 + 12 and 25 + 18 both give y 43. The
    // roof overlaps the cab by 2 units.
    const auto parts = layered({
        fill(cloudPath({-22, -46}, 30), grey),
        shape("M-38 -32 H-16 L-20 -6 H-34 Z", yellow),
        box({-48, -10, 60, 36}, red, 12),
        box({6, -32, 42, 58}, blue, 2),
        box({0, -43, 54, 13}, red, 5),
        box({16, -23, 22, 20}, yellow, 4),
        wheel({-34, 31}, 12, yellow),
        wheel({-7, 31}, 12, yellow),
        wheel({28, 25}, 18, orange),
    });
    return {"train", Setting::Grass, parts, eye({-37, 1}) + inkLine("M-44 8 q5 5 10 1")};
}

Subject rainbow()
{
    // Half discs of radius 54, 41, 28 and 15 lie on one another, largest first, so each shows as a
    // band 13 units wide, just above the least width a child can colour. In another order the
    // larger ones would hide the smaller.
    const auto parts = layered({
        fill(wedge({0, 22}, 54, 180, 360), red),
        fill(wedge({0, 22}, 41, 180, 360), yellow),
        fill(wedge({0, 22}, 28, 180, 360), green),
        fill(wedge({0, 22}, 15, 180, 360), purple),
        mirrored(fill(cloudPath({36, 26}, 44), pink)),
    });
    // The face is scaled at the origin and moved afterwards; the other way round, the move would
    // shrink as well and miss the cloud.
    return {"rainbow", Setting::Air, parts, mirrored(face({}, 8).scaled(0.7).moved({36, 28}))};
}

Subject cake()
{
    // The icing's lower edge is four scallops of 21.5 units, together 86, which leads from x 43
    // back to x -43 exactly. Another count or width would leave the side slanting.
    const auto parts = layered({
        box({-52, 36, 104, 12}, blue, 6),
        box({-42, 6, 84, 31}, brown, 4),
        shape("M-43 10 Q-43 2 -36 2 H36 Q43 2 43 10 V16 q-10.75 12 -21.5 0 q-10.75 12 -21.5 0 "
              "q-10.75 12 -21.5 0 q-10.75 12 -21.5 0 Z",
            pink),
        box({-6.5, -42, 13, 22}, red, 2),
        box({-28, -22, 56, 25}, yellow, 6),
        shape("M0 -62 C12 -50 9 -43 0 -43 C-9 -43 -12 -50 0 -62 Z", orange),
    });
    return {"cake", Setting::Table, parts, face({0, -12}, 9)};
}

Subject airplane()
{
    // The far wing and the tail come before the body, which hides their roots; the near wing comes
    // after it and lies on top. The three windows stand at x -20, -6 and 8.
    const auto parts = layered({
        shape("M-4 -8 L-14 -34 Q-2 -40 4 -32 L20 -8 Z", yellow),
        shape("M-48 -2 L-55 -30 Q-44 -34 -38 -27 L-24 -8 Z", yellow),
        shape("M-50 -8 Q-10 -14 24 -14 C60 -14 62 18 26 18 H-10 Q-42 16 -50 -8 Z", red),
        shape("M-6 7 H20 L2 38 Q-6 44 -18 38 Z", yellow),
        shape("M26 -13.9 Q44 -13 49.5 -3 Q38 3 28 0 Q22 -4 26 -13.9 Z", blue),
        repeated(disc({-20, -2}, 4, blue), 3, {14, 0}),
    });
    return {"airplane", Setting::Air, parts, inkLine("M36 8 q5 4 10 0")};
}

Subject snowman()
{
    // The head reaches down to y 7 and the body up to y -1, and the scarf from y -1 to 13 covers
    // that seam. Its hanging end is drawn first so that the band lies over it.
    const auto parts = layered({
        mirrored(stroke("M20 12 L44 -2 M36 3 L46 7", brown, 4)),
        disc({0, 27}, 28, white),
        disc({0, -13}, 20, white),
        box({6, 4, 14, 28}, red, 4),
        box({-22, -1, 44, 14}, red, 7),
        box({-15, -55, 30, 22}, purple, 3),
        box({-26, -39, 52, 13}, green, 6),
        shape("M-1 -16 L15 -12 L-1 -9 Z", orange),
    });
    const auto details
        = mirrored(eye({8, -19}, 2.3)) + smile({0, -7}, 10) + repeated(disc({-4, 22}, 2.2, palette::ink), 3, {0, 10});
    return {"snowman", Setting::Snow, parts, details};
}

Subject hotAirBalloon()
{
    // Three outlines share the same top and bottom points and get narrower, so the wider ones show
    // as stripes on both sides. The ropes are visible only from y 22 to 33, between balloon and
    // basket.
    const auto parts = layered({
        mirrored(stroke("M12 18 L10 36", beige, 3)),
        shape("M-14 22 C-70 -14 -36 -54 0 -54 C36 -54 70 -14 14 22 Z", red),
        shape("M-9 22 C-42 -14 -26 -54 0 -54 C26 -54 42 -14 9 22 Z", yellow),
        shape("M-3 22 C-14 -14 -12 -54 0 -54 C12 -54 14 -14 3 22 Z", purple),
        box({-14, 33, 28, 19}, brown, 4),
    });
    return {"hot-air-balloon", Setting::Air, parts};
}

Subject truck()
{
    // The load ends at y -14 behind the bed, which starts at y -18, so it seems to lie inside. The
    // purple chassis then covers the lower edges of bed and cab.
    const auto parts = layered({
        shape("M-46 -14 Q-40 -42 -20 -40 Q2 -42 8 -14 Z", beige),
        box({-52, -18, 64, 32}, orange, 3),
        shape("M16 -28 H36 Q42 -28 45 -20 L53 0 V16 H16 Z", red),
        shape("M23 -21 H36 L44 -3 H23 Z", blue),
        box({-54, 12, 110, 13}, purple, 4),
        wheel({-30, 28}, 14, yellow),
        wheel({32, 28}, 14, yellow),
    });
    return {"truck", Setting::Grass, parts};
}

Subject castle()
{
    // The battlements step 9, 9, 20, 9 and 9 units, together 56, from x -28 to x 28, where the
    // wall goes down again. Each side tower starts at x 26 and so covers 2 units of the wall's
    // edge.
    const auto parts = layered({
        box({-14, -26, 28, 40}, pink),
        shape("M-19 -25 L0 -54 L19 -25 Z", purple),
        shape("M-28 48 V-2 h9 v6 h9 v-6 h20 v6 h9 v-6 h9 V48 Z", yellow),
        mirrored(box({26, -10, 22, 58}, pink) + shape("M21 -9 L37 -38 L53 -9 Z", purple)),
        shape("M-12 48 V28 a12 12 0 0 1 24 0 V48 Z", brown),
    });
    return {"castle", Setting::Grass, parts, mirrored(box({34.5, -2, 5, 9}, palette::ink, 2.5))};
}

Subject submarine()
{
    // The hull is centred on x 4, as is the middle one of the portholes at x -20, 4 and 28. The
    // tower hides the foot of the periscope, and the hull that of the tower.
    const auto parts = layered({
        stroke("M2 -24 V-42 H14", grey, 6),
        shape("M-40 6 L-56 -14 Q-62 6 -56 26 Z", red),
        box({-16, -30, 34, 22}, red, 6),
        oval({4, 8}, {98, 52}, yellow),
        repeated(disc({-20, 8}, 9, purple), 3, {24, 0}),
    });
    return {"submarine", Setting::UnderWater, parts};
}

Subject circusTent()
{
    // Walls and roof are each a red shape with a narrower yellow one on top, which leaves red at
    // both sides. The roof comes after the walls to cover their upper edge.
    const auto parts = layered({
        shape("M0 -58 L24 -50 L0 -41 Z", blue),
        shape("M-42 -2 H42 L48 46 H-48 Z", red),
        shape("M-25 -2 H25 L29 46 H-29 Z", yellow),
        shape("M0 8 Q4 32 16 46 H-16 Q-4 32 0 8 Z", purple),
        shape("M0 -42 Q22 -18 50 -8 Q48 8 22 2 H-22 Q-48 8 -50 -8 Q-22 -18 0 -42 Z", red),
        shape("M0 -42 Q8 -18 18 0 Q0 10 -18 0 Q-8 -18 0 -42 Z", yellow),
    });
    return {"circus-tent", Setting::Grass, parts};
}

Subject clown()
{
    // Hair and bow go behind the head and the yellow knot. The two circles of a tuft share one
    // path, so each tuft is one region. The red nose is a part and can be coloured, unlike the
    // eyes.
    const auto parts = layered({
        mirrored(fill(circle({33, -12}, 13).add(circle({36, 4}, 12)), orange)),
        mirrored(shape("M0 42 L26 31 Q32 44 26 56 Z", blue)),
        disc({0, 4}, 31, beige),
        disc({0, 42}, 7.5, yellow),
        shape("M-22 -19 L0 -54 L22 -19 Q0 -13 -22 -19 Z", purple),
        disc({0, -54}, 7.5, yellow),
        disc({0, 7}, 7.5, red),
    });
    const auto details = mirrored(eye({13, -3}, 3.2)) + inkLine("M-16 17 q16 17 32 0");
    return {"clown", Setting::Air, parts, details};
}

}

std::vector<Subject> thingSubjects()
{
    // Each call draws the whole list anew; subject calls it once and keeps the result.
    return {apple(), iceCream(), sailboat(), house(), car(), flower(), toadstool(), rocket(), cupcake(), tree(),
        umbrella(), train(), rainbow(), cake(), airplane(), snowman(), hotAirBalloon(), truck(), castle(), submarine(),
        circusTent(), clown()};
}

}
