#include "Activities_files/puzzle/Registry.h"

namespace plinkwood {

std::vector<ActivityClass> puzzleActivities()
{
    return {

    };
}

}
