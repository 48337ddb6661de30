/*
 * Holds the table of outings, each a runner, a shirt, a treat, hurdles and a landscape, and builds
 * from them the parts that running games have in common. A game asks outingOf for its share and
 * level, then uses that outing to get a Game with tile, cast and backdrop already in place. The
 * medal and the progress bar need just the name of the treat, and the bar carries the medal as its
 * badge. The outings are never copied or changed here, so the references handed out stay valid
 * until the program ends.
 */
#include "games/trace/running/Outings.h"

#include "kit/ArtOperations.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content {

using namespace palette;
using enum Landscape::Sky;
using enum Landscape::Distance;

namespace {

// Shares are consecutive runs of this many rows in the table, so it must agree with how the rows
// are grouped there.
constexpr int outingsInShare = 8;

constexpr Color grass = rgb(0x92d86f);
constexpr Color lushGrass = rgb(0x62c47f);
constexpr Color dryGrass = rgb(0xe3cf72);
constexpr Color darkGrass = rgb(0x4f9a86);
constexpr Color sand = rgb(0xffe09a);
constexpr Color snow = rgb(0xf4f9ff);
constexpr Color earth = rgb(0xecca92);
constexpr Color clay = rgb(0xdca273);
constexpr Color paving = rgb(0xd3cfe0);
constexpr Color green = rgb(0x45b062);
constexpr Color pine = rgb(0x2f9470);

// Fields are given by position, so a row must follow the order of Outing and then of Landscape:
// sky, distance, ground, track, foliage, landmarks, trimmings. The two colours in front of the
// foliage are easy to swap unnoticed, since all three have the same type.
const std::vector<Outing>& outings()
{
    // Position decides who gets a row: inserting one in the middle pushes the later ones along,
    // across the borders of the shares. The first landmark of a row also appears on the tile, so
    // its order there matters too. Landmarks carry their heights, while trimmings are names alone
    // and get theirs from the strip. The rows from the panda on have no hurdles, so code that
    // picks a hurdle must not be given them.
    static const std::vector<Outing> all{
        {"puppy", sky, "bone", {"log", "watering-can"},
            {Day, Hills, grass, earth, green, {{"crown-tree", 240}, {"doghouse", 130}, {"fence", 70}, {"bush", 70}},
                {"tulip", "grass"}}},
        {"pirate", coral, "coin", {"sandcastle", "anchor", "crab"},
            {Day, Sea, sand, rgb(0xfff0c8), green, {{"palm", 270}, {"hut", 150}, {"palm", 210}, {"parasol", 130}},
                {"shell", "starfish"}}},
        {"bear", leaf, "honey", {"log", "toadstool", "rock"},
            {Sunset, Peaks, rgb(0xd9bd62), clay, rgb(0xf08a3c), {{"crown-tree", 270}, {"fir", 220}, {"deer", 130}},
                {"toadstool", "acorn", "maple-leaf"}}},
        {"astronaut", rgb(0xeef0fa), "star", {"rock", "toolbox", "satellite"},
            {Space, Mesas, rgb(0xb3addb), rgb(0xd9d5f0), violet,
                {{"upright-rocket", 260}, {"rock", 90}, {"flying-saucer", 170}, {"telescope", 120}}, {"rock", "gem"}}},
        {"pig", violet, "apple", {"pumpkin", "wheelbarrow", "bucket"},
            {Day, Hills, rgb(0xb9dc66), clay, green,
                {{"barn", 210}, {"fence", 70}, {"tractor", 140}, {"crown-tree", 220}}, {"wheat", "sunflower"}}},
        {"cat", orange, "fish", {"bin", "parcel", "potted-plant"},
            {Night, Towers, darkGrass, rgb(0xa9a4d0), pine, {{"cottage", 220}, {"crown-tree", 200}, {"cottage", 180}},
                {"bush", "daisy"}}},
        {"lion", sky, "drumstick", {"rock", "bongo"},
            {Sunset, Mesas, dryGrass, clay, rgb(0x9cb34f),
                {{"giraffe", 220}, {"crown-tree", 240}, {"zebra", 130}, {"bush", 70}}, {"grass"}}},
        {"princess", pink, "gem", {"rose", "gift", "frog"},
            {Dawn, Peaks, rgb(0xa5e0a0), rgb(0xffe3ee), rgb(0xff9fcf),
                {{"castle", 260}, {"crown-tree", 210}, {"swan", 100}, {"fountain", 130}}, {"rose", "blossom"}}},

        {"rabbit", coral, "carrot", {"watering-can", "lettuce", "wheelbarrow"},
            {Dawn, Hills, grass, clay, green, {{"sunflower", 220}, {"fence", 80}, {"cottage", 190}, {"tulip", 160}},
                {"seedling", "daisy"}}},
        {"monkey", sun, "banana", {"log", "turtle", "pineapple"},
            {Day, Peaks, lushGrass, earth, pine, {{"palm", 290}, {"bush", 90}, {"palm", 220}, {"hut", 160}},
                {"hibiscus", "grass"}}},
        {"builder", orange, "wrench", {"traffic-cone", "barrier", "bricks"},
            {Day, Towers, rgb(0xe6c48e), paving, green,
                {{"crane", 270}, {"truck", 140}, {"cottage", 190}, {"fence", 70}}, {"rock", "traffic-cone"}}},
        {"dog", red, "gift", {"snowman", "sled"},
            {Night, Peaks, rgb(0xe2e9ff), rgb(0xb9d4f7), pine,
                {{"fir", 260}, {"igloo", 170}, {"fir", 190}, {"cottage", 170}}, {"snowflake", "fir"}}},
        {"explorer", leaf, "compass", {"cactus", "rock"},
            {Sunset, Mesas, rgb(0xf9cf85), rgb(0xffe7b8), green, {{"cactus", 210}, {"camel", 160}, {"palm", 240}},
                {"rock", "cactus"}}},
        {"cow", sky, "clover", {"bucket", "log"},
            {Day, Peaks, grass, earth, pine, {{"cottage", 180}, {"fir", 250}, {"goat", 110}, {"fence", 60}},
                {"daisy", "hyacinth"}}},
        {"clown", violet, "popcorn", {"drum", "beach-ball", "gift"},
            {Dawn, Towers, grass, rgb(0xffe9a8), green,
                {{"circus-tent", 230}, {"ferris-wheel", 280}, {"carousel-horse", 150}}, {"balloon", "tulip"}}},
        {"footballer", red, "soccer-ball", {"traffic-cone", "goal"},
            {Day, Towers, lushGrass, rgb(0xf0957a), green, {{"goal", 190}, {"school", 220}, {"crown-tree", 220}},
                {"grass", "daisy"}}},

        {"panda", coral, "dumpling", {},
            {Dawn, Peaks, lushGrass, earth, rgb(0xffb0d2), {{"bamboo", 250}, {"crown-tree", 220}, {"bamboo", 190}},
                {"blossom", "grass"}}},
        {"bimble", sun, "cupcake", {},
            {Dawn, Hills, rgb(0xffc4dd), cream, rgb(0x8fe0d0),
                {{"lollipop", 210}, {"ice-cream", 220}, {"crown-tree", 200}, {"cake", 160}}, {"candy", "cherries"}}},
        {"hippo", orange, "starfish", {},
            {Water, Mesas, rgb(0xf0dca0), rgb(0xfaeec5), pine,
                {{"coral", 190}, {"anchor", 130}, {"bush", 80}, {"coral", 130}}, {"shell", "grass"}}},
        {"sheep", violet, "star", {},
            {Night, Hills, darkGrass, rgb(0xc9b9c8), pine,
                {{"cottage", 170}, {"fir", 250}, {"fence", 70}, {"crown-tree", 210}}, {"toadstool", "grass"}}},
        {"elephant", red, "watermelon", {},
            {Sunset, Sea, rgb(0xbfd46c), earth, green, {{"palm", 260}, {"flamingo", 140}, {"bush", 80}, {"hut", 150}},
                {"grass", "hibiscus"}}},
        {"firefighter", red, "raindrop", {},
            {Day, Towers, grass, paving, green,
                {{"fire-engine", 180}, {"cottage", 210}, {"crown-tree", 210}, {"hospital", 200}}, {"bush", "tulip"}}},
        {"tiger", sky, "snowflake", {},
            {Day, Peaks, snow, rgb(0xcfe6fb), pine, {{"fir", 260}, {"snowman", 130}, {"fir", 190}, {"moose", 110}},
                {"rock", "fir"}}},
        {"wizard", violet, "magic-wand", {},
            {Space, Peaks, rgb(0x7c8fd6), rgb(0xd0c4f2), rgb(0x5fd6c4),
                {{"toadstool", 200}, {"crown-tree", 250}, {"castle", 220}, {"toadstool", 130}}, {"gem", "toadstool"}}},

        {"fox", leaf, "strawberry", {},
            {Day, Sea, grass, earth, green, {{"tent", 170}, {"crown-tree", 240}, {"sunflower", 170}, {"bush", 80}},
                {"daisy", "clover"}}},
    };
    return all;
}

}

// Both strings are taken by value and moved on into the Game.
Game Outing::game(std::string className, std::string instruction) const
{
    Game game{
        .className = std::move(className),
        .instruction = std::move(instruction),
        .tile = landscape.medallion(150) + runner().portrait().scaled(0.82).moved({10, 112})
            + withRim(picture(treat, 76), 5).moved({122, -52}),
        .cast = {runnerName, treat},
    };
    // Added under a name so that it can be found in the movie, and made untouchable so that it
    // takes no touches meant for the game.
    game.root.add("backdrop", landscape.backdrop()).untouchable();
    return game;
}

const Outing& outingOf(Share share, const Level& level)
{
    // Second with index 3 gives 1 * 8 + 3 = 11, the dog. The last share has a single row, the fox
    // at 24, so any higher index there makes at() throw. In the other shares an index of 8 or more
    // does not throw but lands in the next share, so callers must keep their levels within the
    // share.
    return outings().at(static_cast<int>(share) * outingsInShare + level.index);
}

Art medal(const std::string& treat, double radius)
{
    // Brightness above which the first colour of a treat counts as pale. A pale treat gets a
    // violet face and a darker one a cream face.
    constexpr double pale = 0.75;
    const auto thing = picture(treat, radius * 1.28);
    const auto face = colorsOf(thing).front().brightness() > pale ? violet : cream;
    // For a radius of 50 the face has a radius of 43.5, which leaves a yellow ring of 6.5, and the
    // treat is drawn at a size of 64.
    return sketch::disc({}, radius, sun) + sketch::disc({}, radius * 0.87, face) + thing;
}

Clip progressBar(const Rect& box, const std::string& treat, int frames)
{
    // Half the height, so the ends of the bar are round and the badge fits the left one exactly.
    const double radius = box.height / 2;
    const Rect groove = box.grown(-radius * 0.3);
    Clip bar;
    bar.add(sketch::box(box, white, radius) + sketch::box(groove, rgb(0xe4dff0), groove.height / 2));
    // Starts at 2 because the first frame shows the bare groove. With `frames` at 1 the loop does
    // not run, so the division by frames - 1 never meets zero.
    for (int frame = 2; frame <= frames; ++frame) {
        Rect filled = groove;
        // Growth starts from the bar's height instead of from nothing, because the badge covers
        // about that much of the left end. For a bar of 440 by 40 with 5 frames, the groove is 428
        // long and the filling measures 137, 234, 331 and 428 on frames 2 to 5.
        filled.width = box.height + (groove.width - box.height) * (frame - 1) / (frames - 1);
        // Shown on its own frame alone, so fillings replace one another.
        bar.add(sketch::box(filled, leaf, groove.height / 2)).on(frame);
    }
    const Point badge{box.x + radius, box.centre().y};
    // Added last, to lie over the left end of the filling.
    bar.add(medal(treat, radius).moved(badge));
    return bar;
}

}
