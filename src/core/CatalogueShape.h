#pragma once

#include "core/Singletons.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plinkwood {

// A category of the category screen, as the catalogue describes it.
struct CatalogueCategory {
    // Names its frame on a category tile, as in "motor_skills".
    std::string label;
    // The numbers of its lists, in the order of their tiles.
    std::vector<int> lists;
    // How many different games with an end its lists hold: completing them all completes the category.
    int games = 0;
};

// The categories of the catalogue, in the order of their frames. The engine fills it when it reads the catalogue,
// which the app cannot start without; it is empty before.
struct CatalogueShape {
    std::vector<CatalogueCategory> categories;

    static CatalogueShape& getInstance() { return singleton<CatalogueShape>(); }

    // None when the catalogue has no such category.
    const CatalogueCategory* find(std::string_view label) const
    {
        auto found = std::ranges::find(categories, label, &CatalogueCategory::label);
        return found == categories.end() ? nullptr : &*found;
    }
};

}
