/*
 * Builds a packing game from a table of workers. The worker whose turn it is fixes the backdrop,
 * the bag, the outfit and the two lists from which right and wrong things are drawn. The lap
 * through the table decides how the tools are chosen, how many strangers join them and whether
 * shadows show. Group and outfit must be complete before `gatheringGame` gets them, and the tile
 * is set on the game it returns.
 */
#include "games/cast/Outfits.h"
#include "games/drag/sorting/Bags.h"
#include "games/drag/sorting/Gathering.h"
#include "kit/ArtOperations.h"
#include "vocabulary/Vocabulary.h"

// A child in working clothes waits for the bag to be packed. On a first visit the shadows of the tools stick out of
// it; on the second the child must know them.

namespace content {

namespace {

using namespace bags;
using namespace palette;

// `makeGame` takes up to four `tools` and two `strangers`, so neither list may be shorter than
// that. `name` is also the key to the outfit.
struct Worker {
    const char* name;
    Backdrop backdrop;
    Container (*bag)(Color);
    Color color;
    // The best known first.
    Names tools;
    // Of other trades, and of no use in this one.
    Names strangers;
};

const std::vector<Worker> workers{
    {"doctor", Backdrop::Lab, doctorsBag, coral, {"stethoscope", "bandage", "thermometer", "syringe", "first-aid-kit"},
        {"saw", "trumpet", "rake"}},
    {"builder", Backdrop::BuildingSite, toolbox, sky, {"hammer", "saw", "bricks", "wrench", "ladder"},
        {"chef-hat", "violin", "stethoscope"}},
    {"cook", Backdrop::Kitchen, tote, leaf, {"pot", "whisk", "rolling-pin", "pan", "spoon"},
        {"hammer", "police-cap", "guitar"}},
    {"firefighter", Backdrop::Town, toolbox, red, {"fire-extinguisher", "hose", "helmet", "ladder", "siren"},
        {"palette", "whisk", "drum"}},
    {"artist", Backdrop::Meadow, suitcase, violet, {"palette", "paintbrush", "crayon", "painting", "pencil"},
        {"wrench", "stethoscope", "pan"}},
    {"farmer", Backdrop::Farm, tote, orange, {"watering-can", "shovel", "rake", "seedling", "wheelbarrow"},
        {"microphone", "police-cap", "microscope"}},
    {"musician", Backdrop::Stage, suitcase, pink, {"drum", "trumpet", "guitar", "microphone", "maracas"},
        {"shovel", "pot", "fire-extinguisher"}},
    {"police-officer", Backdrop::Town, doctorsBag, sky,
        {"whistle", "traffic-cone", "police-cap", "flashlight", "siren"}, {"rolling-pin", "watering-can", "palette"}},
    {"mechanic", Backdrop::Workshop, toolbox, red, {"wrench", "screwdriver", "bolt", "gear", "wheel"},
        {"violin", "chef-hat", "seedling"}},
    {"teacher", Backdrop::Playroom, tote, leaf, {"book", "pencil", "abacus", "ruler", "open-book"},
        {"hose", "pan", "hard-hat"}},
    {"astronaut", Backdrop::Night, suitcase, orange, {"rocket", "telescope", "satellite", "planet", "earth"},
        {"rake", "rolling-pin", "traffic-cone"}},
    {"scientist", Backdrop::Lab, doctorsBag, violet, {"flask", "microscope", "magnet", "test-tube", "magnifying-glass"},
        {"drum", "wheelbarrow", "chef-hat"}},
};

Game makeGame(Level& level)
{
    const auto& worker = level.cycle(workers);
    const bool isFirstVisit = level.lap(workers) == 0;
    const int count = level.ramp(2, 4);
    const int strangers = isFirstVisit ? 1 : 2;
    // The first visit takes tools from the front of the list: a doctor with a count of 2 gets the
    // stethoscope and the bandage. Later visits draw from the whole list.
    const auto tools = isFirstVisit ? Names(worker.tools.begin(), worker.tools.begin() + count)
                                    : level.random.sample(worker.tools, count);

    // The label is the worker's first tool, even on a later visit whose sample has left it out.
    auto group
        = inVessel(worker.bag(worker.color).labelled(picture(worker.tools.front())), gatheringFoot, itemsNamed(tools));
    group.showsShadows = isFirstVisit;
    const auto child = kid::number(level.index * 3 + level.lap(workers));
    auto outfit = kid::outfitOf(worker.name);
    // What the outfit puts in the hand is dropped before both the game and the tile use it.
    std::erase_if(outfit, [](const auto& garment) { return garment.worn == kid::Worn::InHand; });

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
    // Replaces any tile that came with the game. The tool at the lower right of the portrait is
    // the first one chosen for this level, so on later visits it can differ from the bag's label.
    game.tile = kid::portrait(child, outfit).fitted(100) + withRim(picture(tools.front(), 58), 3).moved({48, 26});
    return game;
}

}

Recipe toolsOfTheTrade()
{
    return {"trade_tools", makeGame};
}

}
