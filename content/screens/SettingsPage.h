/*
 * Declares the settings pop-up's job and the count of languages greeted.
 */
#pragma once

#include "pipeline/Job.h"

namespace content {

inline constexpr int languageCount = 42;

void addSettingsPage(Jobs&);

}
