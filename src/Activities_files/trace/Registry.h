/*
 * Declares the function that hands over this folder's activities as a list by value.
 */
#pragma once

#include "engine/contract/Activity.h"

#include <vector>

namespace plinkwood {

std::vector<ActivityClass> traceActivities();

}
