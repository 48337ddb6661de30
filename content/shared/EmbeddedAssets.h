#pragma once

#include "kit/MovieWriter.h"

namespace content {

// The graphics that the app makes by name.
Exports embeddedAssets();

}
