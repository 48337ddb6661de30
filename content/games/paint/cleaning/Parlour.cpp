/*
 * Supplies what the grooming games share: the pet's place, its moods and finery, and the furniture
 * around it. What a pet wears is drawn in the pet's units and brought into the scene by seated(),
 * while the cushion, the mirror and the two halves of the tub are already moved to the seat. The
 * accent, the hat and its tilt all follow from the level, so separate calls within one game agree
 * with each other.
 */
#include "games/paint/cleaning/Parlour.h"

#include "games/cast/Hats.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Shine.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::cleaning {

using namespace sketch;

// For example, {30, -150} becomes {-70 + 33.6, 262 - 168} = {-36.4, 94}. It knows only the default
// seat, so it does not fit a pet that was seated elsewhere.
Point seated(Point point)
{
    return seat + point * petScale;
}

Clip seated(const Symbol& symbol, const Seat& where)
{
    Clip clip;
    clip.add(symbol).scaled(where.scale).at(where.place);
    return clip.solid();
}

std::vector<Point> spotsOnPet(int count, Random& random)
{
    // A smaller count keeps the front of the list, so the order matters: the first few already lie
    // far apart, on the body and on the head. The count must be from 0 to 14, as a larger one
    // would add points that are no places on the pet.
    std::vector<Point> spots{{30, -150}, {-70, -396}, {116, -250}, {-104, -92}, {76, -392}, {-118, -256}, {108, -92},
        {-62, -168}, {-14, -88}, {4, -404}, {-132, -336}, {134, -334}, {88, -170}, {56, -84}};
    spots.resize(count);
    // One draw mirrors the whole set or leaves it, which keeps the distances between the spots.
    const double side = random.chance() ? 1 : -1;
    for (auto& spot : spots)
        spot.x *= side;
    return spots;
}

Path outlineOf(const Pet& pet)
{
    return coverage(pet.body + pet.head);
}

Clip expression(const Pet& pet, Mood mood, const Art& worn)
{
    Clip clip = still(pet.face(mood));
    // Mud or powder can reach into the window from outside: a puff of radius 62 at a height of
    // -392 comes down to -330, and the window starts at -370. Without a copy of it here, the new
    // face would wipe that part away.
    if (!worn.isEmpty())
        clip.add(worn);
    return clip.mask(rect({-80, -370, 160, 176}));
}

Clip wearing(const Pet& pet, Mood mood, const Symbol& worn)
{
    Clip clip = pet.idle(mood);
    clip.add(worn);
    return clip;
}

Art bow(double width, Color color)
{
    // The loop is the right half and ends at 50, so the mirrored bow is about 100 wide and the
    // width divided by 100 is its scale.
    const auto loop = outlined(svgPath("M4 0 C20 -34 50 -36 50 0 C50 36 20 34 4 0 z"), color, color.darker(0.15), 3)
        + stroke("M14 0 h14", color.darker(), 5) + disc({38, -10}, 4, palette::white.withAlpha(0.7));
    return (mirrored(loop) + disc({}, 12, color.lighter())).scaled(width / 100);
}

Art bowTie(Color color)
{
    return bow(124, color).moved(Pet::neck + Point{0, 22});
}

Art finery(const Pet& pet, const Level& level)
{
    const auto color = accentOf(level);
    const std::array hats{kid::crown(), kid::pointedHat(color, palette::white), kid::topHat(color, palette::sun)};
    const auto hat = level.cycle(hats).art.fitted(Size{150, 108}).standingOn({});
    // Only a strip 20 wide down the middle of the head is measured, so that ears at the sides do
    // not lift the hat. The hat is tilted while it still stands on the origin, then set 24 below
    // the top of that strip.
    const auto parting = intersect(coverage(pet.head), rect({-10, Pet::crown.y, 20, Pet::headSize.height})).bounds();
    return bowTie(color) + hat.turned(level.index % 2 ? 7 : -7).moved({0, parting.top() + 24});
}

Clip petCheer(const Pet& pet, const Symbol& worn, double hop)
{
    constexpr Point heart{0, -270};
    Clip clip;
    // The glow is added before the pet and the glints after it, so one lies behind and the other
    // in front.
    clip.add(halo()).from(2).at(heart);
    clip.add(hopping(wearing(pet, Mood::Happy, worn), hop));
    clip.add(glints({420, 400})).from(2).at(heart);
    return clip.lasts(2 * framesPerSecond).stopAtEnd();
}

Color accentOf(const Level& level)
{
    constexpr std::array accents{palette::sky, palette::coral, palette::leaf, palette::violet, palette::orange};
    return level.cycle(accents);
}

std::string_view treatFor(std::string_view species)
{
    static const std::map<std::string_view, std::string_view> treats{{"bear", "honey"}, {"cat", "yarn"},
        {"cow", "clover"}, {"dog", "bone"}, {"elephant", "peanut"}, {"fox", "grapes"}, {"frog", "water-lily"},
        {"hippo", "watermelon"}, {"koala", "leaves"}, {"lion", "crown"}, {"monkey", "banana"}, {"mouse", "cheese"},
        {"panda", "bamboo"}, {"pig", "apple"}, {"polar-bear", "snow-cone"}, {"puppy", "bone"}, {"rabbit", "carrot"},
        {"sheep", "clover"}, {"tiger", "beach-ball"}};
    const auto treat = treats.find(species);
    // A species that is not in the table, such as "bimble", gets a cupcake. The views point at
    // literals and stay valid after the call.
    return treat == treats.end() ? "cupcake" : treat->second;
}

Art cushion(Color color)
{
    Art buttons;
    // The row of buttons bends with the cushion's lower edge: the middle one is at 58, the outer
    // ones at 58 - 36100 / 1500, about 34.
    for (const double x : {-190.0, -100.0, 0.0, 100.0, 190.0})
        buttons += disc({x, 58 - x * x / 1500}, 8, palette::sun.lighter());
    return layered({
                       groundShadow(560).moved({0, 66}),
                       shape("M-244 -14 c-26 20 -26 52 0 66 c90 46 398 46 488 0 c26 -14 26 -46 0 -66 z", color),
                       outlined(ellipse({0, -14}, {490, 96}), color.lighter(0.35), palette::cream, 7),
                       buttons,
                       groundShadow(380),
                   })
        .moved(seat);
}

Art salonMirror(Color color)
{
    constexpr Point centre{0, -300};
    constexpr Size size{500, 560};
    Art bulbs;
    // The ring takes radii where the ellipse takes the full size, hence the half, which puts the
    // bulbs on the frame.
    for (const auto place : ring(16, centre, size * 0.5))
        bulbs += disc(place, 11, rgb(0xfff6c4));
    return layered({
                       mirrored(stroke("M170 -110 l34 70", color.darker(0.1), 24)),
                       outlined(ellipse(centre, size), rgb(0xe9f8ff), color.lighter(0.25), 36),
                       stroke("M-206 -330 l70 -110 M-200 -280 l30 -48", palette::white, 12),
                       bulbs,
                   })
        .moved(seat);
}

Art tubBack(Color color)
{
    return (groundShadow(540).moved({0, 80}) + oval({0, -66}, {530, 84}, color.lighter(0.45))
        + oval({0, -64}, {480, 54}, waterColor.lighter(0.3)))
        .moved(seat);
}

Art tub(Color color)
{
    const auto hull = svgPath("M-254 -44 h508 q-4 116 -116 116 h-276 q-112 0 -116 -116 z");
    // Nine waves of 60 make 540, wider than the hull's 508, so they are cut to the hull before
    // they are filled.
    const auto waves = svgPath("M-270 30 q30 24 60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 t60 0 v60 h-540 z");
    return layered({
        mirrored(stroke("M164 58 q16 8 16 24 h10", palette::sun, 22)),
        fill(hull, color) + fill(intersect(waves, hull), color.darker(0.12)),
        stroke("M-218 -10 q6 20 20 30", color.lighter(0.5), 9),
        repeated(disc({-120, 2}, 8, color.lighter(0.5)), 5, {60, 0}),
        box({-276, -62, 552, 34}, color.lighter(0.45), 17),
    });
}

Clip tubFront(Color color)
{
    Clip clip;
    // The foam and the duck come before the tub, so that its rim hides their lower edges.
    clip.add(foamAt({{-226, -72}, {220, -72}}, 44)).at(seat);
    clip.add(idling(picture("rubber-duck", 92))).at(seat + Point{222, -116});
    clip.add(tub(color)).at(seat);
    return clip;
}

}
