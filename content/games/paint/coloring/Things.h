#pragma once

#include "games/paint/coloring/Subjects.h"

namespace content {

// The simplest first.
std::vector<Subject> thingSubjects();

}
