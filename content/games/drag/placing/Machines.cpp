/*
 * Builds cartoon machines out of flat shapes and returns them as Model values, ready for a scene.
 * Coordinates are centred near x = 0 with the ground at y = 0, and negative y points up. Shapes
 * joined with + are painted in order, so what must cover something else comes later. Colours that
 * may vary are taken from the Paints argument, the rest are fixed palette or material colours. The
 * functions keep no state between calls, and those whose machine leaves the scene share drivingOff
 * or flyingOff for that.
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

namespace {

Motion drivingOff()
{
    // Ease::In makes the slide start slowly, like something heavy pulling away. The 1250 units
    // have to clear the widest art: the car's left edge at -255 ends up at 995.
    return motion::bounce(16, 8).repeated(4).wait(14).then(motion::slideBy({1250, 0}, 56, Ease::In));
}

Motion flyingOff()
{
    // The negative y in the slide makes the machine climb: it rises 520 units while covering 1200
    // to the right.
    return motion::bounce(16, 12).repeated(3).wait(10).then(motion::slideBy({1200, -520}, 56, Ease::In));
}

Art jetty()
{
    // Four posts start at x = -860, -686, -512 and -338, and the deck runs from -900 to -294, so
    // it overhangs both end posts. The deck is added last because it has to hide the post tops:
    // posts begin at y = 20 and the deck reaches down to 34. It stops 44 units short of the
    // steamer's hull, whose left corner is at -250.
    return repeated(box({-860, 20, 24, 56}, palette::brown, 6), 4, {174, 0})
        + box({-900, -10, 606, 44}, palette::wood, 8);
}

}

Model car(const Paints& paints)
{
    // The last box is the bumper strip. It spans -255 to 255, ten units past the body on both
    // sides, and is painted after the body so that it stays visible across it.
    const auto body = box({-245, -180, 490, 128}, paints.main, 50) + box({196, -152, 46, 34}, palette::cream, 16)
        + box({-20, -150, 44, 12}, paints.main.darker(0.25), 6) + box({-255, -84, 510, 30}, stone, 15);
    const auto cabin = plate({{-185, -176}, {-135, -320}, {75, -320}, {150, -176}}, paints.trim, 30)
        + plate({{-148, -192}, {-112, -298}, {-36, -298}, {-36, -192}}, glass)
        + plate({{-16, -192}, {-16, -298}, {58, -298}, {110, -192}}, glass);
    // One wheel is drawn at x = 138 and mirrored adds its twin at -138, so moving an axle takes a
    // single edit.
    return {
        "car", Backdrop::Town, {body, cabin, mirrored(wheel(138, 62, paints.accent))}, "horn", {}, {}, drivingOff()};
}

Model steamer(const Paints& paints)
{
    const auto hull = plate({{-250, -135}, {262, -135}, {180, 0}, {-205, 0}}, paints.main, 24)
        + repeated(porthole({-130, -76}, 25), 4, {84, 0});
    const auto cabin = box({-160, -250, 290, 118}, palette::cream, 8) + repeated(pane({-136, -224, 70, 62}), 3, {86, 0})
        + box({-178, -270, 326, 28}, paints.trim, 14);
    const auto funnel = plate({{-88, -268}, {-96, -380}, {-4, -380}, {4, -268}}, paints.accent, 8)
        + box({-100, -386, 100, 32}, palette::ink, 10);
    // The pennant is drawn pointing left, then reflected across x = 0 and shifted by 412, twice
    // the mast's x of 206. That amounts to a reflection about the mast: the edge at 200 goes to
    // -200 and then 212, and the tip at 120 goes to 292. If the mast moves, the shift must change
    // by twice as much.
    const auto flag = stroke("M206 -138 V-290", palette::brown, 10)
        + plate({{200, -296}, {200, -216}, {120, -262}}, palette::red, 8).flipped().moved({412, 0});
    // The smoke point sits over the middle of the funnel's cap, which spans -100 to 0, and 6 units
    // above its top at -386. It has to follow any change to the funnel.
    return {"steamer", Backdrop::Pond, {hull, cabin, funnel, flag}, "train_whistle", jetty(), smokeFrom({-50, -392}),
        drivingOff()};
}

Model rocket(const Paints& paints)
{
    // Only the right fin is given as a path. The tapered piece below the body is already
    // symmetric, so it stays outside mirrored.
    const auto fins = mirrored(shape("M60 -190 Q176 -130 168 0 Q120 -56 60 -60z", paints.trim))
        + plate({{-44, -56}, {44, -56}, {60, -12}, {-60, -12}}, steel, 8);
    const auto body = shape("M-74 -300 H74 Q112 -170 68 -50 H-68 Q-112 -170 -74 -300z", palette::cream)
        + shape("M-84 -104 H84 Q78 -76 68 -50 H-68 Q-78 -76 -84 -104z", paints.accent);
    const auto nose = shape("M-76 -296 Q-54 -376 0 -420 Q54 -376 76 -296z", paints.main);
    const auto fire = shape("M-44 -14 Q-50 50 0 104 Q50 50 44 -14z", palette::orange)
        + shape("M-22 -14 Q-26 26 0 58 Q26 26 22 -14z", palette::sun);
    Clip flame;
    // The second frame is a smaller flame with the same root. Moving it down by 14 puts its top
    // edge from y = -14 onto the origin, so scaling leaves that edge in place, and the last move
    // puts it back. The tip goes from 104 to 118, shrinks to 88.5 and ends at 74.5, so the flame
    // flickers in length without coming loose from the rocket.
    flame.add(flipbook({fire, fire.moved({0, 14}).scaled(0.9, 0.75).moved({0, -14})}, 2));
    return {"rocket", Backdrop::Desert, {fins, body, porthole({0, -205}, 56, paints.trim), nose}, "whoosh", {}, flame,
        motion::shake(6, 12).repeated(3).then(motion::slideBy({0, -820}, 60, Ease::In))};
}

Model tipper(const Paints& paints)
{
    const auto chassis = box({-245, -112, 500, 50}, steel, 16) + box({226, -100, 34, 44}, stone, 10);
    const auto cab = plate({{90, -108}, {90, -300}, {196, -300}, {250, -200}, {250, -108}}, paints.main, 22)
        + plate({{114, -204}, {114, -278}, {184, -278}, {222, -204}}, glass, 10)
        + box({220, -160, 30, 26}, palette::cream, 10);
    // The grains climb to the right in steps of 50 and -8, giving centres at (-150, -296), (-100,
    // -304) and (-50, -312), which keeps them inside the heap.
    const auto sand = shape("M-232 -262 Q-170 -366 -96 -360 Q-10 -362 50 -262z", palette::wood)
        + repeated(disc({-150, -296}, 8, palette::brown), 3, {50, -8});
    const auto bed = plate({{-260, -268}, {76, -268}, {76, -110}, {-220, -110}}, paints.trim)
        + repeated(stroke("M-178 -236 V-142", paints.trim.darker(0.16), 14), 4, {68, 0});
    // The heap's flat foot at -262 lies below the bed's top edge at -268. The overlap of 6 units
    // leaves no gap between load and bed.
    return {"tipper", Backdrop::BuildingSite, {chassis, mirrored(wheel(150, 56, paints.accent)), cab, bed, sand},
        "engine", {}, {}, drivingOff()};
}

Model locomotive(const Paints& paints)
{
    const auto boiler = box({-70, -226, 290, 140}, paints.main, 44)
        + repeated(box({10, -226, 16, 140}, palette::cream), 2, {90, 0}) + box({-240, -100, 470, 36}, steel, 10)
        + plate({{190, -100}, {226, -100}, {268, -16}, {190, -16}}, steel, 8);
    const auto cab = box({-226, -310, 176, 214}, paints.trim, 8) + pane({-192, -280, 108, 90});
    const auto roof = shape("M-254 -304 Q-250 -362 -138 -362 Q-26 -362 -22 -304z", paints.accent);
    const auto chimney = plate({{116, -222}, {100, -320}, {190, -320}, {174, -222}}, palette::ink, 6)
        + box({88, -340, 114, 30}, palette::sun, 12);
    // Radii differ, so the wheels are placed one by one instead of being repeated or mirrored.
    const auto wheels = wheel(-140, 72, palette::red) + wheel(16, 46, palette::red) + wheel(126, 46, palette::red);
    // Seventeen sleepers at a step of 71 reach from -264 to 912, and the rail over them from -280
    // to 900. The track extends far to the right because the engine drives off that way, and it is
    // passed apart from the engine's own parts.
    const auto rails
        = repeated(box({-264, 8, 40, 16}, palette::brown, 4), 17, {71, 0}) + box({-280, -2, 1180, 12}, steel, 6);
    return {"locomotive", Backdrop::Farm, {boiler, cab, wheels, roof, chimney}, "train_whistle", rails,
        smokeFrom({145, -346}), drivingOff()};
}

Model digger(const Paints& paints)
{
    // A corner radius of 46 is half the height of 92, which turns the ends into half circles. The
    // rollers sit at -202, -124, -46 and 32, leaving 19 units to the track's edge at either end.
    const auto tracks = box({-250, -92, 330, 92}, palette::ink, 46)
        + repeated(disc({-202, -46}, 29, stone) + disc({-202, -46}, 10, steel), 4, {78, 0});
    const auto body = box({-244, -184, 300, 94}, paints.main, 20)
        + repeated(stroke("M-212 -158 V-118", paints.main.darker(0.25), 9), 3, {22, 0});
    const auto cab = plate({{-160, -180}, {-160, -326}, {-36, -326}, {8, -180}}, paints.trim, 20)
        + plate({{-138, -200}, {-138, -304}, {-54, -304}, {-22, -200}}, glass, 10);
    // The dark discs mark the pivot and the elbow, so their centres repeat the first two points of
    // the arm's path and must change with them.
    const auto arm = stroke("M40 -160 L130 -350 L222 -210", paints.accent, 42) + disc({130, -350}, 11, palette::ink)
        + disc({40, -160}, 11, palette::ink);
    const auto bucket
        = shape("M204 -214 Q290 -190 256 -100 Q226 -50 136 -80 L122 -104 L150 -104 L146 -128 L172 -128z", steel)
        + disc({220, -194}, 10, palette::cream);
    return {"digger", Backdrop::BuildingSite, {tracks, body, cab, arm, bucket}, "engine", {}, {}, drivingOff()};
}

Model robot(const Paints& paints)
{
    const auto legs = mirrored(box({24, -104, 40, 80}, steel) + box({12, -40, 92, 40}, paints.trim, 18));
    const auto body = box({-100, -246, 200, 150}, paints.main, 26) + box({-26, -262, 52, 20}, steel);
    const auto arms = mirrored(
        stroke("M112 -208 H150 L186 -250", steel, 28) + line(arc({204, -280}, 28, -10, 260), paints.trim, 20));
    // The order matters here: the ears start at x = 76 and the head box reaches 84, so painting
    // the box after them tucks their inner edges away. The eyes come after the box, and the pupils
    // sit 2 units below the centres of the whites.
    const auto head = stroke("M0 -366 V-398", steel, 9) + disc({0, -404}, 15, palette::red)
        + mirrored(box({76, -336, 24, 48}, paints.trim, 9)) + box({-84, -372, 168, 114}, stone, 26)
        + mirrored(disc({36, -326}, 22, palette::white) + disc({36, -324}, 11, palette::ink))
        + stroke("M-28 -288 Q0 -268 28 -288", palette::ink, 7);
    const auto chest = box({-58, -218, 116, 94}, palette::cream, 16) + fill(heart(68), palette::red).moved({0, -170});
    return {"robot", Backdrop::Lab, {legs, body, arms, chest, head}, "giggle", {}, {}, motion::cheer().repeated(4)};
}

Model sailboat(const Paints& paints)
{
    const auto boat = plate({{-230, -104}, {240, -104}, {160, 0}, {-170, 0}}, paints.main, 24)
        + repeated(porthole({-84, -54}, 22), 3, {84, 0});
    // This outline is used both to fill the sail and to cut its stripes, so the two cannot drift
    // apart.
    const auto canvas = roundedPolygon({{-14, -400}, {-14, -126}, {-214, -126}}, 14);
    // The stripes are plain boxes wider than the sail, from x = -220 to 0, and clipping trims them
    // to its slanted edge. The step is vertical, with stripes starting at y = -330, -250 and -170.
    const auto mainsail = stroke("M0 -108 V-410", palette::brown, 14) + fill(canvas, palette::white)
        + clipped(repeated(box({-220, -330, 220, 40}, paints.trim), 3, {0, 80}), canvas);
    const auto jib
        = plate({{16, -370}, {200, -126}, {16, -126}}, paints.accent) + plumpStar(30, palette::white).moved({76, -190});
    return {"sailboat", Backdrop::Pond, {boat, mainsail, jib}, "splash", jetty(), visitor("duck", {330, 10})};
}

Model bus(const Paints& paints)
{
    // Three windows at a step of 96 end at x = 46, and the fourth stands alone at 172, because the
    // doors fill 66 to 160 between them.
    const auto body = box({-255, -290, 510, 240}, paints.main, 40) + box({-255, -146, 510, 22}, palette::white)
        + repeated(pane({-230, -262, 84, 96}), 3, {96, 0}) + pane({172, -262, 70, 96})
        + box({226, -112, 30, 28}, palette::cream, 10);
    const auto doors
        = box({66, -264, 94, 200}, paints.trim, 10) + repeated(box({76, -250, 32, 120}, glass, 8), 2, {42, 0});
    // Both cases reach down to -288, two units below the roof line at -290, so they rest on the
    // bus without a visible gap.
    const auto luggage = box({-170, -372, 150, 84}, paints.accent, 14)
        + repeated(box({-142, -372, 14, 84}, palette::cream), 2, {80, 0}) + box({-6, -346, 110, 58}, paints.trim, 14)
        + box({42, -346, 14, 58}, palette::cream);
    return {
        "bus", Backdrop::Town, {body, doors, wheel(-150, 54, stone) + wheel(190, 54, stone), luggage}, "horn", {}, {}};
}

Model tractor(const Paints& paints)
{
    const auto bonnet = box({-120, -204, 350, 124}, paints.main, 30)
        + repeated(stroke("M130 -176 V-134", paints.main.darker(0.25), 9), 3, {24, 0})
        + box({210, -180, 26, 34}, palette::cream, 10);
    const auto cab = box({-190, -360, 200, 220}, paints.trim, 16) + box({-168, -334, 156, 120}, glass, 10)
        + box({-214, -384, 248, 32}, paints.accent, 14);
    const auto pipe = stroke("M100 -210 V-310 L126 -334", steel, 20) + box({82, -290, 36, 60}, stone, 10);
    return {"tractor", Backdrop::Farm,
        {bonnet, cab, wheel(-130, 110, palette::sun) + wheel(160, 62, palette::sun), pipe}, "engine", {},
        smokeFrom({134, -350})};
}

// The engine stays red whatever the paints are: paints.trim on the hose reel is the only colour
// taken from them.
Model fireEngine(const Paints& paints)
{
    const auto body = box({-250, -236, 350, 176}, palette::red, 16) + box({-250, -126, 350, 20}, palette::white);
    const auto cab
        = plate({{100, -60}, {100, -286}, {204, -286}, {256, -180}, {256, -60}}, palette::red.darker(0.08), 22)
        + plate({{122, -186}, {122, -264}, {192, -264}, {228, -186}}, glass, 10)
        + box({100, -126, 156, 20}, palette::white) + box({132, -320, 52, 36}, palette::sky, 14);
    const auto reel = disc({-50, -176}, 50, palette::white) + line(circle({-50, -176}, 34), paints.trim, 13)
        + disc({-50, -176}, 16, steel);
    // The ladder is built flat at the origin, turned, and only then moved, so the turn is about
    // its own foot and the move puts that foot exactly at (-230, -244). Rungs run from x = 25 to
    // 305, inside rails 330 long.
    const auto ladder
        = (stroke("M0 0 H330 M0 -48 H330", stone, 14) + repeated(stroke("M25 0 V-48", stone, 11), 6, {56, 0}))
              .turned(-14)
              .moved({-230, -244});
    Clip flash;
    // The flash is centred on the blue lamp, whose box starts at 132 and is 52 wide: 132 + 26 =
    // 158.
    flash.add(sparkle(54, palette::sky.lighter(0.4))).at(158, -316).play(motion::blink(0, 10));
    return {
        "fire engine", Backdrop::Town, {body, cab, mirrored(wheel(160, 56, stone)), reel, ladder}, "siren", {}, flash};
}

Model crane(const Paints& paints)
{
    const auto foot = plate({{-230, 0}, {-200, -64}, {-40, -64}, {-10, 0}}, steel, 10);
    // A single path draws the frame first and then zigzags back up through it as bracing, turning
    // at the frame's two sides, x = -160 and -80.
    const auto mast = stroke("M-160 -70 V-264 H-80 V-70 H-160 L-80 -134 L-160 -200 L-80 -264", paints.main, 15);
    const auto cab = box({-184, -346, 132, 80}, paints.trim, 14) + pane({-124, -334, 62, 54});
    const auto jib = stroke(
        "M-240 -354 H240 L190 -404 H-190z M-190 -404 L-126 -354 L-62 -404 L0 -354 L62 -404 L126 -354 L190 -404",
        paints.main, 14);
    // The rope drops at x = 160 and splits to 116 and 204, equally far to both sides. The crate
    // spans 96 to 224, so it hangs centred under the rope.
    const auto load = stroke("M160 -346 V-240 L116 -190 M160 -240 L204 -190", palette::ink, 7)
        + box({96, -192, 128, 96}, paints.accent, 10) + brickMarks({{134, -164}, {184, -128}}, paints.accent);
    return {"crane", Backdrop::Desert, {foot, mast, cab, jib, load}, "engine", {}, {}};
}

Model helicopter(const Paints& paints)
{
    // With a stroke 16 wide, a centre line at y = -8 puts the lower edge of the skids right on the
    // ground.
    const auto skids = stroke("M-50 -8 H180 Q214 -8 220 -36 M10 -8 L26 -76 M140 -8 L124 -76", steel, 16);
    const auto shell = ellipse({80, -180}, {310, 224});
    // Clipping the windscreen to the shell makes its outer edge follow the curve of the cabin.
    const auto cabin
        = fill(shell, paints.main) + clipped(box({110, -270, 140, 110}, glass, 24), shell) + porthole({30, -196}, 42);
    const auto tail = plate({{-64, -222}, {-230, -216}, {-230, -186}, {-60, -140}}, paints.trim, 8)
        + disc({-216, -206}, 44, paints.accent)
        + stroke("M-240 -230 L-192 -182 M-192 -230 L-240 -182", palette::white, 9);
    // The blades are 180 wide and centred at -10 and 170, so they meet at x = 80, where the hub
    // disc covers the joint.
    const auto rotor = box({64, -344, 32, 58}, steel, 6) + oval({-10, -346}, {180, 30}, paints.accent)
        + oval({170, -346}, {180, 30}, paints.accent) + disc({80, -346}, 21, palette::ink);
    return {"helicopter", Backdrop::Snow, {skids, cabin, tail, rotor}, "helicopter", {}, {}, flyingOff()};
}

Model airplane(const Paints& paints)
{
    const auto body
        = shape("M-240 -232 H120 Q226 -226 226 -160 Q226 -92 120 -88 H-40 Q-180 -110 -240 -232z", paints.main)
        + repeated(porthole({-70, -192}, 22), 3, {62, 0}) + shape("M116 -216 Q184 -210 200 -174 H116z", glass);
    const auto fin = plate({{-240, -230}, {-256, -356}, {-192, -356}, {-116, -230}}, paints.trim, 18)
        + plumpStar(24, palette::white).moved({-200, -280});
    const auto gear = stroke("M130 -84 V-40", steel, 16) + wheel(130, 36, paints.accent)
        + stroke("M-40 -84 V-40", steel, 16) + wheel(-40, 36, paints.accent);
    const auto wing = plate({{-30, -152}, {96, -152}, {-20, -66}, {-110, -66}}, paints.trim, 22);
    // The same construction as the helicopter's rotor, turned upright: the blades meet at y = -160
    // behind the hub.
    const auto propeller = oval({240, -212}, {30, 104}, paints.accent) + oval({240, -108}, {30, 104}, paints.accent)
        + disc({238, -160}, 21, palette::ink);
    return {"airplane", Backdrop::Savanna, {body, gear, fin, wing, propeller}, "whoosh", {}, {}, flyingOff()};
}

}
