#include "games/cast/Outfits.h"
#include "games/drag/sorting/Gathering.h"
#include "kit/ArtOperations.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// A child in working clothes waits for the bag to be packed. On a first visit the shadows of the tools stick out of
// it; on the second the child must know them.

namespace content {

namespace {

using namespace palette;

struct Worker {
    char const* name;
    Backdrop backdrop;
    Color color;
    /// The best known first.
    Names tools;
    /// Of other trades, and of no use in this one.
    Names strangers;
};

std::vector<Worker> const workers{
    {"doctor", Backdrop::Lab, coral, {"stethoscope", "bandage", "thermometer", "syringe", "first-aid-kit"},
        {"saw", "trumpet", "rake"}},
    {"builder", Backdrop::BuildingSite, sky, {"hammer", "saw", "bricks", "wrench", "ladder"},
        {"chef-hat", "violin", "stethoscope"}},
    {"cook", Backdrop::Kitchen, leaf, {"pot", "whisk", "rolling-pin", "pan", "spoon"},
        {"hammer", "police-cap", "guitar"}},
    {"firefighter", Backdrop::Town, red, {"fire-extinguisher", "hose", "helmet", "ladder", "siren"},
        {"palette", "whisk", "drum"}},
    {"artist", Backdrop::Meadow, violet, {"palette", "paintbrush", "crayon", "painting", "pencil"},
        {"wrench", "stethoscope", "pan"}},
    {"farmer", Backdrop::Farm, orange, {"watering-can", "shovel", "rake", "seedling", "wheelbarrow"},
        {"microphone", "police-cap", "microscope"}},
    {"musician", Backdrop::Stage, pink, {"drum", "trumpet", "guitar", "microphone", "maracas"},
        {"shovel", "pot", "fire-extinguisher"}},
    {"police-officer", Backdrop::Town, sky, {"whistle", "traffic-cone", "police-cap", "flashlight", "siren"},
        {"rolling-pin", "watering-can", "palette"}},
    {"mechanic", Backdrop::Workshop, red, {"wrench", "screwdriver", "bolt", "gear", "wheel"},
        {"violin", "chef-hat", "seedling"}},
    {"teacher", Backdrop::Playroom, leaf, {"book", "pencil", "abacus", "ruler", "open-book"},
        {"hose", "pan", "hard-hat"}},
    {"astronaut", Backdrop::Night, orange, {"rocket", "telescope", "satellite", "planet", "earth"},
        {"rake", "rolling-pin", "traffic-cone"}},
    {"scientist", Backdrop::Lab, violet, {"flask", "microscope", "magnet", "test-tube", "magnifying-glass"},
        {"drum", "wheelbarrow", "chef-hat"}},
};

constexpr Size bagSize{480, 210};

Container workBag(Color color)
{
    auto const body = Rect::around({}, bagSize);
    auto const dark = color.darker(0.25);
    auto const lid = line(roundedRect({-70, body.top() - 196, 140, 80}, 28), dark, 16)
        + outlined(
            roundedRect({body.x + 14, body.top() - 156, body.width - 28, 170}, 36), color.lighter(0.75), color, 16);
    auto const strap = sketch::box({body.right() - 70, body.top() + 10, 26, body.height - 10}, dark)
        + outlined(roundedRect({body.right() - 75, body.top() + 56, 36, 32}, 7), dark, sun, 6);
    return {lid + sketch::box({body.x + 16, body.top() - 22, body.width - 32, 60}, color.darker(0.45), 22),
        sketch::box(body, color, 34) + sketch::mirrored(strap)
            + sketch::box({body.x - 6, body.top() - 2, body.width + 12, 24}, color.lighter(0.3), 12),
        body.at(0.5, -0.22), Rect::around({0, -16}, {108, 108})};
}

Game makeGame(Level& level)
{
    auto const& worker = level.cycle(workers);
    bool const isFirstVisit = level.lap(workers) == 0;
    int const count = level.ramp(2, 4);
    int const strangers = isFirstVisit ? 1 : 2;
    auto const tools = isFirstVisit ? Names(worker.tools.begin(), worker.tools.begin() + count)
                                    : level.random.sample(worker.tools, count);

    auto group
        = inVessel(workBag(worker.color).labelled(picture(worker.tools.front())), gatheringFoot, itemsNamed(tools));
    group.showsShadows = isFirstVisit;
    auto const child = kid::number(level.index * 3 + level.lap(workers));
    auto outfit = kid::outfitOf(worker.name);
    std::erase_if(outfit, [](auto const& garment) { return garment.worn == kid::Worn::InHand; });

    auto game = gatheringGame(
        {
            .instruction = "pack_the_bag",
            .backdrop = worker.backdrop,
            .group = group,
            .strangers = itemsNamed(level.random.sample(worker.strangers, strangers)),
            .counter = Point{0, 72},
            .child = child,
            .outfit = outfit,
        },
        level.random);
    game.tile = kid::portrait(child, outfit).fitted(100) + withRim(picture(tools.front(), 58), 3).moved({48, 26});
    return game;
}

}

Recipe toolsOfTheTrade()
{
    return {"trade_tools", makeGame};
}

}
