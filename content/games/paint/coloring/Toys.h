/*
 * Hands the toy pictures to subject, which searches them by name.
 */
#pragma once

#include "games/paint/coloring/Subjects.h"

namespace content {

std::vector<Subject> toySubjects();

}
