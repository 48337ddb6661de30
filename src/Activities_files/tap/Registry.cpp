/*
 * Builds the list that ties the tapping games' classes to the names they are registered under.
 */
#include "Activities_files/tap/Registry.h"

#include "Activities_files/tap/Ballon_Pop_Act.h"
#include "Activities_files/tap/BubblePop.h"
#include "Activities_files/tap/GiftBox.h"
#include "Activities_files/tap/PopIt.h"
#include "Activities_files/tap/SurpriseEgg.h"
#include "Activities_files/tap/TapMovingObjects_Act.h"
#include "Activities_files/tap/TapToPlay_Act.h"
#include "Activities_files/tap/TapToProgress_Act.h"
#include "Activities_files/tap/Tap_ballHit_Carnival.h"
#include "Activities_files/tap/TappingGame.h"
#include "Activities_files/tap/WhackAMole_Act.h"
#include "Activities_files/tap/ltd.h"

namespace plinkwood {

std::vector<ActivityClass> tapActivities()
{
    // The name is passed as a string of its own beside the type, so renaming a class does not
    // rename its entry, and the two have to be kept in step by hand. A new game in this folder
    // needs its header included above and an entry here. The vector is built afresh at each call.
    return {
        activityClass<GiftBox>("GiftBox"),
        activityClass<SurpriseEgg>("SurpriseEgg"),
        activityClass<TappingGame>("TappingGame"),
        activityClass<WhackAMole_Act>("WhackAMole_Act"),
        activityClass<TapToPlay_Act>("TapToPlay_Act"),
        activityClass<TapToProgress_Act>("TapToProgress_Act"),
        activityClass<Tap_ballHit_Carnival>("Tap_ballHit_Carnival"),
        activityClass<Ballon_Pop_Act>("Ballon_Pop_Act"),
        activityClass<BubblePop>("BubblePop"),
        activityClass<TapMovingObjects_Act>("TapMovingObjects_Act"),
        activityClass<PopIt>("PopIt"),
        activityClass<ltd>("ltd"),
    };
}

}
