/*
 * Makes up riddles in which one picture does not belong, because it shows another thing, another
 * colour or another kind. All three makers put the odd picture at the front of the list, and
 * riddleTile() relies on that. Nothing is shuffled for display here, so whoever lays a riddle out
 * has to hide the odd one among the rest.
 */
#include "games/puzzle/finding/Riddles.h"

#include "games/puzzle/finding/Choices.h"
#include "kit/ArtOperations.h"
#include "kit/Layout.h"

#include <algorithm>

namespace content::finding {

namespace {

// Things of one family are too near to each other to be told apart by kind: a fruit is no odd one among sweets.
enum class Family { Living, Edible, Made };

struct Group {
    Family family;
    Names things;
};

// Neighbours, the last and the first included, differ in family, so riddlesByKind(), which walks
// the list in order, changes family with each riddle. The smallest groups have six things, enough
// for riddles of seven pictures.
const std::vector<Group>& allGroups()
{
    using enum Family;
    static const std::vector<Group> groups{
        {Edible, {"apple", "banana", "grapes", "pear", "strawberry", "orange", "pineapple", "cherries"}},
        {Living, {"cow", "pig", "horse", "sheep", "goat", "dog", "cat"}},
        {Made, {"car", "bus", "fire-engine", "tractor", "truck", "taxi", "police-car"}},
        {Living, {"fish", "whale", "dolphin", "shark", "tropical-fish", "pufferfish"}},
        {Made, {"t-shirt", "jeans", "dress", "shorts", "coat", "socks", "blouse"}},
        {Edible, {"cake", "cupcake", "cookie", "doughnut", "ice-cream", "lollipop"}},
        {Living, {"duck", "rooster", "owl", "parrot", "chick", "swan", "flamingo"}},
        {Made, {"drum", "guitar", "trumpet", "violin", "xylophone", "saxophone"}},
        {Edible, {"carrot", "broccoli", "corn", "tomato", "eggplant", "pepper"}},
        {Living, {"elephant", "giraffe", "zebra", "hippo", "tiger", "monkey"}},
        {Made, {"beach-ball", "soccer-ball", "basketball", "baseball", "tennis-ball", "volleyball"}},
        {Living, {"bee", "butterfly", "ladybug", "ant", "beetle", "caterpillar"}},
        {Made, {"hammer", "saw", "wrench", "screwdriver", "shovel", "rake"}},
    };
    return groups;
}

}

std::vector<Riddle> riddlesByPicture(const Names& things, int riddles, int size, Random& random)
{
    const auto names = random.shuffled(unlikeOnes(things, 2 * riddles));
    std::vector<Riddle> result;
    // A name without a partner is dropped. Adding to index, and not taking 1 from the unsigned
    // size, keeps an empty list from wrapping round.
    for (std::size_t index = 0; index + 1 < names.size(); index += 2) {
        const auto& odd = names[index];
        const auto& usual = names[index + 1];
        // size counts the odd one in: all pictures start as the usual one, then the first is
        // overwritten.
        Riddle riddle{std::vector(size, picture(usual)), odd + " among " + usual};
        riddle.pictures.front() = picture(odd);
        result.push_back(riddle);
    }
    return result;
}

std::vector<Riddle> riddlesByColor(Shapes shapes, int riddles, int size, Random& random)
{
    static const Names paintable{"balloon", "fish", "t-shirt", "umbrella", "car", "cup", "dress", "teapot", "heart",
        "dinosaur", "gloves", "puzzle-piece", "telephone", "cap", "bow"};
    // The two of a pair differ in lightness too, for children who mix up red and green.
    constexpr std::array<std::pair<Color, Color>, 6> contrasts{
        {{palette::red, palette::sun}, {palette::sun, palette::violet}, {palette::sky, palette::red},
            {palette::leaf, rgb(0x7a45d6)}, {palette::pink, rgb(0x2a7de1)}, {rgb(0x2a7de1), palette::sun}}};

    const auto colors = random.sample(contrasts, riddles);
    const auto leads = random.sample(paintable, riddles);
    std::vector<Riddle> result;
    for (int index = 0; index < riddles; ++index) {
        const auto names = shapes == Shapes::Same ? Names(size, leads[index]) : random.sample(paintable, size);
        // The usual colour comes first in a pair: red and sun give one sun-coloured thing among
        // red ones.
        const auto [usual, odd] = colors[index];
        Riddle riddle{.name = names.front() + " in " + std::to_string(odd.rgb())};
        for (const auto& name : names)
            riddle.pictures.push_back(withMainColor(picture(name), riddle.pictures.empty() ? odd : usual));
        result.push_back(riddle);
    }
    return result;
}

std::vector<Riddle> riddlesByKind(int variant, int riddles, int size, Random& random)
{
    std::vector<Riddle> result;
    for (int index = 0; index < riddles; ++index) {
        // Each variant goes on where the one before it stopped: with five riddles, variant 2 takes
        // groups 10, 11, 12, 0 and 1 of the thirteen.
        const auto& group = allGroups()[(variant * riddles + index) % allGroups().size()];
        const auto usual = random.sample(group.things, size - 1);
        Names strangers;
        // Three from each group, so that a long list is no likelier to supply the odd one than a
        // short one.
        for (const auto& other : allGroups()) {
            if (other.family != group.family)
                strangers.insert(strangers.end(), other.things.begin(), other.things.begin() + 3);
        }
        // An orange would not stand out among balls.
        std::erase_if(strangers, [&](const auto& name) {
            return std::ranges::any_of(
                usual, [&](const auto& it) { return likeness(picture(name), picture(it)) > lookAlike; });
        });

        const auto odd = random.pick(strangers);
        Riddle riddle{{picture(odd)}, odd + " beside " + usual.front()};
        for (const auto& name : usual)
            riddle.pictures.push_back(picture(name));
        result.push_back(riddle);
    }
    return result;
}

Art riddleTile(const Riddle& riddle)
{
    const auto places = grid(4, 2, {}, {124, 124});
    auto tile = outlined(circle(places.back(), 68), palette::white, palette::sun, 8)
        + riddle.pictures.front().fitted(94).moved(places.back());
    // A riddle of three has two usual pictures, so they are taken as 1, 2, 1; from four on it is
    // 1, 2, 3. With a single picture the remainder would be by zero, so at least two are needed.
    for (std::size_t index = 0; index < 3; ++index)
        tile += riddle.pictures[1 + index % (riddle.pictures.size() - 1)].fitted(100).moved(places[index]);
    return tile;
}

// The names keep the order of the riddles, and equal ones are not merged.
Names castOf(const std::vector<Riddle>& riddles)
{
    Names cast;
    for (const auto& riddle : riddles)
        cast.push_back(riddle.name);
    return cast;
}

}
