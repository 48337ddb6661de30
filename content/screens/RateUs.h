/*
 * Declares the function that adds the rating popup's job.
 */
#pragma once

#include "pipeline/Job.h"

namespace content {

void addRateUs(Jobs&);

}
