#include "games/puzzle/boards/Places.h"

#include "kit/Props.h"
#include "kit/Raster.h"

namespace content::boards {

namespace {

constexpr std::pair<Backdrop, Color> mounts[]{
    {Backdrop::SkyDots, palette::orange},
    {Backdrop::SunStripes, palette::violet},
    {Backdrop::VioletDots, palette::sun},
    {Backdrop::LeafStripes, palette::coral},
    {Backdrop::CoralDots, palette::sky},
};

}

Art Place::scenery(Size size) const
{
    return content::backdrop(backdrop, backdropHeight * size.width / size.height).scaled(size.height / backdropHeight);
}

Art Place::standing(Art const& thing, Point feet) const
{
    auto const placed = thing.standingOn(feet);
    return hasGround() ? shadowUnder(placed) + placed : placed;
}

std::vector<Place> const& allPlaces()
{
    using enum Backdrop;
    static std::vector<Place> const places{
        {Farm, {"pig", "rooster", "cow"}, {"sun", "bee", "butterfly", "kite"}, {"tree", "barn", "sunflower"},
            {"chick", "pumpkin", "rabbit", "wheelbarrow"}},
        {Sea, {"octopus", "submarine", "tropical-fish"}, {"jellyfish", "pufferfish", "fish", "squid"},
            {"dolphin", "turtle", "shrimp"}, {"crab", "starfish", "coral", "anchor"}},
        {Town, {"car", "bus", "fire-engine"}, {"helicopter", "sun", "airplane", "balloon"},
            {"traffic-light", "mailbox", "tree"}, {"traffic-cone", "moped", "taxi", "bicycle"}},
        {Savanna, {"elephant", "zebra", "leopard"}, {"hot-air-balloon", "butterfly", "small-airplane", "dove"},
            {"giraffe", "palm-tree", "flamingo"}, {"turtle", "snake", "grass", "monkey"}},
        {Playroom, {"teddy-bear", "pinata", "train"}, {"balloon", "kite", "painting", "star"},
            {"stacking-rings", "doll", "potted-plant"}, {"beach-ball", "block", "drum", "car"}},
        {Pond, {"duck", "swan", "toy-boat"}, {"butterfly", "sun", "bee", "hot-air-balloon"},
            {"flamingo", "grass", "goose"}, {"water-lily", "rubber-duck", "turtle", "life-ring"}},
        {Space, {"flying-saucer", "planet", "rocket"}, {"star", "moon", "comet", "sun"},
            {"earth", "satellite", "full-moon"}, {"alien", "telescope", "gem", "robot"}},
        {Garden, {"snail", "cat", "rabbit"}, {"bee", "butterfly", "sun", "kite"}, {"sunflower", "tulip", "rose"},
            {"ladybug", "strawberry", "toadstool", "pumpkin"}},
        {Snow, {"penguin", "mammoth", "snowman"}, {"snowflake", "sun", "helicopter", "hot-air-balloon"},
            {"fir-tree", "igloo", "house"}, {"sled", "gift", "seal", "ski"}},
        {Jungle, {"tiger", "monkey", "parrot"}, {"butterfly", "sun", "bee", "dove"}, {"palm-tree", "hut", "flamingo"},
            {"hibiscus", "pineapple", "toadstool", "snail"}},
        {Beach, {"crab", "sandcastle", "turtle"}, {"kite", "airplane", "hot-air-balloon", "helicopter"},
            {"palm-tree", "flamingo", "life-ring"}, {"bucket", "starfish", "beach-ball", "watermelon"}},
        {Forest, {"owl", "hedgehog", "squirrel"}, {"butterfly", "maple-leaf", "bee", "sun"},
            {"fir-tree", "deer", "log"}, {"toadstool", "acorn", "rabbit", "snail"}},
        {Party, {"cake", "gift", "cupcake"}, {"balloon", "notes", "star", "party-popper"},
            {"party-hat", "milkshake", "juice"}, {"candy", "doughnut", "strawberry", "lollipop"}},
        {Meadow, {"dog", "sheep", "tractor"}, {"hot-air-balloon", "sun", "kite", "butterfly"},
            {"house", "tree", "sunflower"}, {"tulip", "soccer-ball", "hedgehog", "chick"}},
    };
    return places;
}

Backdrop tableCloth(int number)
{
    return mounts[number % std::size(mounts)].first;
}

Color frameColor(int number)
{
    return mounts[number % std::size(mounts)].second;
}

double unlikeness(Art const& first, Art const& second, Rect const& box)
{
    constexpr int samplesAcross = 32;
    constexpr double leastSeenDifference = 0.12;
    auto const firstPixels = rasterise(first, box, samplesAcross, samplesAcross).pixels;
    auto const secondPixels = rasterise(second, box, samplesAcross, samplesAcross).pixels;
    int unlike = 0;
    for (size_t index = 0; index < firstPixels.size(); ++index)
        unlike += difference(firstPixels[index], secondPixels[index]) > leastSeenDifference;
    return static_cast<double>(unlike) / static_cast<double>(firstPixels.size());
}

}
