#pragma once

#include "pipeline/Job.h"

namespace content {

// What the local stand-ins of the ad networks and of the consent service show.
void addPlacards(Jobs&);

}
