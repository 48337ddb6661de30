/*
 * Holds the table of themes, each a name, a backdrop and a list of thing names, and finds a theme
 * in it by name. The lists come in two sorts: some are written out, while others ask namesOf for a
 * whole kind and so follow the vocabulary tables. Both functions hand out references to the same
 * static table, which stays alive until the program ends.
 */
#include "vocabulary/Themes.h"

#include <algorithm>
#include <stdexcept>

namespace content {

// Building the table calls namesOf, which in turn makes allThings build its own table, so nothing
// on that side may call allThemes: re-entering a static that is still being initialised is
// undefined behaviour.
const std::vector<Theme>& allThemes()
{
    using enum Backdrop;
    // Written-out names are not checked here; one that the vocabulary lacks throws when thing or
    // picture is asked for it. A new fruit joins its theme by itself, in table order, whereas a
    // new farm animal has to be added to the list by hand. The queries leave the body unset, which
    // keeps names ending in -face out. Things may recur, as toy-boat does in toys, bathroom and
    // pond, and so may backdrops: Meadow serves pets, birds and flowers, so a backdrop does not
    // identify a theme. Farm and Garden here are Backdrop values, not those of Home.
    static const std::vector<Theme> themes{
        {"farm", Farm,
            {"cow", "pig", "horse", "sheep", "rooster", "duck", "rabbit", "goat", "chick", "dog", "donkey", "turkey",
                "goose", "cat", "tractor"}},
        {"fruit", Picnic, namesOf({.kind = Kind::Fruit})},
        {"sea", Sea, namesOf({.kind = Kind::SeaAnimal})},
        {"toys", Playroom,
            {"teddy-bear", "robot", "block", "kite", "rubber-duck", "doll", "drum", "spinning-top", "stacking-rings",
                "toy-boat", "beach-ball", "puzzle-piece", "xylophone", "yo-yo", "dice"}},
        {"savanna", Savanna,
            {"elephant", "giraffe", "zebra", "lion", "hippo", "rhino", "leopard", "flamingo", "crocodile", "monkey",
                "camel", "snake"}},
        {"vehicles", Town,
            {"car", "bus", "fire-engine", "tractor", "police-car", "bicycle", "truck", "ambulance", "racing-car",
                "motorcycle", "taxi", "moped", "lorry", "van", "pickup", "rickshaw"}},
        {"sweets", Shop, namesOf({.kind = Kind::Sweet})},
        {"garden", Garden,
            {"butterfly", "bee", "ladybug", "snail", "caterpillar", "ant", "worm", "grasshopper", "beetle", "spider",
                "watering-can", "sunflower", "wheelbarrow"}},
        {"clothes", Bedroom,
            {"t-shirt", "jeans", "dress", "socks", "cap", "boot", "coat", "scarf", "gloves", "shorts", "sneaker",
                "sun-hat", "glasses", "bow"}},
        {"forest", Forest,
            {"squirrel", "owl", "deer", "hedgehog", "fox", "bear", "rabbit", "toadstool", "beaver", "acorn", "raccoon",
                "wolf", "badger", "skunk"}},
        {"kitchen", Kitchen, namesOf({.kind = Kind::Kitchenware})},
        {"beach", Beach,
            {"beach-ball", "crab", "sandcastle", "shell", "starfish", "bucket", "sunglasses", "ice-cream", "life-ring",
                "flip-flop", "sun-hat", "shovel", "swimsuit", "diving-mask"}},
        {"music", Stage, namesOf({.kind = Kind::Instrument})},
        {"jungle", Jungle,
            {"monkey", "tiger", "parrot", "snake", "crocodile", "gorilla", "panda", "sloth", "peacock", "koala",
                "orangutan", "lizard", "butterfly"}},
        {"vegetables", Garden, namesOf({.kind = Kind::Vegetable})},
        {"snow", Snow,
            {"snowman", "penguin", "polar-bear", "sled", "seal", "snowflake", "igloo", "gloves", "scarf", "ice-skate",
                "moose", "ski", "mammoth"}},
        {"tools", Workshop,
            {"hammer", "saw", "wrench", "screwdriver", "toolbox", "hard-hat", "ladder", "shovel", "bolt", "gear",
                "paintbrush", "flashlight", "magnet"}},
        {"pets", Meadow,
            {"dog", "cat", "rabbit", "turtle", "parrot", "mouse", "hamster", "poodle", "horse", "chick", "lizard"}},
        {"space", Space,
            {"rocket", "star", "moon", "planet", "astronaut", "earth", "flying-saucer", "alien", "sun", "satellite",
                "comet", "telescope"}},
        {"bathroom", Bathroom,
            {"rubber-duck", "soap", "toothbrush", "sponge", "towel", "shampoo", "comb", "bathtub", "toothpaste",
                "hair-dryer", "mirror", "toilet-paper", "hairbrush", "toy-boat"}},
        {"pond", Pond,
            {"duck", "frog", "swan", "turtle", "fish", "flamingo", "water-lily", "otter", "beaver", "goose", "toy-boat",
                "snail"}},
        {"fair", Fair,
            {"balloon", "popcorn", "carousel-horse", "lollipop", "ice-cream", "circus-tent", "ticket", "teddy-bear",
                "top-hat", "ferris-wheel", "target", "magic-wand"}},
        {"meals", Kitchen, namesOf({.kind = Kind::Meal})},
        {"sky", Sky,
            {"airplane", "sun", "hot-air-balloon", "bird", "helicopter", "rainbow", "kite", "balloon", "butterfly",
                "parachute", "dove", "rain", "eagle"}},
        {"school", WoodTable,
            {"pencil", "book", "scissors", "backpack", "crayon", "palette", "paintbrush", "ruler", "abacus", "earth",
                "pen", "set-square", "magnifying-glass"}},
        {"birds", Meadow, namesOf({.kind = Kind::Bird})},
        {"party", Party,
            {"cake", "gift", "balloon", "party-hat", "cupcake", "candle", "candy", "pinata", "party-popper", "crown",
                "juice", "lollipop"}},
        {"bedroom", Bedroom,
            {"bed", "teddy-bear", "lamp", "pillow", "alarm-clock", "book", "socks", "chair", "flashlight",
                "baby-bottle", "doll", "hairbrush"}},
        {"flowers", Meadow,
            {"tulip", "sunflower", "rose", "daisy", "blossom", "hyacinth", "clover", "hibiscus", "seedling", "bouquet",
                "potted-plant"}},
        {"sports", LeafStripes,
            {"soccer-ball", "tennis-racket", "basketball", "skateboard", "trophy", "football", "roller-skate",
                "bicycle", "paddle", "medal", "skittles", "scooter", "baseball"}},
    };
    return themes;
}

const Theme& theme(std::string_view name)
{
    // Compares exact names in order, so case counts, and of two themes with one name the first
    // would be found. allThemes returns a reference, which lets the iterator outlive this call and
    // be compared with end.
    auto found = std::ranges::find(allThemes(), name, &Theme::name);
    if (found == allThemes().end())
        throw std::runtime_error("there is no theme \"" + std::string(name) + '"');
    // The reference points into the static table, so callers may keep it.
    return *found;
}

}
