/*
 * Turns one set of paints into the full list of models for the placing game. Small helpers at the
 * top make recurring pieces such as windows, wheels, doors, smoke and visiting animals, and one
 * function per model combines them with its own shapes. The ground is at y = 0 and negative y
 * points up; within a + chain, later shapes cover earlier ones. models() is the way in: it runs
 * the drawing functions one after another with the same Paints and collects the results.
 */
#include "games/drag/placing/Models.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::placing {

using namespace sketch;

namespace {

// These four colours do not depend on the paints, so glass, metal and stone look alike across the
// models.
constexpr Color glass = rgb(0xc9efff);
constexpr Color steel = rgb(0x7d7893);
constexpr Color stone = rgb(0xc4c0d2);
constexpr Color water = rgb(0x5cc6f2);

// The corners must be listed in order around the outline, since neighbouring entries are joined by
// an edge. The rounding applies to the corners of the whole shape, so small plates usually pass
// less than the default.
Art plate(std::vector<Point> const& corners, Color color, double rounding = 14)
{
    return fill(roundedPolygon(corners, rounding), color);
}

Art pane(Rect const& frame)
{
    // The white box shows as a frame around the smaller glass box painted on it. Glass corners are
    // rounded less than the frame's, 7 against 12, so the border keeps an even look around the
    // bends.
    return box(frame, palette::white, 12) + box(frame.grown(-7), glass, 7);
}

Art window(Rect const& frame)
{
    // The bars are placed by fractions of the frame, so they stay centred at any size. They stop 6
    // percent short of the edges: in a frame 88 high the upright runs from about 5 to 83 units
    // below the top.
    return pane(frame)
        + line(segment(frame.at(0.5, 0.06), frame.at(0.5, 0.94)).add(segment(frame.at(0.06, 0.5), frame.at(0.94, 0.5))),
            palette::white, 6);
}

Art porthole(Point centre, double radius, Color ring = palette::white)
{
    // Sizes are all shares of the radius. For a radius of 25 the glass is 18, and the highlight is
    // a 3 wide arc at radius 12, well inside the glass.
    return disc(centre, radius, ring) + disc(centre, radius * 0.72, glass)
        + line(arc(centre, radius * 0.48, 190, 260), palette::white, radius * 0.12);
}

Art wheel(double x, double radius, Color hub)
{
    // Lifting the centre by the radius makes the rim touch y = 0, so wheels of different sizes
    // stand on the same ground. Callers choose only x and radius.
    Point const centre{x, -radius};
    return disc(centre, radius, palette::ink) + disc(centre, radius * 0.58, hub)
        + disc(centre, radius * 0.2, palette::white);
}

Art door(Size size, Color color)
{
    double const half = size.width / 2;
    // The foot is centred on the origin and the top is a half circle as wide as the door. For a
    // size of 104 by 164, half is 52, the arc's centre is at y = -112 and the top at -164. The
    // height must be at least half the width, or the arc would start below the foot.
    auto const arch
        = Path().moveTo({-half, 0}).arcAround({0, half - size.height}, half, 180, 360).lineTo({half, 0}).close();
    return fill(arch, color) + line(segment({0, 14 - size.height}, {0, -10}), color.darker(0.14), 4)
        + disc({half * 0.55, size.height * -0.42}, 7, palette::cream);
}

// Takes the wall's own colour and darkens it, so marks suit any paint as long as callers pass the
// colour they filled the wall with. An empty list gives empty art.
Art brickMarks(std::initializer_list<Point> places, Color wall)
{
    Art marks;
    for (auto const place : places)
        marks += box(Rect::around(place, {38, 16}), wall.darker(0.12), 5);
    return marks;
}

Clip smokeFrom(Point chimney)
{
    constexpr int period = 36;
    Clip clip;
    // The start times double as sizes: integer division gives radii of 16, 20 and 24, so later
    // puffs are bigger. All of them start well before the period of 36 is over; a longer rise or a
    // later start needs a longer period too.
    for (int const start : {1, 9, 17}) {
        // A puff begins and ends fully transparent, so it neither pops into view nor vanishes
        // abruptly. It drifts 30 left and 84 up, which trails behind vehicles that drive to the
        // right.
        auto const rise = Motion({.alpha = 0}).to(3, {.at = {-3, -14}}).to(16, {.at = {-30, -84}, .alpha = 0});
        clip.add(disc({}, 16 + start / 2, palette::white)).at(chimney).play(rise, start);
    }
    return clip.lasts(period);
}

Clip visitor(std::string_view name, Point feet)
{
    Clip clip;
    // Standing the picture on the origin first lets at(feet) name the spot where the feet go,
    // whatever the height of the animal.
    clip.add(cheering(picture(name, 130, Facing::Left).standingOn({}), 6)).at(feet).play(motion::popIn());
    return clip.stopAtEnd();
}

Motion drivingOff()
{
    return motion::bounce(16, 8).repeated(4).wait(14).then(motion::slideBy({1250, 0}, 56, Ease::In));
}

Model cottage(Paints const& paints)
{
    auto const wall = paints.main.lighter(0.35);
    auto const walls = box({-185, -225, 370, 225}, wall, 8) + brickMarks({{-140, -34}, {128, -48}, {20, -196}}, wall)
        + mirrored(window({78, -176, 82, 88}));
    // The chimney comes first so that the roof covers its foot: it reaches down to -275, while the
    // slope at its middle, x = 126, is at about -309.
    auto const roof = box({100, -385, 52, 110}, palette::brown, 8)
        + plate({{-245, -212}, {0, -412}, {245, -212}}, paints.trim, 26) + porthole({0, -292}, 36);
    return {"cottage", Backdrop::BuildingSite, {walls, door({104, 164}, paints.accent), roof}, "knock", {},
        smokeFrom({126, -390})};
}

Model car(Paints const& paints)
{
    auto const body = box({-245, -180, 490, 128}, paints.main, 50) + box({196, -152, 46, 34}, palette::cream, 16)
        + box({-20, -150, 44, 12}, paints.main.darker(0.25), 6) + box({-255, -84, 510, 30}, stone, 15);
    auto const cabin = plate({{-185, -176}, {-135, -320}, {75, -320}, {150, -176}}, paints.trim, 30)
        + plate({{-148, -192}, {-112, -298}, {-36, -298}, {-36, -192}}, glass)
        + plate({{-16, -192}, {-16, -298}, {58, -298}, {110, -192}}, glass);
    return {
        "car", Backdrop::Town, {body, cabin, mirrored(wheel(138, 62, paints.accent))}, "horn", {}, {}, drivingOff()};
}

Model bridge(Paints const& paints)
{
    auto const piers = mirrored(box({150, -150, 96, 150}, stone, 10) + brickMarks({{186, -104}, {210, -48}}, stone));
    // Seven rivets at a step of 72 run from -216 to 216, so the row is symmetric without
    // mirroring.
    auto const deck
        = box({-260, -184, 520, 46}, paints.main, 12) + repeated(disc({-216, -161}, 7, palette::cream), 7, {72, 0});
    // The hangers end close to the centre line of the arch, which is painted over them and hides
    // their tops. At x = 46 the curve is at about y = -356, exactly where that hanger stops.
    // Changing the curve means recalculating both heights.
    auto const bow
        = mirrored(stroke("M130 -190 V-300", paints.accent, 12) + stroke("M46 -190 V-356", paints.accent, 12))
        + stroke("M-222 -196 Q0 -530 222 -196", paints.trim, 32);
    // Only the right bank is drawn here and mirrored below. Its road surface starts at y = -184,
    // level with the top of the deck, so the way across is flat.
    auto const bank
        = shape("M240 -184 H900 V16 H236 Q270 -90 240 -184z", rgb(0x74c863)) + box({240, -184, 660, 24}, rgb(0xb9b6c9));
    auto const river = box({-280, -60, 560, 76}, water)
        + repeated(stroke("M-120 -22 q14 12 28 0 q14 12 28 0", palette::white, 4), 3, {92, 0});
    Clip crossing;
    // The car starts on the left bank at x = -780 and ends at 970, past the right bank's edge at
    // 900. Linear easing keeps its speed even over the whole bridge.
    crossing.add(picture("car", 150, Facing::Right).standingOn({-780, -182}))
        .play(motion::slideBy({1750, 0}, 84, Ease::Linear));
    // The banks are added after the river and overlap its ends, so the water seems to run between
    // them.
    return {"bridge", Backdrop::Meadow, {piers, deck, bow}, "horn", river + mirrored(bank), crossing.stopAtEnd()};
}

Model steamer(Paints const& paints)
{
    auto const hull = plate({{-250, -135}, {262, -135}, {180, 0}, {-205, 0}}, paints.main, 24)
        + repeated(porthole({-130, -76}, 25), 4, {84, 0});
    auto const cabin = box({-160, -250, 290, 118}, palette::cream, 8) + repeated(pane({-136, -224, 70, 62}), 3, {86, 0})
        + box({-178, -270, 326, 28}, paints.trim, 14);
    auto const funnel = plate({{-88, -268}, {-96, -380}, {-4, -380}, {4, -268}}, paints.accent, 8)
        + box({-100, -386, 100, 32}, palette::ink, 10);
    auto const flag = stroke("M206 -138 V-290", palette::brown, 10)
        + plate({{200, -296}, {200, -216}, {120, -262}}, palette::red, 8).flipped().moved({412, 0});
    auto const jetty = repeated(box({-860, 20, 24, 56}, palette::brown, 6), 4, {174, 0})
        + box({-900, -10, 606, 44}, palette::wood, 8);
    return {"steamer", Backdrop::Pond, {hull, cabin, funnel, flag}, "train_whistle", jetty, smokeFrom({-50, -392}),
        drivingOff()};
}

Model rocket(Paints const& paints)
{
    auto const fins = mirrored(shape("M60 -190 Q176 -130 168 0 Q120 -56 60 -60z", paints.trim))
        + plate({{-44, -56}, {44, -56}, {60, -12}, {-60, -12}}, steel, 8);
    auto const body = shape("M-74 -300 H74 Q112 -170 68 -50 H-68 Q-112 -170 -74 -300z", palette::cream)
        + shape("M-84 -104 H84 Q78 -76 68 -50 H-68 Q-78 -76 -84 -104z", paints.accent);
    auto const nose = shape("M-76 -296 Q-54 -376 0 -420 Q54 -376 76 -296z", paints.main);
    auto const fire = shape("M-44 -14 Q-50 50 0 104 Q50 50 44 -14z", palette::orange)
        + shape("M-22 -14 Q-26 26 0 58 Q26 26 22 -14z", palette::sun);
    Clip flame;
    // Scaling happens while the flame's root lies on the origin, so both frames join the rocket at
    // y = -14 and only the length and width change.
    flame.add(flipbook({fire, fire.moved({0, 14}).scaled(0.9, 0.75).moved({0, -14})}, 2));
    return {"rocket", Backdrop::Desert, {fins, body, porthole({0, -205}, 56, paints.trim), nose}, "whoosh", {}, flame,
        motion::shake(6, 12).repeated(3).then(motion::slideBy({0, -820}, 60, Ease::In))};
}

Model lighthouse(Paints const& paints)
{
    auto const rock = shape("M-190 0 Q-180 -66 -110 -72 H110 Q186 -64 196 0z", steel)
        + brickMarks({{-110, -30}, {10, -40}, {120, -26}}, steel);
    auto const wall = roundedPolygon({{-98, -68}, {-64, -276}, {64, -276}, {98, -68}}, 6);
    // The three bands start at -276, -193 and -110, so the last one ends at -68, exactly at the
    // tower's foot. They are cut to the tapering wall. The door is drawn for ground level and
    // therefore raised by 68 to stand on the rock.
    auto const tower = fill(wall, palette::white)
        + clipped(repeated(box({-100, -276, 200, 42}, paints.main), 3, {0, 83}), wall)
        + door({54, 76}, paints.accent).moved({0, -68});
    auto const lamp = box({-54, -356, 108, 70}, glass, 4) + disc({0, -324}, 25, palette::sun)
        + box({-92, -296, 184, 26}, palette::ink, 12);
    auto const cap = plate({{-92, -350}, {0, -420}, {92, -350}}, paints.trim);
    Clip beams;
    // Half transparent beams let the scene show through. They belong to the clip and not to the
    // parts, so they blink independently of the tower.
    beams.add(mirrored(plate({{56, -334}, {420, -400}, {420, -250}, {56, -312}}, palette::sun.withAlpha(0.5))))
        .play(motion::blink(0.1, 24));
    return {"lighthouse", Backdrop::Beach, {rock, tower, lamp, cap}, "bell", {}, beams};
}

Model windmill(Paints const& paints)
{
    auto const wall = paints.main.lighter(0.25);
    auto const tower = plate({{-130, 0}, {-84, -250}, {84, -250}, {130, 0}}, wall, 8)
        + brickMarks({{-84, -40}, {78, -84}, {-30, -150}}, wall);
    auto const cap = shape("M-104 -244 Q-90 -350 0 -350 Q90 -350 104 -244z", paints.trim);
    // One sail is drawn lying along the x axis from the origin, which is the point the turns below
    // go around.
    auto const sail = box({44, 0, 128, 50}, palette::cream, 6)
        + repeated(stroke("M76 4 V46", palette::wood, 4), 3, {32, 0}) + stroke("M0 0 H170", palette::brown, 11);
    Art sails;
    // The angles are 90 degrees apart, and starting at 40 keeps the sails off the upright. The hub
    // disc is added after the loop to cover the spot where they meet.
    for (int const angle : {40, 130, 220, 310})
        sails += sail.turned(angle);
    sails += disc({}, 20, paints.accent);
    // The sails are moved to the hub height only after turning; moved earlier, they would swing
    // around the ground point instead. The empty Motion is spelled out because another value
    // follows it.
    return {"windmill", Backdrop::Meadow, {tower, door({84, 112}, paints.accent), cap, sails.moved({0, -274})},
        "rooster", {}, visitor("rooster", {240, 0}), Motion(), true};
}

Model tipper(Paints const& paints)
{
    auto const chassis = box({-245, -112, 500, 50}, steel, 16) + box({226, -100, 34, 44}, stone, 10);
    auto const cab = plate({{90, -108}, {90, -300}, {196, -300}, {250, -200}, {250, -108}}, paints.main, 22)
        + plate({{114, -204}, {114, -278}, {184, -278}, {222, -204}}, glass, 10)
        + box({220, -160, 30, 26}, palette::cream, 10);
    auto const sand = shape("M-232 -262 Q-170 -366 -96 -360 Q-10 -362 50 -262z", palette::wood)
        + repeated(disc({-150, -296}, 8, palette::brown), 3, {50, -8});
    auto const bed = plate({{-260, -268}, {76, -268}, {76, -110}, {-220, -110}}, paints.trim)
        + repeated(stroke("M-178 -236 V-142", paints.trim.darker(0.16), 14), 4, {68, 0});
    return {"tipper", Backdrop::BuildingSite, {chassis, mirrored(wheel(150, 56, paints.accent)), cab, bed, sand},
        "engine", {}, {}, drivingOff()};
}

Model locomotive(Paints const& paints)
{
    auto const boiler = box({-70, -226, 290, 140}, paints.main, 44)
        + repeated(box({10, -226, 16, 140}, palette::cream), 2, {90, 0}) + box({-240, -100, 470, 36}, steel, 10)
        + plate({{190, -100}, {226, -100}, {268, -16}, {190, -16}}, steel, 8);
    auto const cab = box({-226, -310, 176, 214}, paints.trim, 8) + pane({-192, -280, 108, 90});
    auto const roof = shape("M-254 -304 Q-250 -362 -138 -362 Q-26 -362 -22 -304z", paints.accent);
    auto const chimney = plate({{116, -222}, {100, -320}, {190, -320}, {174, -222}}, palette::ink, 6)
        + box({88, -340, 114, 30}, palette::sun, 12);
    auto const wheels = wheel(-140, 72, palette::red) + wheel(16, 46, palette::red) + wheel(126, 46, palette::red);
    // The rail is painted over the sleepers and hides their upper 2 units, which makes them look
    // as if they lie beneath it.
    auto const rails
        = repeated(box({-264, 8, 40, 16}, palette::brown, 4), 17, {71, 0}) + box({-280, -2, 1180, 12}, steel, 6);
    return {"locomotive", Backdrop::Farm, {boiler, cab, wheels, roof, chimney}, "train_whistle", rails,
        smokeFrom({145, -346}), drivingOff()};
}

Model castle(Paints const& paints)
{
    auto const pale = paints.main.lighter(0.45);
    auto const keep = box({-80, -300, 160, 300}, pale, 6) + window({-32, -276, 64, 70});
    // Five battlements span -140 to 140 on a wall from -160 to 160, leaving 20 units at both ends.
    // The wall comes after them and covers their lower 12 units. The keep's window ends at -206,
    // above the battlements, so it stays in view.
    auto const wall = repeated(box({-140, -184, 40, 40}, stone, 6), 5, {60, 0}) + box({-160, -156, 320, 156}, stone, 4)
        + brickMarks({{-108, -100}, {108, -50}}, stone);
    auto const towers = mirrored(box({150, -236, 92, 236}, pale, 6) + pane({174, -196, 44, 64})
        + plate({{130, -230}, {196, -350}, {262, -230}}, paints.trim));
    auto const spire
        = plate({{-108, -294}, {0, -420}, {108, -294}}, paints.main) + plumpStar(22, palette::cream).moved({0, -338});
    return {"castle", Backdrop::Forest, {keep, wall, door({116, 132}, paints.accent), towers, spire}, "trumpet", {},
        visitor("dragon", {340, 0})};
}

Model digger(Paints const& paints)
{
    auto const tracks = box({-250, -92, 330, 92}, palette::ink, 46)
        + repeated(disc({-202, -46}, 29, stone) + disc({-202, -46}, 10, steel), 4, {78, 0});
    auto const body = box({-244, -184, 300, 94}, paints.main, 20)
        + repeated(stroke("M-212 -158 V-118", paints.main.darker(0.25), 9), 3, {22, 0});
    auto const cab = plate({{-160, -180}, {-160, -326}, {-36, -326}, {8, -180}}, paints.trim, 20)
        + plate({{-138, -200}, {-138, -304}, {-54, -304}, {-22, -200}}, glass, 10);
    auto const arm = stroke("M40 -160 L130 -350 L222 -210", paints.accent, 42) + disc({130, -350}, 11, palette::ink)
        + disc({40, -160}, 11, palette::ink);
    auto const bucket
        = shape("M204 -214 Q290 -190 256 -100 Q226 -50 136 -80 L122 -104 L150 -104 L146 -128 L172 -128z", steel)
        + disc({220, -194}, 10, palette::cream);
    return {"digger", Backdrop::BuildingSite, {tracks, body, cab, arm, bucket}, "engine", {}, {}, drivingOff()};
}

Model robot(Paints const& paints)
{
    auto const legs = mirrored(box({24, -104, 40, 80}, steel) + box({12, -40, 92, 40}, paints.trim, 18));
    auto const body = box({-100, -246, 200, 150}, paints.main, 26) + box({-26, -262, 52, 20}, steel);
    auto const arms = mirrored(
        stroke("M112 -208 H150 L186 -250", steel, 28) + line(arc({204, -280}, 28, -10, 260), paints.trim, 20));
    auto const head = stroke("M0 -366 V-398", steel, 9) + disc({0, -404}, 15, palette::red)
        + mirrored(box({76, -336, 24, 48}, paints.trim, 9)) + box({-84, -372, 168, 114}, stone, 26)
        + mirrored(disc({36, -326}, 22, palette::white) + disc({36, -324}, 11, palette::ink))
        + stroke("M-28 -288 Q0 -268 28 -288", palette::ink, 7);
    auto const chest = box({-58, -218, 116, 94}, palette::cream, 16) + fill(heart(68), palette::red).moved({0, -170});
    return {"robot", Backdrop::Lab, {legs, body, arms, chest, head}, "giggle", {}, {}, motion::cheer().repeated(4)};
}

}

// Returns freshly built models in the order of the list below, which differs from the order of the
// definitions.
std::vector<Model> models(Paints const& paints)
{
    std::vector<Model> all;
    // The braces hold plain function pointers, and auto can deduce their type only while all
    // entries share the same signature. A new model must take Paints by const reference and be
    // added here to be included.
    for (auto const draw :
        {cottage, car, bridge, rocket, steamer, windmill, lighthouse, tipper, castle, locomotive, robot, digger})
        all.push_back(draw(paints));
    return all;
}

}
