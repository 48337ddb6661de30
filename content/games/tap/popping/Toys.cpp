/*
 * Builds the pop-it boards from united, softened outlines and finds where their bubbles go. toys()
 * makes the whole set afresh at each call, in three layers, with the small drawing helpers above
 * it. A board that is to be scaled must be scaled before bubbleRows sees it, since the pitch is in
 * the board's own units. bubbleRows works out the room inside the outline, has rowsFrom lay rows
 * in it from one starting height after another, and picks one of the fullest layouts.
 */
#include "games/tap/popping/Toys.h"

#include "kit/ArtOperations.h"
#include "kit/Sketch.h"

#include <algorithm>

namespace content::popping {

namespace {

using namespace sketch;
using namespace palette;

using Rows = std::vector<std::vector<Point>>;

// Softening comes after uniting, so it works on the seams between the parts as well as on their
// own corners.
Path joined(std::initializer_list<Path> parts, double rounding = 12)
{
    Path whole;
    for (const auto& part : parts)
        whole = unite(whole, part);
    return soften(whole, rounding);
}

Art eye(Point at)
{
    return disc(at, 27, white) + disc(at, 17, ink) + disc(at - Point{6, 6}, 6, white);
}

Art face(Point at)
{
    return (mirrored(eye({70, 0})) + stroke("M-22 6 q22 26 44 0", ink, 9)).moved(at);
}

Art wheel(Point at)
{
    return disc(at, 58, ink) + disc(at, 28, cream);
}

// The ray must be drawn away from the origin, since its copies are turned about it. The first
// stays as drawn, and 12 of them stand 30 degrees apart.
Art around(const Art& ray, int count)
{
    Art rays;
    for (int index = 0; index < count; ++index)
        rays += ray.turned(360.0 * index / count);
    return rays;
}

// A petal's middle lies 185 out and its radius is 112, so the flower reaches 297 from the origin,
// just within the 300 that a board may take.
Path flowerOutline()
{
    auto outline = circle(200);
    for (int angle = 0; angle < 360; angle += 60)
        outline = unite(outline, circle(polar(185, angle), 112));
    return soften(outline, 10);
}

// Lays places on level lines a pitch apart, so only places in the same row can come too close. The
// pitch must be above zero or the loop never ends.
Rows rowsFrom(const Path& room, double firstY, double pitch)
{
    Rows rows;
    for (double y = firstY; y < room.bounds().bottom(); y += pitch) {
        std::vector<Point> row;
        // A thin strip cut through the room falls into separate stretches where eyes or a notch
        // interrupt it, and each stretch is filled on its own.
        for (const auto& stretch : islands(intersect(room, rect({-1000, y - 1, 2000, 2})))) {
            const auto span = stretch.bounds();
            // A stretch 250 wide at a pitch of 100 has 2 gaps, so 3 places at -100, 0 and 100 from
            // its centre. One narrower than the pitch still gets a single place.
            const int gaps = static_cast<int>(span.width / pitch);
            for (int index = 0; index <= gaps; ++index) {
                const Point place{span.centre().x + (index - gaps / 2.0) * pitch, y};
                // Places from neighbouring stretches may crowd each other, and then the one laid
                // first stays. The spare unit lets in places exactly a pitch apart in spite of
                // rounding.
                if (std::ranges::all_of(row, [&](Point other) { return distance(place, other) > pitch - 1; }))
                    row.push_back(place);
            }
        }
        std::ranges::sort(row, {}, &Point::x);
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

}

Toy Toy::scaled(double factor) const
{
    return {name, outline.scaled(factor), behind.scaled(factor), above.scaled(factor)};
}

// The fields go by position: name, outline, behind, above. A board with nothing behind but
// something above, such as the car, needs the empty braces between.
std::vector<Toy> toys()
{
    return {
        {"square", roundedRect({540, 540}, 80)},
        {"heart",
            joined({svgPath("M0 -170 C70 -320 300 -280 300 -70 C300 90 120 200 0 280 C-120 200 -300 90 -300 -70 "
                            "C-300 -280 -70 -320 0 -170 z")},
                24)},
        {"apple", joined({ellipse({-85, 50}, {400, 490}), ellipse({85, 50}, {400, 490})}, 30),
            stroke("M0 -170 q-4 -70 -30 -108", brown, 26) + shape("M6 -222 q30 -90 140 -68 q-30 92 -140 68 z", leaf)},
        {"sun", circle(245), around(fill(roundedPolygon({{-44, -232}, {0, -306}, {44, -232}}, 12), sun), 12)},
        {"fish", joined({ellipse({-55, 0}, {490, 440}), polygon({{120, 0}, {305, -190}, {305, 190}})}, 22),
            shape("M-150 -190 q70 -130 190 -80 l0 100 z M-110 200 q50 100 140 64 l-10 -90 z", orange),
            eye({-225, -50}) + stroke("M-288 30 q24 22 48 4", ink, 9)},
        {"car", joined({roundedRect({-300, -40, 600, 240}, 70), roundedRect({-190, -235, 370, 300}, 110)}, 24), {},
            mirrored(wheel({170, 225})) + oval({288, 30}, {26, 56}, cream)},
        {"bear", ellipse({0, 30}, {590, 520}), mirrored(disc({195, -205}, 88, wood) + disc({200, -212}, 48, cream)),
            face({0, 30}) + oval({0, 18}, {34, 22}, ink)},
        {"flower", flowerOutline()},
        {"house", joined({rect({-235, -60, 470, 350}), polygon({{0, -310}, {325, -20}, {-325, -20}})}, 20),
            box({120, -270, 76, 150}, brown, 12)},
        {"ice-cream", joined({circle({0, -105}, 190), roundedRect({-255, -110, 510, 215}, 105)}, 16),
            fill(roundedPolygon({{-190, 60}, {190, 60}, {0, 320}}, 26), wood)
                + stroke("M-110 130 L40 245 M-20 120 L85 195 M110 130 L-40 245 M20 120 L-85 195", wood.darker(), 7)},
        {"butterfly",
            joined({circle({-150, -90}, 152), circle({150, -90}, 152), circle({-130, 155}, 135),
                circle({130, 155}, 135), ellipse({0, 30}, {300, 300})}),
            mirrored(stroke("M6 -160 q8 -90 54 -116", ink, 9) + disc({62, -278}, 15, ink)),
            box({-18, -150, 36, 370}, ink, 18) + disc({0, -160}, 34, ink) + mirrored(disc({13, -166}, 7, white))},
        {"cat", ellipse({0, 45}, {590, 500}),
            mirrored(fill(roundedPolygon({{70, -170}, {250, -300}, {265, -50}}, 30), orange)
                + fill(roundedPolygon({{140, -170}, {226, -244}, {236, -110}}, 14), pink)),
            face({0, 45}) + mirrored(stroke("M235 30 l60 -16 M235 60 l60 14", ink, 7))},
        {"star", star(345, 5, 0.64, 50).fitted({600, 600})},
        {"turtle", joined({svgPath("M-270 190 C-290 -340 230 -340 210 190 z")}, 40),
            layered({box({-210, 150, 100, 110}, leaf, 40), box({50, 150, 100, 110}, leaf, 40),
                stroke("M170 130 q60 0 66 -80", leaf, 76), disc({240, 30}, 60, leaf), disc({256, 16}, 10, ink),
                stroke("M250 52 q18 10 32 -6", ink, 6)})},
        {"strawberry",
            joined({svgPath("M0 -215 C170 -260 290 -190 280 -50 C270 110 110 300 0 300 C-110 300 -270 110 -280 -50 "
                            "C-290 -190 -170 -260 0 -215 z")}),
            stroke("M0 -230 l10 -58", leaf.darker(), 22),
            fill(star(150, 6, 0.45, 10).scaled(1.2, 0.36).moved({0, -232}), leaf)},
        {"toadstool", joined({svgPath("M-305 110 C-320 -400 320 -400 305 110 z")}, 44),
            box({-115, 40, 230, 260}, cream, 70) + face({}).scaled(0.75).moved({0, 196})},
        {"rocket", joined({svgPath("M0 -310 C190 -190 220 20 165 210 h-330 C-220 20 -190 -190 0 -310 z")}, 24),
            mirrored(fill(roundedPolygon({{150, 0}, {290, 150}, {290, 280}, {140, 190}}, 20), coral))
                + shape("M-90 200 q20 70 90 100 q70 -30 90 -100 z", orange)
                + shape("M-48 200 q10 44 48 64 q38 -20 48 -64 z", sun)},
        {"frog", ellipse({0, 50}, {600, 470}),
            mirrored(disc({140, -185}, 92, leaf) + eye({}).scaled(1.9).moved({142, -212})),
            stroke("M-90 86 q90 50 180 0", ink, 10)},
    };
}

Rows bubbleRows(const Toy& toy, double pitch)
{
    // At a pitch of 100, middles keep 54 from the rim and 42 from whatever is in `above`. What
    // lies in `behind` takes no room away.
    const auto room = subtract(grow(toy.outline, -pitch * 0.54), grow(coverage(toy.above), pitch * 0.42));
    const auto countOf = [](const Rows& rows) {
        size_t count = 0;
        for (const auto& row : rows)
            count += row.size();
        return count;
    };

    // Of the starts that fit the most, the middle one leaves even margins.
    std::vector<Rows> best;
    // Starts a whole pitch further down would only repeat these rows without the top one. The
    // pitch must be above 1, or no start is tried and `best` stays empty.
    for (double shift = 1; shift < pitch; shift += 3) {
        auto rows = rowsFrom(room, room.bounds().top() + shift, pitch);
        // A fuller layout throws out the earlier ties. With counts of 20, 22, 22, 21 and 22,
        // `best` ends up with the three of 22, and the third start is returned.
        if (!best.empty() && countOf(rows) > countOf(best.front()))
            best.clear();
        if (best.empty() || countOf(rows) == countOf(best.front()))
            best.push_back(std::move(rows));
    }
    return best[best.size() / 2];
}

}
