#include "games/drag/sorting/Categories.h"

#include "games/drag/sorting/Litter.h"

#include <algorithm>

namespace content {

using namespace palette;

namespace {

constexpr int leastOnSign = 2;
constexpr int mostOnSign = 3;

Category keptIn(MakeVessel vessel, Color color, std::vector<std::string> things)
{
    return {vessel, std::nullopt, color, std::move(things)};
}

Category livingIn(Backdrop place, Color color, std::vector<std::string> things)
{
    return {nullptr, place, color, std::move(things)};
}

std::vector<std::string> examplesOf(Category const& kind, double signWidth)
{
    return {kind.things.begin(), kind.things.begin() + (signWidth > 300 ? mostOnSign : leastOnSign)};
}

Group groupInWindow(Category const& kind, Point foot, Size size, Items const& items)
{
    auto const [width, height] = size;
    auto group = inWindow(*kind.place, kind.color, {foot.x - width / 2, foot.y - height, width, height}, items);
    auto const box = Rect::around({0, 40 - height / 2}, {width * 0.74, 104});
    group.back += sign(examplesOf(kind, box.width), box);
    return group;
}

}

Category const& category(std::string const& name)
{
    static std::map<std::string, Category> const all{
        {"fruit",
            keptIn(basket, wood,
                {"apple", "banana", "grapes", "strawberry", "pear", "orange", "cherries", "watermelon", "pineapple"})},
        {"vegetables",
            keptIn(crate, leaf,
                {"carrot", "broccoli", "corn", "lettuce", "peas", "potato", "onion", "cucumber", "eggplant"})},
        {"sweets",
            keptIn(box, pink,
                {"cupcake", "lollipop", "doughnut", "cookie", "candy", "ice-cream", "chocolate", "cake", "sundae"})},
        {"dishes", keptIn(crate, sky, {"cup", "plate", "spoon", "pot", "teapot", "fork", "bowl", "whisk"})},
        {"toys",
            keptIn(chest, coral,
                {"teddy-bear", "block", "spinning-top", "robot", "doll", "stacking-rings", "toy-boat", "kite", "yo-yo",
                    "puzzle-piece"})},
        {"tools", keptIn(crate, orange, {"hammer", "saw", "wrench", "screwdriver", "bolt", "shovel", "rake", "gear"})},
        {"clothes",
            keptIn(basket, violet,
                {"t-shirt", "jeans", "socks", "dress", "shorts", "coat", "blouse", "scarf", "gloves", "cap"})},
        {"shoes", keptIn(box, sky, {"sneaker", "boot", "shoe", "ballet-shoes", "flip-flop"})},
        {"instruments",
            keptIn(box, violet,
                {"drum", "guitar", "trumpet", "xylophone", "violin", "flute", "maracas", "saxophone", "piano"})},
        {"balls",
            keptIn(bin, sky,
                {"soccer-ball", "basketball", "beach-ball", "tennis-ball", "baseball", "volleyball", "football"})},
        {"flowers", keptIn(bucket, sky, {"tulip", "sunflower", "rose", "daisy", "blossom", "hibiscus", "hyacinth"})},
        {"leaves",
            keptIn(basket, wood, {"maple-leaf", "acorn", "leaves", "fallen-leaves", "chestnut", "clover", "log"})},
        {"washing",
            keptIn(bucket, leaf,
                {"soap", "toothbrush", "sponge", "shampoo", "toothpaste", "comb", "hairbrush", "hair-dryer"})},
        {"school",
            keptIn(box, sun, {"pencil", "book", "scissors", "crayon", "ruler", "paintbrush", "notebook", "pen"})},
        {"party",
            keptIn(box, violet, {"balloon", "party-hat", "gift", "party-popper", "pinata", "lantern", "crown", "bow"})},
        {"beach",
            keptIn(basket, coral,
                {"beach-ball", "sun-hat", "bucket", "flip-flop", "sunglasses", "swimsuit", "shovel", "diving-mask"})},
        {"rubbish",
            keptIn(wheelieBin, leaf,
                {"banana-peel", "red-can", "newspaper", "apple-core", "paper-bag", "jam-jar", "open-tin", "fish-bones",
                    "orange-can", "melon-rind"})},

        {"paper", keptIn(wheelieBin, sky, {"newspaper", "sheet", "letter", "paper-plane", "paper-bag"})},
        {"glass", keptIn(wheelieBin, leaf, {"milk-bottle", "jam-jar", "tumbler", "round-bottle", "cherry-jar"})},
        {"cans", keptIn(wheelieBin, sun, {"red-can", "open-tin", "can", "orange-can", "green-can"})},
        {"scraps", keptIn(wheelieBin, brown, {"apple-core", "banana-peel", "fish-bones", "melon-rind"})},

        {"farm", livingIn(Backdrop::Farm, coral, {"cow", "pig", "rooster", "horse", "sheep", "goat", "chick", "dog"})},
        {"sea",
            livingIn(Backdrop::Sea, sky,
                {"fish", "octopus", "whale", "crab", "dolphin", "starfish", "tropical-fish", "jellyfish", "shark"})},
        {"wild",
            livingIn(
                Backdrop::Savanna, orange, {"giraffe", "zebra", "elephant", "hippo", "rhino", "leopard", "monkey"})},
        {"birds", livingIn(Backdrop::Sky, violet, {"parrot", "dove", "owl", "crow", "eagle", "bird"})},
        {"bugs",
            livingIn(Backdrop::Garden, leaf,
                {"ladybug", "caterpillar", "ant", "snail", "beetle", "grasshopper", "worm", "spider"})},
        {"road",
            livingIn(Backdrop::Town, coral,
                {"car", "bus", "bicycle", "truck", "taxi", "fire-engine", "police-car", "ambulance", "moped"})},
        {"air",
            livingIn(Backdrop::Sky, violet,
                {"airplane", "hot-air-balloon", "kite", "helicopter", "small-airplane", "parachute", "rocket"})},
        {"water", livingIn(Backdrop::Pond, sky, {"sailboat", "ship", "canoe", "speedboat", "toy-boat", "submarine"})},
        {"winter",
            livingIn(Backdrop::Snow, sky, {"snowman", "gloves", "snowflake", "sled", "scarf", "ice-skate", "ski"})},
        {"summer",
            livingIn(Backdrop::Beach, sun,
                {"beach-ball", "sandcastle", "sun", "sun-hat", "swimsuit", "flip-flop", "sunglasses", "ice-cream"})},
        {"space",
            livingIn(
                Backdrop::Space, violet, {"planet", "moon", "star", "rocket", "flying-saucer", "satellite", "comet"})},
    };
    return all.at(name);
}

Items itemsOf(Category const& kind, int count, Random& random)
{
    auto const skipped = std::min<std::ptrdiff_t>(leastOnSign, std::ssize(kind.things) - count);
    return itemsNamed(random.sample(std::vector(kind.things.begin() + skipped, kind.things.end()), count));
}

Container signedVessel(Category const& kind, Size size)
{
    auto vessel = kind.vessel(size, kind.color);
    auto const box
        = Rect::around(vessel.face.at(0.5, 0.47), {size.width * 0.74, std::min(136.0, vessel.face.height * 0.82)});
    vessel.front += sign(examplesOf(kind, box.width), box);
    return vessel;
}

void addCategories(Sorting& sorting, std::vector<std::string> const& names, int each, Random& random)
{
    int const count = static_cast<int>(names.size());
    auto const size = vesselSize(count, sorting.waiting);
    Size const windowSize{924.0 / count - 16, sorting.waiting.headroom - 42};
    auto name = names.begin();
    for (auto const foot : feetInRow(count, sorting.waiting.footLine)) {
        auto const& kind = category(*name++);
        auto items = itemsOf(kind, each, random);
        if (sorting.filling == Filling::Frames)
            items = Items(each, itemNamed(kind.things[random.below(leastOnSign)]));
        sorting.groups.push_back(kind.vessel ? inVessel(signedVessel(kind, size), foot, items)
                                             : groupInWindow(kind, foot, windowSize, items));
    }
}

}
