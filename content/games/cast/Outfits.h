#pragma once

#include "games/cast/Kid.h"
#include "kit/Backdrops.h"

namespace content::kid {

// Somebody whom a child can dress up as.
struct Role {
    std::string name;
    Backdrop place;
    // A picture of the vocabulary that goes with the role.
    std::string emblem;
    // The most telling garment first.
    Outfit outfit;
};

const std::vector<Role>& trades();
const std::vector<Role>& fancyDress();

// Of a role of either list, such as "cook", "farmer" or "shopkeeper". Throws on an unknown name.
const Outfit& outfitOf(std::string_view role);

}
