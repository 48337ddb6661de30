#pragma once

#include "kit/Clip.h"

namespace content {

// The tutorial hands. Each has its fingertip on the origin and is as high as the app shows it.

Clip tapHand();
// Points right: the app turns it to the way that it travels.
Clip dragHand();

}
