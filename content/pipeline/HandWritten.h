#pragma once

#include "pipeline/Job.h"

namespace content {

// Ships every file of the hand-written folder as it stands, at the same path in the asset tree.
void addHandWrittenFiles(Jobs&);

}
