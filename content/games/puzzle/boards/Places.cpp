/*
 * Supplies what pictures of a place are made of, and the cloth and frame they are laid on. A
 * Subject draws its own figure, then takes four smaller things for the postcard from the table
 * behind placeOf. Cloth and frame colour come from one list by the same number, so they match only
 * if the caller passes the same number to both. unlikeness compares two finished pictures by
 * sampling their colours.
 */
#include "games/puzzle/boards/Places.h"

#include "kit/Props.h"
#include "kit/Raster.h"

#include <map>

namespace content::boards {

namespace {

// Each colour is chosen for the backdrop beside it, and no backdrop is listed twice, so
// neighbouring numbers differ even where the list starts again.
constexpr std::pair<Backdrop, Color> mounts[]{
    {Backdrop::SkyDots, palette::orange},
    {Backdrop::SunStripes, palette::violet},
    {Backdrop::VioletDots, palette::sun},
    {Backdrop::LeafStripes, palette::coral},
    {Backdrop::CoralDots, palette::sky},
};

}

const Place& placeOf(Backdrop backdrop)
{
    using enum Backdrop;
    // Every place needs at least three names in each of its first two lists, because
    // Subject::postcard may strike one out and still draws two. Sky has just three in both. The
    // table is built on the first call and lives on, so the returned reference stays valid.
    static const std::map<Backdrop, Place> places{
        {Farm,
            {{"sun", "bee", "butterfly", "kite", "balloon"}, {"chick", "pumpkin", "sunflower", "wheelbarrow"},
                {"barn", "tree"}}},
        {Town, {{"helicopter", "sun", "airplane", "balloon", "kite"}, {"traffic-cone", "moped", "bicycle"}, {}}},
        {Bedroom,
            {{"star", "moon", "painting", "balloon", "kite"}, {"teddy-bear", "robot", "sneaker", "block"},
                {"bed", "potted-plant"}}},
        {Savanna,
            {{"hot-air-balloon", "butterfly", "small-airplane", "helicopter", "bee"},
                {"turtle", "snake", "grass", "flamingo"}, {"giraffe", "palm-tree"}}},
        {Playroom,
            {{"balloon", "kite", "painting", "star", "small-airplane"}, {"beach-ball", "block", "drum", "car"},
                {"sofa", "potted-plant"}}},
        {Garden,
            {{"bee", "butterfly", "sun", "kite", "balloon"}, {"ladybug", "watering-can", "tulip", "pumpkin"},
                {"tree", "doghouse"}}},
        {Snow,
            {{"snowflake", "sun", "helicopter", "hot-air-balloon", "airplane"}, {"sled", "gift", "penguin", "ski"},
                {"fir-tree", "snowman"}}},
        {Jungle,
            {{"butterfly", "sun", "bee", "small-airplane", "hot-air-balloon"},
                {"hibiscus", "pineapple", "parrot", "snail"}, {"palm-tree", "hut"}}},
        {Beach,
            {{"kite", "airplane", "hot-air-balloon", "helicopter", "balloon"},
                {"bucket", "starfish", "beach-ball", "crab"}, {"palm-tree", "sandcastle"}}},
        {Forest,
            {{"butterfly", "maple-leaf", "bee", "sun", "kite"}, {"toadstool", "acorn", "squirrel", "snail"},
                {"fir-tree", "tent"}}},
        {Party,
            {{"balloon", "notes", "star", "lantern", "heart"}, {"gift", "drum", "cupcake", "teddy-bear"},
                {"pinata", "cake"}}},
        {Meadow,
            {{"hot-air-balloon", "sun", "kite", "butterfly", "bee"}, {"tulip", "soccer-ball", "toadstool", "chick"},
                {"castle", "tree"}}},
        {Fair,
            {{"balloon", "kite", "hot-air-balloon", "sun", "airplane"}, {"popcorn", "drum", "gift", "teddy-bear"},
                {"ferris-wheel", "circus-tent"}}},
        {Desert,
            {{"hot-air-balloon", "small-airplane", "helicopter", "kite", "parachute"},
                {"snake", "turtle", "backpack", "watermelon"}, {"camel", "cactus"}}},
        {Bathroom, {{"bubbles", "painting", "star"}, {"soap", "sponge", "toy-boat", "bucket"}, {}}},
        {Pond,
            {{"butterfly", "sun", "bee", "hot-air-balloon"}, {"water-lily", "rubber-duck", "turtle", "life-ring"}, {}}},
        {Sea, {{"jellyfish", "pufferfish", "fish", "squid"}, {"crab", "starfish", "coral", "anchor"}, {}}},
        {Sky, {{"sun", "rainbow", "kite"}, {"hot-air-balloon", "helicopter", "balloon"}, {}}},
        {Space, {{"star", "moon", "comet", "rocket"}, {"alien", "telescope", "gem", "robot"}, {}}},
    };
    return places.at(backdrop);
}

Art Subject::figure(int variant) const
{
    // The variant changes only rides, where it picks the riders and the direction. A plain thing
    // looks the same for every variant.
    return ride ? ride(paint).withRiders(variant) : picture(name);
}

Postcard Subject::postcard(Size size, const Art& figure, Random& random) const
{
    // The list is taken by value, so that striking out the subject's own name leaves the shared
    // table whole. Without that step the figure could turn up again as one of the small things
    // beside it.
    const auto twoOf = [&](Names names) {
        std::erase(names, name);
        return random.sample(names, 2);
    };
    const auto low = twoOf(placeOf(place).low);
    const auto high = twoOf(placeOf(place).high);
    return {size, place, figure, {low[0], low[1], high[0], high[1]}};
}

Backdrop tableCloth(int number)
{
    // Number 7 gives entry 2, for which frameColor(7) returns the colour.
    return mounts[number % std::size(mounts)].first;
}

Color frameColor(int number)
{
    return mounts[number % std::size(mounts)].second;
}

Art pictureFrame(Size size, Color color)
{
    // The colour reaches 20 beyond the picture and the cream 5, so a coloured rim of 15 and a
    // cream one of 5 stay visible around it.
    const auto box = Rect::around({}, size);
    return raised(roundedRect(box.grown(20), 34), color) + fill(roundedRect(box.grown(5), 18), palette::cream);
}

double unlikeness(const Art& first, const Art& second, const Rect& box)
{
    constexpr int samplesAcross = 32;
    constexpr double leastSeenDifference = 0.12;
    // Both are sampled over the same box and grid, so equal indices mean the same spot. Of the 32
    // * 32 = 1024 samples, 256 that differ by more than the threshold give 0.25.
    const auto firstPixels = rasterise(first, box, samplesAcross, samplesAcross).pixels;
    const auto secondPixels = rasterise(second, box, samplesAcross, samplesAcross).pixels;
    int unlike = 0;
    for (size_t index = 0; index < firstPixels.size(); ++index)
        unlike += difference(firstPixels[index], secondPixels[index]) > leastSeenDifference;
    return static_cast<double>(unlike) / static_cast<double>(firstPixels.size());
}

}
