/*
 * Builds a game in which a comb or a pair of scissors is dragged to one untidy place after
 * another. A single index ties the parts together: step i shows the i-th look of the indicator,
 * puts its beacon on places[i] and plays the clip "obj_" with the number i + 1. That clip hides
 * the waiting pet behind a giggling one while the hair falls, then goes empty and uncovers the
 * pet. bowsAfter gives both pets the same bows, so the change between them does not show.
 */
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Shine.h"
#include "games/paint/cleaning/Tools.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <fmt/core.h>
#include <span>

// A pet's tangles are combed out, or its shaggy tufts snipped off, one after another.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

// Tangled hair calls for the comb; the other two coats get the scissors.
enum class Coat { Tangled, Shaggy, Woolly };

struct Customer {
    const char* species;
    Coat coat;
    Color hair;
    // The games with a name end in a finale of their own.
    std::string name = {};
};

const std::vector<Customer> customers{
    {"cat", Coat::Tangled, rgb(0x8f93b0)},
    {"dog", Coat::Shaggy, rgb(0xb4b4cb)},
    {"rabbit", Coat::Tangled, rgb(0xcfab8d)},
    {"sheep", Coat::Woolly, rgb(0xe6d9c3), "Cleaning_game15_Sheep"},
    {"bimble", Coat::Tangled, rgb(0x9a78f0)},
    {"bear", Coat::Shaggy, rgb(0xa56e42)},
    {"tiger", Coat::Tangled, rgb(0xe9822a)},
    {"lion", Coat::Shaggy, rgb(0xcf6c28), "Cleaning_game37_lion"},
    {"cow", Coat::Tangled, rgb(0xc0916b)},
    {"monkey", Coat::Shaggy, rgb(0x8a5836)},
};

// On the pet's outline, in its own units.
constexpr std::array<Point, 6> places{
    {{104, -392}, {-112, -104}, {-104, -392}, {112, -104}, {-132, -246}, {132, -246}}};

// At this frame the tool stops and the hair begins to fall. The fall takes 10 frames, so it is
// over at 32, before the clip empties at treatedFrame.
constexpr int workEnd = 22;
constexpr int treatedFrame = 34;

Art strayHair(Color hair)
{
    return stroke("M36 0 c16 -12 30 -10 28 2 c-2 10 -16 6 -10 -4 q8 -12 24 -8", hair.darker(0.35), 3.5);
}

// A matted ball of fur, with a leaf caught in it.
Art tangle(Color hair, Random& random)
{
    std::vector<Point> loops;
    for (int index = 0; index < 22; ++index)
        loops.push_back(polar(random.real(20, 54), index * 137 + index % 2 * 30));
    // Successive points lie 137 degrees apart, give or take 30, so the curve keeps crossing the
    // ball instead of running round it. With radii up to 54 its points stay within the ball's 58.
    const auto scribble = smoothCurve(loops);
    Art ball = fill(star(58, 13, 0.74, 5), hair);
    // Random steps of 60 to 90 degrees leave room for four to six stray hairs.
    for (double angle = random.real(0, 60); angle < 360; angle += random.real(60, 90))
        ball += strayHair(hair).turned(angle);
    const auto leaf = shape("M0 0 q4 -28 34 -26 q0 28 -34 26 z", palette::leaf);
    return ball + line(scribble.turned(40), hair.lighter(0.4), 3.5) + line(scribble, hair.darker(0.4), 3.5)
        + leaf.moved({14, -14}).turned(random.real(0, 360));
}

// Overgrown locks that fan out to the right and droop.
Art tuft(Color hair)
{
    const auto lock = svgPath("M-34 -4 C-10 -34 52 -34 84 16 C50 0 20 30 -22 16 z");
    Art locks;
    // The outermost locks come first and are darker, so the later ones lie over them and the
    // middle lock ends on top.
    for (int index = 0; const double angle : {58, -66, 30, -38, -6}) {
        const auto shade = index++ < 2 ? hair.darker(0.1) : hair;
        locks += (fill(lock, shade) + stroke("M6 -22 C36 -22 64 -12 84 16 C60 4 44 10 24 14", hair.darker(0.35), 3)
            + stroke("M4 -6 q26 -8 46 2", hair.lighter(0.3), 3.5))
                     .turned(angle);
    }
    return locks;
}

Art fleece(Color wool)
{
    Path cloud = circle(50);
    for (const auto place : ring(9, {}, {50, 46}))
        cloud.add(circle(place, 21));
    const auto curl = stroke("M0 0 a7 7 0 1 1 10 8 a14 14 0 1 1 6 -24", wool.darker(), 4);
    // The line goes under the fill, which covers the edges where the circles overlap and leaves a
    // single outline round the whole cloud.
    return line(cloud, wool.darker(), 6) + fill(cloud, wool) + curl.moved({-26, -10})
        + curl.turned(150).moved({26, 14});
}

Art untidyHair(const Customer& customer, Point place, Random& random)
{
    if (customer.coat == Coat::Tangled)
        return tangle(customer.hair, random);
    if (customer.coat == Coat::Woolly)
        return fleece(customer.hair);
    // A tuft fans out to the right, so on the left side it is mirrored after its turn, which
    // mirrors the turn as well. Tufts above the middle of the head are raised by 40 degrees, the
    // lower ones tilted the other way by 10.
    const auto locks = tuft(customer.hair).turned(place.y < Pet::headCentre.y ? -40 : 10);
    return place.x < 0 ? locks.flipped() : locks;
}

// The tool works while the pet giggles, and the hair drops off.
Clip treatment(const Clip& laugh, const Art& hair, Point place, const Tool& tool)
{
    // The clip waits on frame 1 with nothing but the hair. From frame 2 the tool works and the
    // hair wiggles, until at workEnd the stars burst. Pet, hair and stars all end at frame 33, so
    // frames 34 and 35 are empty.
    Clip clip;
    clip.add(giggle(laugh)).during(2, treatedFrame - 1);
    clip.add(hair)
        .during(1, treatedFrame - 1)
        .at(place)
        .play(motion::wiggle(10, workEnd - 1))
        .play(Motion().to(10, {.at = {0, 110}, .turn = 50, .alpha = 0}, Ease::In), workEnd);
    clip.add(tool.atWork()).during(2, workEnd).at(place + Point{56, -10}).play(motion::shake(22, 10).repeated(2), 2);
    clip.add(starBurst(90, 12)).during(workEnd, treatedFrame - 1).at(place);
    return clip.lasts(treatedFrame + 1).stopAt(1).solid();
}

// What the pet has earned after that many steps: a bow by each ear that has been done.
Art bowsAfter(int steps, Color color)
{
    Art bows;
    for (const auto place : std::span(places).first(steps)) {
        // Only places above the middle of the head earn a bow, so some steps add none. The place
        // {104, -392} gives a bow turned by 26 degrees and drawn in slightly, to about {100,
        // -376}.
        if (place.y < Pet::headCentre.y)
            bows += bow(92, color).turned(place.x / 4).moved(place * 0.96);
    }
    return bows;
}

// The pet itself, with a ring on each place in turn, and after the last its cheer.
Clip indicator(const Pet& animal, int count, Color color, const Clip& cheer)
{
    // There is one look more than there are steps. The pet is glum only before the first, and the
    // cheer comes last.
    std::vector<Symbol> frames;
    for (int index = 0; index < count; ++index) {
        Clip asking = wearing(animal, index ? Mood::Calm : Mood::Glum, bowsAfter(index, color));
        asking.add(beacon(70)).at(places[index]);
        frames.push_back(asking);
    }
    frames.push_back(cheer);
    return looks(frames);
}

Game makeGame(Level& level)
{
    constexpr std::array backdrops{Backdrop::Playroom, Backdrop::Bathroom, Backdrop::Bedroom};
    const auto customer = level.cycle(customers);
    const auto animal = pet(customer.species);
    const auto tool = customer.coat == Coat::Tangled ? comb() : scissors();
    // May not exceed the six places, because bowsAfter takes a span of that length and the loops
    // index the array.
    const int count = level.ramp(3, 6);
    const auto color = accentOf(level);
    const auto cheer = petCheer(animal, bowsAfter(count, color) + bowTie(color));

    Scene scene;
    scene.add(salonMirror(color) + cushion(color) + toolStand(Stand::Stool, color));
    scene.add("objScreen", indicator(animal, count, color, cheer)).on(1).scaled(petScale).at(seat).untouchable();
    Art untidy;
    // The hair is made once and used for both the scene and the tile, so the two agree even where
    // its shape is random.
    for (int index = 0; index < count; ++index) {
        const auto place = places[index];
        const auto laugh = expression(animal, Mood::Happy, bowsAfter(index, color));
        const auto hair = untidyHair(customer, place, level.random);
        scene.add(fmt::format("obj_{}", index + 1), treatment(laugh, hair, place, tool))
            .on(1)
            .scaled(petScale)
            .at(seat)
            .apartFrom("handle");
        untidy += hair.moved(place);
    }
    // Only named customers have this second frame; for the rest the cheer at the end of the
    // indicator is the finale.
    if (!customer.name.empty())
        scene.add("finalMC", cheer).on(2).scaled(petScale).at(seat);
    // Added last, so the tool lies above the pet and the hair. Its two looks are the tool at rest
    // and in the hand.
    scene.add("handle", looks({tool.atRest(), held(tool.art)})).at(toolHome).touchTarget();
    scene.hand(toolHome, seated(places.front()));
    scene.stopAt(1);

    Game game{
        .className = "MatchingGame_withAnimation",
        .name = customer.name,
        .n = count,
        .instruction = customer.coat == Coat::Tangled ? "groom_comb" : "groom_snip",
        .backdrop = level.cycle(backdrops),
        .hand = Hand::Drag,
        .sounds = {.right = tool.sound},
        .tile = tileOf(animal.art() + untidy, tool),
        .cast = {customer.species},
    };
    game.setScene(scene);
    return game;
}

}

Recipe combing()
{
    return {"comb", makeGame};
}

}
