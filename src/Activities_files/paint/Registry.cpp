/*
 * Gathers the painting games into one list, each under a name, so a new game needs both its
 * include and an entry here.
 */
#include "Activities_files/paint/Registry.h"

#include "Activities_files/paint/BrushThrough_Act.h"
#include "Activities_files/paint/ColorByNumber.h"
#include "Activities_files/paint/ColoringPages.h"
#include "Activities_files/paint/Colouring_Act.h"
#include "Activities_files/paint/Colouring_New.h"
#include "Activities_files/paint/FlagColoring.h"
#include "Activities_files/paint/PixelArt.h"
#include "Activities_files/paint/PowderThrough_Act.h"
#include "Activities_files/paint/WashingAct.h"

namespace plinkwood {

// The names are plain strings and do not follow the classes: renaming a class leaves the name it
// is listed under unchanged. RubbingActivity has no entry because it is abstract and only serves
// as a base.
std::vector<ActivityClass> paintActivities()
{
    return {
        activityClass<BrushThrough_Act>("BrushThrough_Act"),
        activityClass<PowderThrough_Act>("PowderThrough_Act"),
        activityClass<WashingAct>("WashingAct"),
        activityClass<ColoringPages>("ColoringPages"),
        activityClass<FlagColoring>("FlagColoring"),
        activityClass<ColorByNumber>("ColorByNumber"),
        activityClass<PixelArt>("PixelArt"),
        activityClass<Colouring_Act>("Colouring_Act"),
        activityClass<Colouring_New>("Colouring_New"),
    };
}

}
