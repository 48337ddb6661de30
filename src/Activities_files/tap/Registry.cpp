#include "Activities_files/tap/Registry.h"

namespace plinkwood {

std::vector<ActivityClass> tapActivities()
{
    return {

    };
}

}
