#pragma once

#include "kit/Random.h"
#include "vocabulary/Vocabulary.h"

namespace content::finding {

// Pictures of which exactly one does not belong.
struct Riddle {
    // The odd one first. All are centred on the origin and fitted into one square.
    std::vector<Art> pictures;
    // For the game's cast.
    std::string name;
};

// Copies of one thing, and another. No two riddles share a thing, so there may be fewer than asked for.
std::vector<Riddle> riddlesByPicture(const Names& things, int riddles, int size, Random&);

enum class Shapes { Same, Different };
// Things of one colour, and one of another.
std::vector<Riddle> riddlesByColor(Shapes, int riddles, int size, Random&);

// Different things of one kind, and one that has nothing to do with them. `variant` decides which kinds.
std::vector<Riddle> riddlesByKind(int variant, int riddles, int size, Random&);

// Three small pictures and the odd one, which is ringed.
Art riddleTile(const Riddle&);
Names castOf(const std::vector<Riddle>&);

}
