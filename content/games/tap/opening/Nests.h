#pragma once

#include "kit/Containers.h"
#include "kit/Random.h"

namespace content {

enum class Nest { Straw, Branch, Basket, LilyPad, Sand, Snow, Stones, Moon, Leaf, Blossom, Clam };

// What lies in it has its foot on the origin. It is about 480 wide.
Container nestOf(Nest, Random&);

}
