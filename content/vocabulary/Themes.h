#pragma once

#include "kit/Backdrops.h"
#include "vocabulary/Vocabulary.h"

namespace content {

// A place and at least ten things that belong there, the best known first.
struct Theme {
    std::string name;
    Backdrop backdrop;
    Names things;
};

// Neighbours differ at a glance, so a list of games can simply walk through them.
const std::vector<Theme>& allThemes();

// One of: farm, fruit, sea, toys, savanna, vehicles, sweets, garden, clothes, forest, kitchen, beach, music, jungle,
// vegetables, snow, tools, pets, space, bathroom, pond, fair, meals, sky, school, birds, party, bedroom, flowers,
// sports. Throws std::runtime_error on any other name.
const Theme& theme(std::string_view name);

}
