/*
 * Declares the function that adds the popup assets' job.
 */
#pragma once

#include "pipeline/Job.h"

namespace content {

void addPopupAssets(Jobs&);

}
