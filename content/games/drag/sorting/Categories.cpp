/*
 * Holds the table of things that belong together and builds sorting groups from it. For each name
 * addCollectors looks up the category, picks the items, draws a vessel with examples on its sign
 * and seats the collecting animal behind it. The order of a category's things matters: the first
 * ones are the examples on the sign, and itemsOf avoids the first two where it can.
 */
#include "games/drag/sorting/Categories.h"

#include "games/drag/sorting/Litter.h"
#include "kit/ArtOperations.h"

#include <algorithm>

namespace content {

using namespace palette;

namespace {

// Also the number of things that itemsOf tries to skip, and the number among which addCollectors
// chooses for Filling::Frames. These first two are on every sign, whatever its width.
constexpr int leastOnSign = 2;
constexpr int mostOnSign = 3;

// A sign wider than 300 shows three things, one of exactly 300 still two. A category therefore
// needs at least three things.
std::vector<std::string> examplesOf(const Category& kind, double signWidth)
{
    return {kind.things.begin(), kind.things.begin() + (signWidth > 300 ? mostOnSign : leastOnSign)};
}

}

const Category& category(const std::string& name)
{
    // Built on the first call and kept from then on, so the returned reference stays valid. An
    // unknown name makes at throw std::out_of_range.
    static const std::map<std::string, Category> all{
        {"fruit",
            {basket, wood, "monkey", "",
                {"apple", "banana", "grapes", "strawberry", "pear", "orange", "cherries", "watermelon", "pineapple"}}},
        {"vegetables",
            {crate, leaf, "rabbit", "",
                {"carrot", "broccoli", "corn", "lettuce", "peas", "potato", "onion", "cucumber", "eggplant"}}},
        {"sweets",
            {box, pink, "bear", "party-hat",
                {"cupcake", "lollipop", "doughnut", "cookie", "candy", "ice-cream", "chocolate", "cake", "sundae"}}},
        {"dishes",
            {crate, sky, "pig", "chef-hat", {"cup", "plate", "spoon", "pot", "teapot", "fork", "bowl", "whisk"}}},
        {"toys",
            {chest, coral, "puppy", "",
                {"teddy-bear", "block", "spinning-top", "robot", "doll", "stacking-rings", "toy-boat", "kite", "yo-yo",
                    "puzzle-piece"}}},
        {"tools",
            {crate, orange, "hippo", "hard-hat",
                {"hammer", "saw", "wrench", "screwdriver", "bolt", "shovel", "rake", "gear"}}},
        {"clothes",
            {basket, violet, "sheep", "",
                {"t-shirt", "jeans", "socks", "dress", "shorts", "coat", "blouse", "scarf", "gloves", "cap"}}},
        {"shoes", {box, sky, "fox", "", {"sneaker", "boot", "shoe", "ballet-shoes", "flip-flop"}}},
        {"instruments",
            {box, violet, "lion", "top-hat",
                {"drum", "guitar", "trumpet", "xylophone", "violin", "flute", "maracas", "saxophone", "piano"}}},
        {"balls",
            {bin, sky, "tiger", "cap",
                {"soccer-ball", "basketball", "beach-ball", "tennis-ball", "baseball", "volleyball", "football"}}},
        {"flowers",
            {bucket, sky, "cow", "sun-hat",
                {"tulip", "sunflower", "rose", "daisy", "blossom", "hibiscus", "hyacinth"}}},
        {"leaves",
            {basket, wood, "fox", "", {"maple-leaf", "acorn", "leaves", "fallen-leaves", "chestnut", "clover", "log"}}},
        {"washing",
            {bucket, leaf, "elephant", "",
                {"soap", "toothbrush", "sponge", "shampoo", "toothpaste", "comb", "hairbrush", "hair-dryer"}}},
        {"school",
            {box, sun, "panda", "",
                {"pencil", "book", "scissors", "crayon", "ruler", "paintbrush", "notebook", "pen"}}},
        {"party",
            {box, violet, "cat", "party-hat",
                {"balloon", "party-hat", "gift", "party-popper", "pinata", "lantern", "crown", "bow"}}},
        {"beach",
            {basket, coral, "frog", "",
                {"beach-ball", "sun-hat", "bucket", "flip-flop", "sunglasses", "swimsuit", "shovel", "diving-mask"}}},
        {"rubbish",
            {wheelieBin, leaf, "bimble", "",
                {"banana-peel", "red-can", "newspaper", "apple-core", "paper-bag", "jam-jar", "open-tin", "fish-bones",
                    "orange-can", "melon-rind"}}},

        {"paper", {wheelieBin, sky, "koala", "", {"newspaper", "sheet", "letter", "paper-plane", "paper-bag"}}},
        {"glass", {wheelieBin, leaf, "frog", "", {"milk-bottle", "jam-jar", "tumbler", "round-bottle", "cherry-jar"}}},
        {"cans", {wheelieBin, sun, "bimble", "", {"red-can", "open-tin", "can", "orange-can", "green-can"}}},
        {"scraps", {wheelieBin, brown, "pig", "", {"apple-core", "banana-peel", "fish-bones", "melon-rind"}}},
    };
    return all.at(name);
}

Items itemsOf(const Category& kind, int count, Random& random)
{
    // Leaves out the two things on the sign unless too few would remain. Nine things and a count
    // of 4 skip two; four things and a count of 3 skip only min(2, 1) = 1. The count must not
    // exceed the number of things, or the start would lie before the list.
    const auto skipped = std::min<std::ptrdiff_t>(leastOnSign, std::ssize(kind.things) - count);
    return itemsNamed(random.sample(std::vector(kind.things.begin() + skipped, kind.things.end()), count));
}

Container signedVessel(const Category& kind, Size size)
{
    auto vessel = kind.vessel(size, kind.color);
    // The sign is sized by the vessel's width but limited by its face: a face 200 high gives
    // min(136, 184) = 136, one 108 high about 99. At 0.74 of the width, a third example needs a
    // vessel wider than about 405.
    const auto box
        = Rect::around(vessel.face.at(0.5, 0.47), {size.width * 0.74, std::min(136.0, vessel.face.height * 0.92)});
    vessel.front += sign(examplesOf(kind, box.width), box);
    return vessel;
}

// Appends one group for each name and leaves existing groups alone. The waiting and filling of the
// sorting must be set beforehand, since the sizes, the places and the choice of items depend on
// them.
void addCollectors(Sorting& sorting, const std::vector<std::string>& names, int each, Random& random)
{
    const int count = static_cast<int>(names.size());
    // The vessels are low, so that the collectors can see over what is put in.
    const Size size{vesselSize(count, sorting.waiting).width, 200};
    const double scale = count == 2 ? 0.74 : 0.68;
    // Taking away the scaled neck puts the animal's neck at (0, -166) at either scale.
    const Point seat = Point{0, -166} - Pet::neck * scale;
    // Advances together with the feet, so the names are seated in the order of the row.
    auto name = names.begin();
    // Three stand a little closer than other containers do, so that the ears and hats on the left keep clear of Back.
    auto feet = feetInRow(count, sorting.waiting.footLine + 16);
    for (auto& foot : feet)
        foot.x *= count > 2 ? 0.9 : 1;
    for (const auto foot : feet) {
        const auto& kind = category(*name++);
        // For Frames the group gets the same thing several times, one of the two that its sign is
        // sure to show. Otherwise it gets a sample of different names from itemsOf.
        const auto items = sorting.filling == Filling::Frames
            ? Items(each, itemNamed(kind.things[random.below(leastOnSign)]))
            : itemsOf(kind, each, random);
        auto group = inVessel(signedVessel(kind, size), foot, items, 126);
        // Handles pass behind the head.
        group.back = clipped(group.back, subtract(rect(group.back.bounds()), headShape().scaled(scale).moved(seat)));
        group.host = sittingHost(kind.collector, kind.hat, seat, scale);
        sorting.groups.push_back(group);
    }
}

}
