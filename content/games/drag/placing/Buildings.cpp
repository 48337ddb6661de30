/*
 * Draws buildings as models of separate parts, which Builder.cpp turns into games. Each function
 * colours fixed shapes with the given Paints and draws them around the middle of the ground line,
 * with negative y going up. The parts are listed in building order, and a later one covers the
 * edges of those before it, so the order matters for the picture too. A model may also carry
 * scenery, which is there from the start, and life, which the tray's finale adds over the finished
 * parts.
 */
#include "games/drag/placing/Models.h"

#include "games/drag/placing/Fittings.h"
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::placing {

using namespace sketch;

Model cottage(const Paints& paints)
{
    const auto wall = paints.main.lighter(0.35);
    const auto walls = box({-185, -225, 370, 225}, wall, 8) + brickMarks({{-140, -34}, {128, -48}, {20, -196}}, wall)
        + mirrored(window({78, -176, 82, 88}));
    // The chimney is drawn before the roof plate, which hides its foot. Its middle is x = 126 (100
    // + 52 / 2), where the smoke rises 5 above its top, so the two must be moved together.
    const auto roof = box({100, -385, 52, 110}, palette::brown, 8)
        + plate({{-245, -212}, {0, -412}, {245, -212}}, paints.trim, 26) + porthole({0, -292}, 36);
    return {"cottage", Backdrop::BuildingSite, {walls, door({104, 164}, paints.accent), roof}, "knock", {},
        smokeFrom({126, -390})};
}

Model bridge(const Paints& paints)
{
    const auto piers = mirrored(box({150, -150, 96, 150}, stone, 10) + brickMarks({{186, -104}, {210, -48}}, stone));
    const auto deck
        = box({-260, -184, 520, 46}, paints.main, 12) + repeated(disc({-216, -161}, 7, palette::cream), 7, {72, 0});
    // The hangers end where the arch passes: at x = 46 its curve is at about y = -356. The arch is
    // drawn after them and hides their ends, so a change to its curve needs new hanger lengths.
    const auto bow
        = mirrored(stroke("M130 -190 V-300", paints.accent, 12) + stroke("M46 -190 V-356", paints.accent, 12))
        + stroke("M-222 -196 Q0 -530 222 -196", paints.trim, 32);
    const auto masonry = rgb(0xe8d3b4);
    // The bank begins at 246, the outer edge of the pier (150 + 96). Its top at -184 is level with
    // the deck, so that the car can drive straight across.
    const auto bank = box({246, -184, 660, 184}, masonry)
        + repeated(brickMarks({{310, -120}, {370, -76}, {320, -34}}, masonry), 4, {150, 0})
        + box({246, -184, 660, 22}, steel);
    constexpr Color water = rgb(0x6ccbf3);
    const auto course = svgPath("M-250 -138 H250 V-10 C330 30 250 90 400 210 H-400 C-250 110 -340 30 -250 -10z");
    const auto ripple = stroke("M0 0 q14 12 28 0 q14 12 28 0", water.lighter(0.6), 5);
    // The sand line goes first. The water then covers its inner half and leaves a strip 11 wide
    // along the shore.
    const auto river = line(course, rgb(0xf3dfae), 22)
        + fill(course, linearGradient({0, -138}, water.lighter(0.4), {0, 60}, water))
        + repeated(ripple.moved({-110, -84}), 2, {150, 30}) + repeated(ripple.moved({-220, 40}), 3, {180, 0})
        + repeated(ripple.moved({-130, 130}), 2, {200, 0});
    // The car moves from x = -420 to 980 at an even speed, with its wheels 2 below the top edge of
    // the road.
    Clip crossing;
    crossing.add(picture("car", 150, Facing::Right).standingOn({-420, -182}))
        .play(motion::slideBy({1400, 0}, 90, Ease::Linear));
    return {"bridge", Backdrop::Meadow, {piers, deck, bow}, "horn", river + mirrored(bank), crossing.stopAtEnd()};
}

Model lighthouse(const Paints& paints)
{
    const auto rock = shape("M-190 0 Q-180 -66 -110 -72 H110 Q186 -64 196 0z", steel)
        + brickMarks({{-110, -30}, {10, -40}, {120, -26}}, steel);
    // One outline serves both for the white wall and for clipping, so the stripes, drawn too wide,
    // follow the tapering sides. Stripes 42 high at steps of 83 leave white bands of 41.
    const auto wall = roundedPolygon({{-98, -68}, {-64, -276}, {64, -276}, {98, -68}}, 6);
    const auto tower = fill(wall, palette::white)
        + clipped(repeated(box({-100, -276, 200, 42}, paints.main), 3, {0, 83}), wall)
        + door({54, 76}, paints.accent).moved({0, -68});
    const auto lamp = box({-54, -356, 108, 70}, glass, 4) + disc({0, -324}, 25, palette::sun)
        + box({-92, -296, 184, 26}, palette::ink, 12);
    const auto cap = plate({{-92, -350}, {0, -420}, {92, -350}}, paints.trim);
    // The beams start at x = 56, just outside the glass, which ends at 54, and widen from 22 to
    // 150.
    Clip beams;
    beams.add(mirrored(plate({{56, -334}, {420, -400}, {420, -250}, {56, -312}}, palette::sun.withAlpha(0.5))))
        .play(motion::blink(0.1, 24));
    return {"lighthouse", Backdrop::Beach, {rock, tower, lamp, cap}, "bell", {}, beams};
}

Model windmill(const Paints& paints)
{
    const auto wall = paints.main.lighter(0.25);
    const auto tower = plate({{-130, 0}, {-84, -250}, {84, -250}, {130, 0}}, wall, 8)
        + brickMarks({{-84, -40}, {78, -84}, {-30, -150}}, wall);
    const auto cap = shape("M-104 -244 Q-90 -350 0 -350 Q90 -350 104 -244z", paints.trim);
    // The sail is drawn to the right of the origin, which stands for the hub, so that turning it
    // swings it round the hub.
    const auto sail = box({44, 0, 128, 50}, palette::cream, 6)
        + repeated(stroke("M76 4 V46", palette::wood, 4), 3, {32, 0}) + stroke("M0 0 H170", palette::brown, 11);
    Art sails;
    // Four equal sails a quarter turn apart keep the centre of their bounds on the hub. The finale
    // spins the last part about that centre, so the sails must stay last in the list and evenly
    // spaced.
    for (const int angle : {40, 130, 220, 310})
        sails += sail.turned(angle);
    sails += disc({}, 20, paints.accent);
    return {"windmill", Backdrop::Meadow, {tower, door({84, 112}, paints.accent), cap, sails.moved({0, -274})},
        "rooster", {}, visitor("rooster", {240, 0}), Motion(), true};
}

Model castle(const Paints& paints)
{
    const auto pale = paints.main.lighter(0.45);
    const auto keep = box({-80, -300, 160, 300}, pale, 6) + window({-32, -276, 64, 70});
    // The battlements reach 12 below the top of the wall and are drawn first, so the wall covers
    // the joint. Five of them, 40 wide at steps of 60, run from -140 to 140.
    const auto wall = repeated(box({-140, -184, 40, 40}, stone, 6), 5, {60, 0}) + box({-160, -156, 320, 156}, stone, 4)
        + brickMarks({{-108, -100}, {108, -50}}, stone);
    const auto towers = mirrored(box({150, -236, 92, 236}, pale, 6) + pane({174, -196, 44, 64})
        + plate({{130, -230}, {196, -350}, {262, -230}}, paints.trim));
    const auto spire
        = plate({{-108, -294}, {0, -420}, {108, -294}}, paints.main) + plumpStar(22, palette::cream).moved({0, -338});
    return {"castle", Backdrop::Forest, {keep, wall, door({116, 132}, paints.accent), towers, spire}, "trumpet", {},
        visitor("horse", {350, 4}, 170)};
}

Model kennel(const Paints& paints)
{
    const auto wall = paints.main.lighter(0.2);
    // The doorway comes after the board lines, so that it covers them where they cross it.
    const auto walls = plate({{-170, 0}, {-170, -220}, {0, -350}, {170, -220}, {170, 0}}, wall, 8)
        + repeated(stroke("M-166 -180 H166", wall.darker(0.12), 5), 4, {0, 46})
        + shape("M-76 0 V-110 A76 76 0 0 1 76 -110 V0z", palette::ink);
    const auto sign = picture("bone", 96).turned(45).moved({0, -240});
    const auto roof = stroke("M-208 -204 L0 -366 L208 -204", paints.trim, 54);
    return {"kennel", Backdrop::Garden, {walls, sign, roof}, "dog", {}, visitor("dog", {280, 4}, 170)};
}

Model clockTower(const Paints& paints)
{
    const auto wall = paints.main.lighter(0.35);
    const auto base = box({-96, -124, 192, 124}, stone, 8) + brickMarks({{-66, -96}, {66, -40}}, stone)
        + door({76, 100}, paints.accent);
    // The long hand goes up by 32 and the short one right by 22, which makes three o'clock. The
    // block spans -248 to -124 and so stands exactly on the base.
    const auto clock = box({-84, -248, 168, 124}, wall, 6) + disc({0, -186}, 54, paints.trim)
        + disc({0, -186}, 45, palette::white) + stroke("M0 -218 V-186 H22", palette::ink, 7);
    const auto roof = plate({{-104, -246}, {0, -378}, {104, -246}}, paints.trim) + porthole({0, -288}, 22);
    Model model{"clock tower", Backdrop::Snow, {base, clock, roof}, "bell", {}, visitor("dove", {170, -250})};
    // With this set, the tray keeps the parts in order, its outlines bear turn numbers, and the
    // instruction asks for building in order.
    model.isStacked = true;
    return model;
}

Model barn(const Paints& paints)
{
    // The barn is centred on x = -70 and not on 0, which leaves room for the silo from 112 to 248.
    // Gate and roof share that middle and must move with the walls.
    constexpr Color boards = rgb(0xe8534f);
    const auto walls
        = plate({{-230, 0}, {-230, -210}, {-170, -320}, {-70, -376}, {30, -320}, {90, -210}, {90, 0}}, boards, 8)
        + window({-106, -296, 72, 72});
    const auto gate = box({-160, -170, 180, 170}, palette::white, 6) + box({-148, -158, 156, 158}, boards.darker(0.15))
        + stroke("M-146 -156 L6 -6 M6 -156 L-146 -6", palette::white, 11);
    const auto silo = box({112, -270, 136, 270}, stone, 6) + repeated(box({112, -210, 136, 10}, steel), 3, {0, 70})
        + shape("M104 -266 Q110 -350 180 -350 Q250 -350 256 -266z", paints.accent);
    const auto roof = stroke("M-242 -204 L-178 -328 L-70 -390 L38 -328 L96 -214", steel, 32);
    return {"barn", Backdrop::Meadow, {walls, gate, silo, roof}, "cow", {}, visitor("cow", {350, 10}, 170)};
}

Model treehouse(const Paints& paints)
{
    // The tree is scenery and not a part, so it stands there from the start. A model with scenery
    // gets no shadow from Builder.cpp, which is why one is added to the tree below.
    const auto tree = shape("M-70 0 Q-36 -60 -44 -200 H44 Q36 -60 70 0z", palette::brown)
        + mirrored(disc({150, -270}, 96, palette::leaf) + disc({70, -340}, 90, palette::leaf));
    const auto deck
        = box({-170, -180, 340, 30}, palette::wood, 10) + mirrored(stroke("M110 -152 L46 -96", palette::wood, 18));
    const auto hut = box({-112, -310, 224, 132}, paints.main.lighter(0.3), 6) + window({-88, -280, 70, 66})
        + door({64, 104}, paints.accent).moved({54, -178});
    // Each rung goes 3.5 right for 33 down, close to the lean of the rails, which is 16 over 144.
    const auto ladder = stroke("M134 -150 L150 -6 M194 -150 L210 -6", palette::orange, 11)
        + repeated(stroke("M138 -126 H196", palette::orange, 10), 4, {3.5, 33});
    const auto roof = plate({{-156, -300}, {0, -412}, {156, -300}}, paints.trim);
    return {"treehouse", Backdrop::Meadow, {deck, hut, ladder.moved({-30, 0}), roof}, "bird", groundShadow(260) + tree,
        visitor("squirrel", {-150, -180}, 96)};
}

Model ferrisWheel(const Paints& paints)
{
    constexpr Point hub{0, -246};
    const auto platform
        = box({-190, -44, 380, 44}, paints.trim, 14) + repeated(disc({-150, -22}, 8, palette::cream), 7, {50, 0});
    const auto legs = stroke("M-110 -50 L0 -246 L110 -50", steel, 26);
    const auto booth = box({164, -130, 92, 130}, paints.accent, 6) + pane({180, -112, 60, 52})
        + plate({{148, -126}, {210, -196}, {272, -126}}, palette::red);
    // The cabins are gathered apart and added after the spokes, so that no spoke crosses a cabin.
    // The colour index does not wrap, so the rainbow needs at least six entries.
    Art spokes = line(circle(hub, 138), paints.main, 14);
    Art cabins;
    for (std::size_t index = 0; const auto place : ring(6, hub, {138, 138})) {
        spokes += line(segment(hub, place), paints.main, 9);
        cabins += porthole(place, 36, palette::rainbow[index++]);
    }
    // Wheel, cabins and hub are one part and the last one, because lastPartTurns spins just that
    // part. The even ring keeps its bounds centred on the hub.
    return {"ferris wheel", Backdrop::Fair, {platform, legs, booth, spokes + cabins + disc(hub, 24, paints.trim)},
        "cheer", {}, {}, Motion(), true};
}

}
