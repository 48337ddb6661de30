#include "games/paint/coloring/Subjects.h"

#include "games/paint/coloring/Animals.h"
#include "games/paint/coloring/Things.h"

#include <algorithm>
#include <stdexcept>

namespace content {

std::vector<Subject> const& allSubjects()
{
    static auto const subjects = [] {
        std::array const kinds{animalSubjects(), thingSubjects()};
        std::vector<Subject> all;
        for (size_t index = 0; index < std::max(kinds[0].size(), kinds[1].size()); ++index) {
            for (auto const& kind : kinds) {
                if (index < kind.size())
                    all.push_back(kind[index]);
            }
        }
        return all;
    }();
    return subjects;
}

Subject const& subject(std::string_view name)
{
    auto const found = std::ranges::find(allSubjects(), name, &Subject::name);
    if (found == allSubjects().end())
        throw std::runtime_error("the colouring book has no " + std::string(name));
    return *found;
}

}
