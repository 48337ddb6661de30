#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Tools.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// A pet's tangles are combed out, or its shaggy tufts snipped off, one after another.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

enum class Coat { Tangled, Shaggy, Woolly };

struct Customer {
    char const* species;
    Coat coat;
    Color hair;
    /// The games with a name end in a finale of their own.
    std::string name = {};
};

std::vector<Customer> const customers{
    {"cat", Coat::Tangled, rgb(0x6f7391)},
    {"dog", Coat::Shaggy, rgb(0x8f8ba8)},
    {"rabbit", Coat::Tangled, rgb(0xa98467)},
    {"sheep", Coat::Woolly, rgb(0xe6d9c3), "Cleaning_game15_Sheep"},
    {"bimble", Coat::Tangled, rgb(0x7350d8)},
    {"bear", Coat::Shaggy, rgb(0x8d5a33)},
    {"tiger", Coat::Tangled, rgb(0xb85a14)},
    {"lion", Coat::Shaggy, rgb(0xb85c1e), "Cleaning_game37_lion"},
    {"cow", Coat::Tangled, rgb(0x8d5a33)},
    {"monkey", Coat::Shaggy, rgb(0x7a4a2b)},
};

/// On the pet's outline, in its own units.
constexpr std::array<Point, 6> places{
    {{104, -392}, {-112, -104}, {-104, -392}, {112, -104}, {-132, -246}, {132, -246}}};

constexpr int workEnd = 22;
constexpr int treatedFrame = 34;

Art tangle(Color hair, Random& random)
{
    constexpr int turns = 30;
    std::vector<Point> loops;
    for (int index = 0; index < turns; ++index)
        loops.push_back(polar(random.real(24, 60), index * 137 + index % 2 * 30));
    auto const scribble = smoothCurve(loops);
    return line(scribble, palette::white, 10) + line(scribble, hair.darker(), 4.5);
}

Art tuft(Color hair, double heading)
{
    auto const locks
        = svgPath("M-26 -20 q30 -4 44 -38 q8 20 -2 36 q28 -2 50 -18 q-4 28 -30 38 q24 10 44 4 "
                  "q-14 24 -48 16 q12 18 26 26 q-28 6 -48 -12 q-2 14 2 26 q-24 -16 -38 -38 q-12 -20 0 -40 z");
    auto const strands = stroke("M-14 -8 q24 -4 40 -12 M-14 4 h40 M-14 14 l26 10", hair.lighter(0.3), 4);
    return (outlined(locks, hair, hair.darker(0.4), 4) + strands).scaled(1.15).turned(heading);
}

Art untidyHair(Customer const& customer, Point place, Random& random)
{
    if (customer.coat == Coat::Tangled)
        return tangle(customer.hair, random);
    if (customer.coat == Coat::Shaggy)
        return tuft(customer.hair, (place - Point{0, -230}).angle());
    auto const curl = stroke("M0 0 a7 7 0 1 1 10 8 a14 14 0 1 1 6 -24", customer.hair.darker(), 4);
    auto const wool = silhouette(foam(64, random), customer.hair);
    return withRim(wool, 3, customer.hair.darker()) + curl.moved({-24, -8}) + curl.turned(150).moved({24, 14});
}

Clip treatment(Art const& hair, Art const& ribbon, Tool const& tool)
{
    Clip clip;
    clip.add(hair)
        .during(1, treatedFrame - 1)
        .play(motion::wiggle(10, workEnd - 1))
        .play(Motion().to(10, {.at = {0, 110}, .turn = 50, .alpha = 0}, Ease::In), workEnd);
    clip.add(ribbon).from(workEnd).play(motion::popIn(), workEnd);
    clip.add(tool.atWork()).during(2, workEnd).at(56, -10).play(motion::shake(22, 10).repeated(2), 2);
    clip.add(starBurst(90, 12)).during(workEnd, treatedFrame - 1);
    return clip.lasts(treatedFrame + 1).stopAt(1).solid();
}

/// A ring on each place in turn, and after the last the pet's thanks.
Clip indicator(Pet const& animal, int count)
{
    std::vector<Symbol> frames;
    for (int index = 0; index < count; ++index) {
        Clip ring;
        ring.add(beacon(76)).at(seated(places[index]));
        frames.push_back(ring);
    }
    Clip thanks = still(seated(animal.face(Mood::Happy)));
    thanks.add(twinkling({460, 440}, 9)).at(seated(Point{0, -250}));
    frames.push_back(thanks);
    return looks(frames);
}

Game makeGame(Level& level)
{
    constexpr std::array backdrops{Backdrop::Playroom, Backdrop::Garden, Backdrop::Bedroom, Backdrop::Meadow};
    auto const customer = level.cycle(customers);
    auto const animal = pet(customer.species);
    auto const tool = customer.coat == Coat::Tangled ? comb() : scissors();
    int const count = level.ramp(3, 6);

    Scene scene;
    scene.add(rug(accentOf(level)) + toolStand(Stand::Stool, accentOf(level)));
    scene.add(seated(animal.idle())).on(1);
    scene.add("objScreen", indicator(animal, count)).on(1).untouchable();
    Art untidy;
    Art ribbons;
    for (int index = 0; index < count; ++index) {
        auto const place = places[index];
        auto const hair = untidyHair(customer, place, level.random);
        auto const color = palette::rainbow[(level.index + index) % palette::rainbow.size()];
        auto const ribbon = withRim(withMainColor(picture("bow", 58), color), 3).turned(place.x / 6);
        scene.add(fmt::format("obj_{}", index + 1), treatment(hair, ribbon, tool))
            .on(1)
            .scaled(petScale)
            .at(seated(place))
            .apartFrom("handle");
        untidy += hair.moved(place);
        ribbons += ribbon.moved(place);
    }
    if (!customer.name.empty())
        scene.add("finalMC", petCheer(animal, ribbons)).on(2);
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
