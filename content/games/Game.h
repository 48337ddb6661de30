#pragma once

#include "kit/Backdrops.h"
#include "kit/Random.h"
#include "kit/Scene.h"
#include "pipeline/Job.h"

namespace content {

// Which game of its share a recipe is asked for.
struct Level {
    int list = 0;
    // From 0 to `count` - 1. Games must grow harder with it.
    int index = 0;
    int count = 1;
    // Seeded by the recipe's name, the list and the index, and by nothing else.
    Random random;

    // Grows in equal steps from `first` in the first game to `last` in the last.
    int ramp(int first, int last) const { return first + index * (last - first + (last < first ? -1 : 1)) / count; }

    // Walks through the items, one for each game, and starts again when they run out.
    template<typename Items>
    auto cycle(const Items& items) const
    {
        return *std::next(std::begin(items), index % std::ssize(items));
    }

    // How often `cycle` has started again.
    template<typename Items>
    int lap(const Items& items) const
    {
        return index / static_cast<int>(std::size(items));
    }
};

enum class Hand { Tap, Drag };

// Paths in the asset tree. Left unset, each is one of the stock sounds, varying from game to game; "" means none.
struct GameSounds {
    std::optional<std::string> right;
    std::optional<std::string> wrong;
    std::optional<std::string> final;
    // Any more that the class asks for, so that the build can check that they exist. It finds "PS_" labels itself.
    std::vector<std::string> others;
};

// All that is made for one game: its movie, its tile and its catalogue entry.
struct Game {
    // The activity class that plays it.
    std::string className;
    // The movie's name, which is also the game's identity. Leave it empty for "<recipe>_<list>_<index + 1>", and set
    // it only for a class that tests the name.
    std::string name;
    // The number handed to the class.
    int n = 0;
    // The name of a spoken instruction in the sound table.
    std::string instruction;
    // None if the scene covers the stage itself.
    std::optional<Backdrop> backdrop;
    Hand hand = Hand::Tap;
    GameSounds sounds;

    // The movie. For the checks its origin counts as the middle of the stage.
    Clip root;
    // Movies that the class loads itself, by their path in the asset tree. Games may share one if it is the same.
    std::map<std::string, Clip> extraMovies;

    // This game's own picture in its list, of any size and place, without a frame or a backdrop.
    Art tile;
    // The pictures that it uses, each with its role, in any order: "cow", or "odd:cow" where roles differ. No two
    // games of one class may have the same cast.
    std::vector<std::string> cast;

    // Makes the scene the movie's `mainAct`, which the app scales and centres.
    void setScene(Clip scene) { root.add("mainAct", std::move(scene)); }
};

// A way to make games. Build it in the source that holds `make`: its games are made again when that source, or one
// that it includes, changes.
//
//     Recipe shadowMatch() { return {"shadows", makeGame}; }
//
// `make` runs on any thread and may throw to stop the build. Whatever it captures must show in `name`.
struct Recipe {
    Recipe(std::string name, std::function<Game(Level&)> make, Source = Source::compiledFrom(__builtin_FILE()));

    std::string name;
    std::function<Game(Level&)> make;
    Source source;
};

// Up to four pictures side by side or in a square, for a tile.
Art collage(const std::vector<Art>& pictures);

}
