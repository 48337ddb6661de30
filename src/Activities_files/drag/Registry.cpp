/*
 * Gathers the drag activities into one list that ties each class to a name. The headers above the
 * function supply the class types, and the list in dragActivities() refers to each of them by type
 * and by text. A new activity therefore needs two changes here, its header and its entry.
 */
#include "Activities_files/drag/Registry.h"

#include "Activities_files/drag/Ascending_Descending_Act.h"
#include "Activities_files/drag/AtmPayments.h"
#include "Activities_files/drag/CollectAllObjectsInOne_Act.h"
#include "Activities_files/drag/CollectObjectsSoringWithPanel_Act.h"
#include "Activities_files/drag/CollectObjectsSoring_Act.h"
#include "Activities_files/drag/CollectObjects_Act.h"
#include "Activities_files/drag/CollectObjects_Act1.h"
#include "Activities_files/drag/CollectObjects_Act_New.h"
#include "Activities_files/drag/DragDrop_Act.h"
#include "Activities_files/drag/DragDrop_Act1.h"
#include "Activities_files/drag/DragDrop_Act_Cooking.h"
#include "Activities_files/drag/DragDrop_Carnival.h"
#include "Activities_files/drag/DragDrop_CarnivalShadowMatching.h"
#include "Activities_files/drag/DragDrop_Carnival_wheel_Rotation.h"
#include "Activities_files/drag/DragDrop_PetCare.h"
#include "Activities_files/drag/DragDrop_Sets.h"
#include "Activities_files/drag/DragDrop_TimelineAnim.h"
#include "Activities_files/drag/Dressup_Act.h"
#include "Activities_files/drag/FeedAnim_Act.h"
#include "Activities_files/drag/MatchHalfObjects.h"
#include "Activities_files/drag/MatchingGame_withAnimation.h"
#include "Activities_files/drag/MysticalMixing.h"
#include "Activities_files/drag/OneToOne_Act.h"
#include "Activities_files/drag/Puzzle_Act.h"
#include "Activities_files/drag/TappingGame_withAnimation.h"

namespace plinkwood {

// Builds a new vector at each call, so a caller that changes its list does not affect another's.
// Shared bases such as ToolScene have no entry: it has pure virtual methods, so no object of it
// can be made, and the games derived from it are listed instead.
std::vector<ActivityClass> dragActivities()
{
    // In each entry the text equals the class name, but the compiler does not compare the two.
    // Renaming a class in code forces a change to the template argument and leaves the old text
    // compiling, so the text needs a decision of its own. Several names differ by a suffix alone,
    // such as "DragDrop_Act" and "DragDrop_Act1", so check that the type and the text of an entry
    // agree.
    return {
        activityClass<CollectObjects_Act>("CollectObjects_Act"),
        activityClass<CollectObjects_Act1>("CollectObjects_Act1"),
        activityClass<CollectObjects_Act_New>("CollectObjects_Act_New"),
        activityClass<CollectObjectsSoring_Act>("CollectObjectsSoring_Act"),
        activityClass<CollectObjectsSoringWithPanel_Act>("CollectObjectsSoringWithPanel_Act"),
        activityClass<OneToOne_Act>("OneToOne_Act"),
        activityClass<CollectAllObjectsInOne_Act>("CollectAllObjectsInOne_Act"),
        activityClass<DragDrop_Act>("DragDrop_Act"),
        activityClass<FeedAnim_Act>("FeedAnim_Act"),
        activityClass<AtmPayments>("AtmPayments"),
        activityClass<MysticalMixing>("MysticalMixing"),
        activityClass<Dressup_Act>("Dressup_Act"),
        activityClass<MatchingGame_withAnimation>("MatchingGame_withAnimation"),
        activityClass<TappingGame_withAnimation>("TappingGame_withAnimation"),
        activityClass<DragDrop_Act1>("DragDrop_Act1"),
        activityClass<DragDrop_PetCare>("DragDrop_PetCare"),
        activityClass<Puzzle_Act>("Puzzle_Act"),
        activityClass<Ascending_Descending_Act>("Ascending_Descending_Act"),
        activityClass<DragDrop_Act_Cooking>("DragDrop_Act_Cooking"),
        activityClass<DragDrop_Sets>("DragDrop_Sets"),
        activityClass<MatchHalfObjects>("MatchHalfObjects"),
        activityClass<DragDrop_Carnival>("DragDrop_Carnival"),
        activityClass<DragDrop_Carnival_wheel_Rotation>("DragDrop_Carnival_wheel_Rotation"),
        activityClass<DragDrop_CarnivalShadowMatching>("DragDrop_CarnivalShadowMatching"),
        activityClass<DragDrop_TimelineAnim>("DragDrop_TimelineAnim"),
    };
}
}
