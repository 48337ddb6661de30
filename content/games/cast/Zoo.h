#pragma once

#include "games/cast/Pet.h"

// Animals of the farm and the wild, in the build that all pets share.

namespace content::zoo {

Pet bear();
Pet cow();
Pet fox();
Pet frog();
Pet hippo();
Pet koala();
Pet lion();
Pet monkey();
Pet mouse();
Pet panda();
Pet pig();
Pet polarBear();
Pet sheep();
Pet tiger();

}
