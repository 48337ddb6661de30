/*
 * Declares the function that adds the parental gate's job.
 */
#pragma once

#include "pipeline/Job.h"

namespace content {

void addParentalGate(Jobs&);

}
