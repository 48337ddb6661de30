#include "Activities_files/trace/Registry.h"

namespace plinkwood {

std::vector<ActivityClass> traceActivities()
{
    return {

    };
}

}
