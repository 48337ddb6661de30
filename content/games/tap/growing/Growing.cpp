/*
 * Draws the looks of flowers, fruit trees, snowmen, sandcastles and balloons as layered shapes and
 * plays them as a tapping game. A level takes one plot; growthOf gives each thing in the row its
 * list of looks, which makeGame scales and hands to watered for plants or to stepwise for the
 * rest. Behind each thing lies a pale silhouette of its last look. Onlookers must join the things
 * before progressGame is called, since it takes the list by value.
 */
#include "games/tap/growing/Steps.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// Flowers and fruit trees grow as they are watered; snowmen, sandcastles and balloons grow at each tap.

namespace content {

namespace {

using namespace sketch;

// The looks of one thing, from first to last. Each stands on the origin and is at most 280 wide and 460 high.
using Looks = std::vector<Art>;

constexpr Color stalk = rgb(0x23964f);
constexpr Color earth = rgb(0x7d5236);

// Drawn around the origin, scaled there and moved last, so that the face ends up at the given
// centre whatever its size.
Art smile(Point centre, double size)
{
    return (mirrored(disc({16, -8}, 6, palette::ink) + disc({28, 8}, 7, palette::coral.withAlpha(0.45)))
        + stroke("M-12 8 q12 14 24 0", palette::ink, 5))
        .scaled(size)
        .moved(centre);
}

Art shoot(double height, int leafPairs)
{
    auto plant = line(segment({}, {0, -height}), stalk, 13);
    // The first pair joins the stem 44 above its foot and each further one 66 higher, so two pairs
    // sit at -44 and -110 and need a stem taller than 110.
    for (int pair = 0; pair < leafPairs; ++pair)
        plant += mirrored(shape("M0 0 Q14 -56 76 -50 Q66 6 0 0 z", rgb(0x2fb05c))).moved({0, -44 - pair * 66});
    return plant;
}

// Colour, glaze, petal shape and petal count cycle separately, so the same flower comes back only
// after 30 variants.
Looks flower(int variant)
{
    constexpr std::array colors{palette::coral, palette::violet, palette::orange, palette::pink, palette::sky};
    constexpr Point soil{0, -112};
    constexpr Point head{0, -350};
    const auto color = colors[variant % colors.size()];
    const auto glaze = palette::rainbow[(variant + 4) % 6];
    const auto pot = fill(roundedPolygon({{-72, -90}, {72, -90}, {54, 0}, {-54, 0}}, 14), glaze)
        + box({-84, -118, 168, 38}, glaze.lighter(0.3), 12) + fill(heart(38).moved({0, -42}), palette::cream);
    // Layers from back to front: the plant, the earth over its foot, then the pot over the near
    // part of the earth. The plant must already stand in its place, as nothing is moved here.
    const auto potted = [&](const Art& plant) { return plant + oval(soil, {136, 40}, earth) + pot; };

    // Gives 6, 8 or 10 petals. Elliptic petals narrow to match, by whole-number division: 73, 55
    // or 44 wide.
    const int petalCount = 6 + variant % 3 * 2;
    Art petals;
    for (int petal = 0; petal < petalCount; ++petal) {
        // Each petal points up from the origin before it is turned, so the ring is centred there
        // and can be moved to the head as one.
        const auto outline = variant % 2 ? heart(76).moved({0, -68}) : ellipse({0, -62}, {440 / petalCount, 84});
        petals += outlined(outline.turned(360.0 * petal / petalCount), color, color.lighter(0.45), 4);
    }
    const auto bud
        = oval({0, -300}, {62, 82}, color) + shape("M-34 -296 L0 -280 L34 -296 Q30 -252 0 -252 T-34 -296 z", stalk);
    // Each stem has to reach what it carries: 160 up from the soil at -112 is -272, inside the
    // bud, and 220 up is -332, inside the disc around -350.
    return {potted(oval({0, -138}, {34, 44}, rgb(0xf0cf94)) + stroke("M0 -158 q2 -14 14 -16", stalk, 7)),
        potted(shoot(50, 1).moved(soil)), potted(shoot(160, 1).moved(soil) + bud),
        potted(shoot(220, 2).moved(soil) + (petals + disc({}, 46, palette::sun)).moved(head) + smile(head, 1))};
}

Looks fruitTree(const std::string& fruit)
{
    constexpr Point middle{0, -290};
    Path leaves = circle(middle, 100);
    // Eight lobes of radius 54, set 84 from the middle, reach out 138 at most, so the crown stays
    // within the 280 allowed.
    for (const auto place : ring(8, middle, {84, 84}))
        leaves.add(circle(place, 54));
    // The darker crown lies 10 lower and beneath the lighter one, so it shows only as shade along
    // the lower edges.
    const auto tree = shape("M-30 0 Q-16 -90 -20 -220 H20 Q16 -90 30 0 z", palette::brown)
        + fill(leaves.moved({0, 10}), stalk.darker(0.1)) + fill(leaves, rgb(0x2fa85a));
    const auto heap = shape("M-84 8 Q-60 -40 0 -40 T84 8 Q0 24 -84 8 z", earth);
    // Puts one crop in the middle and five around it. Blossom and fruit use the same places, so
    // each fruit appears where a blossom was. The heap comes last to cover the trunk's foot.
    const auto bearing = [&](const Art& crop) {
        auto all = tree + crop.moved(middle);
        for (const auto place : ring(5, middle, {88, 88}))
            all += crop.moved(place);
        return all + heap;
    };
    // The shoot starts at -24, behind a heap that rises to -40, so it seems to come out of the
    // earth.
    return {shoot(50, 1).moved({0, -24}) + heap, tree.scaled(0.55) + heap, tree + heap, bearing(picture("blossom", 52)),
        bearing(withRim(picture(fruit, 64), 3))};
}

// Each part joins those before it.
Looks builtFrom(std::initializer_list<Art> parts)
{
    // Parts a, b and c give a, a+b and a+b+c, later parts above earlier ones. There must be at
    // least one part, since callers read the last look.
    Looks looks;
    for (const auto& part : parts)
        looks.push_back(looks.empty() ? part : looks.back() + part);
    return looks;
}

Looks snowman(int variant)
{
    // As 5 and 6 share no factor, all six colours come up before one repeats: variants 0, 1 and 2
    // take entries 0, 5 and 4. Neighbours in a row have consecutive variants and so differ in
    // colour.
    const auto color = palette::rainbow[variant * 5 % 6];
    const auto ball = [](double y, double radius) {
        return outlined(circle({0, y}, radius), palette::white, rgb(0xa9c8ea), 6);
    };
    const auto arms = mirrored(stroke("M66 -224 L126 -262 M108 -250 l26 4 M108 -250 l2 -26", palette::brown, 9));
    const auto face = smile({0, -330}, 1.15) + shape("M-4 -334 L44 -322 L-4 -318 z", palette::orange);
    const auto scarf = box({-58, -290, 116, 28}, color, 14) + box({18, -280, 28, 74}, color.darker(0.1), 10);
    const auto hat = disc({0, -442}, 16, palette::cream) + shape("M-50 -372 Q-46 -434 0 -434 T50 -372 z", color)
        + box({-58, -384, 116, 24}, color.lighter(0.4), 12);
    // Each ball overlaps the one below, so no gap shows: the second reaches down to -140 while the
    // first rises to -188. The buttons fall at -232, -202 and -172, all on the middle ball.
    return builtFrom({ball(-92, 96), ball(-214, 74), ball(-326, 58),
        face + arms + repeated(disc({0, -232}, 8, palette::ink), 3, {0, 30}), scarf, hat});
}

Looks sandcastle(int variant)
{
    constexpr Color sand = rgb(0xe8ae58);
    const auto color = palette::rainbow[variant * 5 % 6];
    const auto tower = [&](const Rect& wall, int teeth, Color shade) {
        // Teeth and gaps share one width, and the row starts and ends with a tooth: 5 teeth on a
        // wall of 220 make 9 parts of about 24.4. An odd number of teeth puts one at the centre,
        // where the flagpole stands.
        const double tooth = wall.width / (2 * teeth - 1);
        return box(wall, shade, 6) + repeated(box({wall.x, wall.y - 20, tooth, 30}, shade, 4), teeth, {2 * tooth, 0});
    };
    const auto window = [&](Point place) { return box(Rect::around(place, {24, 40}), sand.darker(0.35), 12); };
    // The pole starts at -310, the top of the teeth on the wall that begins at -290. If that tower
    // changes height, its window, the pole and the flag must move with it.
    return builtFrom({shape("M-130 6 Q-70 -110 0 -110 T130 6 z", sand) + picture("shell", 50).moved({0, -50}),
        tower({-110, -140, 220, 146}, 5, sand) + shape("M-30 6 V-50 a30 30 0 0 1 60 0 V6 z", sand.darker(0.35)),
        mirrored(tower({72, -200, 64, 206}, 3, sand.darker(0.08)) + window({104, -150})),
        tower({-48, -290, 96, 160}, 3, sand.lighter(0.15)) + window({0, -230}),
        mirrored(picture("starfish", 50).moved({104, -50})),
        stroke("M0 -310 V-410", palette::brown, 8) + shape("M4 -412 L84 -384 L4 -354 z", color)});
}

Looks faceBalloon(int variant)
{
    constexpr std::array faces{"panda", "cat-face", "frog", "pig-face", "lion", "koala", "monkey-face"};
    // Where the hose ends and the knot sits. The hose climbs from -70 by 42 and then 38, which
    // gives -150, so the two must change together.
    constexpr double neck = -150;
    const auto color = palette::rainbow[variant * 5 % 6];
    const auto pump = stroke("M0 -70 q-22 -24 0 -42 t0 -38", palette::ink.lighter(0.4), 6)
        + box({-54, -76, 108, 76}, color.lighter(0.25), 16) + plumpStar(24, palette::cream).moved({0, -38});
    // The knot is at the origin, so scaling keeps it on the hose while the balloon swells upwards.
    const auto skin = shape("M-16 10 L0 -14 L16 10 z", color.darker(0.1))
        + shape("M0 0 C-60 -14 -130 -90 -130 -166 A130 130 0 0 1 130 -166 C130 -90 60 -14 0 0 z", color)
        + fill(ellipse({26, 60}).turned(35).moved({-80, -230}), palette::white.withAlpha(0.5))
        + withRim(picture(faces[variant % faces.size()], 140), 6).moved({0, -156});
    Looks looks;
    // The largest size has to be last, since the last look's bounds become the touch box. At 1.0
    // the top is at -150 - 296 = -446, just within the 460 allowed.
    for (double size : {0.38, 0.52, 0.67, 0.82, 1.0})
        looks.push_back(pump + skin.scaled(size).moved({0, neck}));
    return looks;
}

// The twinkles are set at the centre of the look's bounds because a look stands on the origin and
// is not centred on it.
Clip rejoicing(const Art& look)
{
    Clip clip;
    clip.add(looping(look, motion::squash(0.04, 16).wait(14)));
    clip.add(twinkling(look.bounds().size())).at(look.bounds().centre());
    return clip;
}

// Makes one step for each look after the first, so a flower of four looks takes three taps and a
// tree of five takes four. The looks come already scaled; the scale here is for the can, its place
// and the fall of the drops.
Clip watered(const Looks& looks, double scale)
{
    const auto can = withRim(withMainColor(picture("watering-can", 160 * scale, Facing::Left), palette::sky), 5);
    Steps steps(looks.back().bounds());
    steps.become(looks.front(), 1);
    for (size_t index = 1; index < looks.size(); ++index) {
        const auto span = steps.step(pouringFrames);

        steps.addDuring(span, pouring(can, can.bounds().at(0, 0.3), withRim(picture("raindrop", 26), 2), 120 * scale))
            .at(30 * scale, -250 * scale);
        const bool isLast = index + 1 == looks.size();
        // The look changes 7 frames before the step ends, while drops still fall: the first step
        // runs from 1 to 23 and changes it at 16. Only the last look rejoices, as it is the one
        // that stays.
        steps.become(isLast ? Symbol(rejoicing(looks[index])) : looks[index], span.end - 7);
    }
    return steps.clip();
}

enum class Subject { Flowers, Trees, Snowmen, Sandcastles, Balloons };

// The count runs from 1 to 4, the range of the scales in makeGame. Trees need a fruit name for
// each place in the row.
struct Plot {
    Subject subject;
    Backdrop backdrop;
    int count;
    // For trees.
    Names fruit;
    // Who looks on: a child dressed for a role and a pet, or before a row of more than two things, two pets.
    std::array<const char*, 2> onlookers;
};

std::vector<Plot> plots()
{
    using enum Subject;
    using enum Backdrop;
    return {
        {Flowers, Garden, 1, {}, {"gardener", "rabbit"}},
        {Balloons, Party, 2, {}, {"clown", "bear"}},
        {Trees, Meadow, 1, {"apple"}, {"farmer", "sheep"}},
        {Snowmen, Snow, 1, {}, {"farmer", "polar-bear"}},
        {Flowers, Forest, 3, {}, {"fox", "bear"}},
        {Sandcastles, Beach, 2, {}, {"pirate", "dog"}},
        {Trees, Farm, 2, {"pear", "cherries"}, {"gardener", "pig"}},
        {Balloons, Fair, 4, {}, {"monkey", "elephant"}},
        {Snowmen, Snow, 3, {}, {"puppy", "fox"}},
        {Flowers, Meadow, 4, {}, {"mouse", "cow"}},
        {Sandcastles, Beach, 3, {}, {"hippo", "koala"}},
        {Trees, Garden, 3, {"orange", "lemon", "peach"}, {"cat", "panda"}},
    };
}

struct Growth {
    std::string name;
    Looks looks;
    const char* instruction;
    const char* sound;
};

// The index is the place in the row and picks the fruit; the variant shapes the other subjects and
// numbers their names, as in "flower7". A missing fruit name throws.
Growth growthOf(const Plot& plot, int index, int variant)
{
    const auto number = std::to_string(variant);
    switch (plot.subject) {
    case Subject::Flowers:
        return {"flower" + number, flower(variant), "tap_to_water", "splash"};
    case Subject::Trees:
        return {plot.fruit.at(index), fruitTree(plot.fruit.at(index)), "tap_to_water", "splash"};
    case Subject::Snowmen:
        return {"snowman" + number, snowman(variant), "build_by_taps", "plop"};
    case Subject::Sandcastles:
        return {"sandcastle" + number, sandcastle(variant), "build_by_taps", "plop"};
    case Subject::Balloons:
        return {"balloon" + number, faceBalloon(variant), "blow_up_balloons", "puff"};
    }
    // No listed subject gets here, as each case returns. A new one needs its own case, because
    // makeGame reads the last look.
    return {};
}

Game makeGame(Level& level)
{
    // Indexed by count, so entry 0 is a filler, and a count above 4 throws.
    constexpr std::array scaleByCount{0.0, 1.15, 1.0, 0.88, 0.82};
    const auto plot = level.cycle(plots());
    const double scale = scaleByCount.at(plot.count);
    const bool isPlant = plot.subject == Subject::Flowers || plot.subject == Subject::Trees;

    // A pale shape shows what each thing is to become.
    const auto promise
        = plot.backdrop == Backdrop::Snow ? palette::sky.withAlpha(0.16) : palette::white.withAlpha(0.42);

    Scene scene;
    std::vector<Placed> things;
    Game game{.backdrop = plot.backdrop};
    // In a row of more than two, each stands high enough that the box of its grown look, which takes its taps from the
    // first, keeps clear of Next at 4:3; a row of three is a little smaller, so that the tall ones keep clear of Back.
    const bool reachesLow = plot.subject == Subject::Balloons || plot.subject == Subject::Sandcastles;
    const double rowLine = plot.count <= 2 ? 262 : reachesLow ? 196 : 190;
    // Four things stand 930 / 4 = 232 apart, in whole numbers. At a scale of 0.82 a thing is at
    // most about 230 wide, so neighbours do not overlap.
    for (const auto place : row(plot.count, {0, rowLine}, std::min(plot.count == 2 ? 290 : 296, 930 / plot.count))) {
        const int index = static_cast<int>(things.size());
        auto growth = growthOf(plot, index, level.index + index);
        // Scaling comes before any measuring, so that looks, silhouette and touch box agree.
        for (auto& look : growth.looks)
            look = look.scaled(scale);
        const auto& grown = growth.looks.back();
        scene.add(groundShadow(190 * scale) + silhouette(grown, promise)).at(place);
        things.push_back({isPlant ? watered(growth.looks, scale) : stepwise(growth.looks, rejoicing(grown)), place});
        game.instruction = growth.instruction;
        game.sounds = {.right = stockSound(growth.sound), .final = stockSound("magic")};
        game.cast.push_back(growth.name);
        // The tile shows the first two things at most, the second shifted by its own width.
        if (index < 2)
            game.tile += grown.moved({index * grown.width(), 0});
    }
    const auto [left, right] = plot.onlookers;
    if (plot.count <= 2) {
        const double x = plot.count == 1 ? 320 : 384;
        // With one thing, front and back are the same, so both onlookers join it. They are smaller
        // beside two: the child goes from 0.75 to 0.64, the pet from 0.59 to 0.48.
        things.front().addOnlooker(
            Onlooker::ofChild(level.index, left, 0.86 - 0.11 * plot.count).at({-x, 250}).onNarrowestStage());
        things.back().addOnlooker(Onlooker::ofPet(right, 0.7 - 0.11 * plot.count).at({x, 225}).onNarrowestStage());
    } else {
        addFrontRow(things, Onlooker::ofPet(left, frontRowScale), Onlooker::ofPet(right, frontRowScale));
    }
    return progressGame(scene, things, game);
}

}

Recipe growing()
{
    return {"growing", makeGame};
}

}
