#include "Activities_files/drag/Registry.h"

#include "Activities_files/drag/DragDrop_Act.h"
#include "Activities_files/drag/Dressup_Act.h"
#include "Activities_files/drag/MatchingGame_withAnimation.h"
#include "Activities_files/drag/TappingGame_withAnimation.h"

namespace plinkwood {

std::vector<ActivityClass> dragActivities()
{
    return {
        activityClass<DragDrop_Act>("DragDrop_Act"),
        activityClass<Dressup_Act>("Dressup_Act"),
        activityClass<MatchingGame_withAnimation>("MatchingGame_withAnimation"),
        activityClass<TappingGame_withAnimation>("TappingGame_withAnimation"),
    };
}

}
