#include "Activities_files/drag/Registry.h"

#include "Activities_files/drag/DragDrop_Act.h"
#include "Activities_files/drag/Dressup_Act.h"

namespace plinkwood {

std::vector<ActivityClass> dragActivities()
{
    return {
        activityClass<DragDrop_Act>("DragDrop_Act"),
        activityClass<Dressup_Act>("Dressup_Act"),
    };
}

}
