/*
 * Finds a picture by name across the chapters, which are built once, on the first call, and kept,
 * so a returned reference stays good while the program runs.
 */
#include "games/paint/coloring/Subjects.h"

#include "games/paint/coloring/Animals.h"
#include "games/paint/coloring/Outings.h"
#include "games/paint/coloring/Plants.h"
#include "games/paint/coloring/Things.h"
#include "games/paint/coloring/Toys.h"
#include "games/paint/coloring/Wildlife.h"

#include <algorithm>
#include <stdexcept>

namespace content {

const Subject& subject(std::string_view name)
{
    static const std::array chapters{
        animalSubjects(), wildlifeSubjects(), plantSubjects(), thingSubjects(), toySubjects(), outingSubjects()};
    for (const auto& chapter : chapters) {
        // Chapters are searched in array order, so the first of two equal names wins.
        if (const auto found = std::ranges::find(chapter, name, &Subject::name); found != chapter.end())
            return *found;
    }
    throw std::runtime_error("the colouring book has no " + std::string(name));
}

}
