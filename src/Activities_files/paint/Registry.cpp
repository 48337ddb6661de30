#include "Activities_files/paint/Registry.h"

#include "Activities_files/paint/BrushThrough_Act.h"
#include "Activities_files/paint/PowderThrough_Act.h"
#include "Activities_files/paint/WashingAct.h"

namespace plinkwood {

std::vector<ActivityClass> paintActivities()
{
    return {
        activityClass<BrushThrough_Act>("BrushThrough_Act"),
        activityClass<PowderThrough_Act>("PowderThrough_Act"),
        activityClass<WashingAct>("WashingAct"),
    };
}

}
