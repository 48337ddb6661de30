#pragma once

#include "games/drag/sorting/Sorting.h"

namespace content {

// Things of one kind, what they are kept in and who collects them.
struct Category {
    MakeVessel vessel;
    Color color;
    // A species of pet, and the picture that it wears as a hat, if any.
    std::string collector;
    std::string hat;
    // The best known first. Those go on its sign.
    std::vector<std::string> things;
};

// Throws std::out_of_range on an unknown name.
const Category& category(const std::string& name);

// That many things of the category, leaving out the two that every sign shows as long as there are enough others.
Items itemsOf(const Category&, int count, Random&);
// The category's vessel, with a sign that shows what belongs in it.
Container signedVessel(const Category&, Size);

// Adds a row of collectors behind their vessels, one for each of the categories, with `each` items for every one.
void addCollectors(Sorting&, const std::vector<std::string>& names, int each, Random&);

}
