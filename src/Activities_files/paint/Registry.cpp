#include "Activities_files/paint/Registry.h"

namespace plinkwood {

std::vector<ActivityClass> paintActivities()
{
    return {

    };
}

}
