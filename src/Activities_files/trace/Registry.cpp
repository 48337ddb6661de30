/*
 * Builds the list of activities that this folder offers, pairing each class with a name. The names
 * are plain strings beside the types, so renaming a class does not rename its entry.
 */
#include "Activities_files/trace/Registry.h"

#include "Activities_files/trace/DotToDot_Act.h"
#include "Activities_files/trace/HurdleGame.h"
#include "Activities_files/trace/HurdleGame_New.h"
#include "Activities_files/trace/JoinTheDots_Act.h"
#include "Activities_files/trace/MatchObjectsUsingLine.h"
#include "Activities_files/trace/PianoGame.h"
#include "Activities_files/trace/PlatformGame.h"
#include "Activities_files/trace/TraceTheLine_Act.h"
#include "Activities_files/trace/maze_Act.h"
#include "Activities_files/trace/maze_PathTracing.h"

namespace plinkwood {

std::vector<ActivityClass> traceActivities()
{
    // A new activity needs both its header above and an entry here; without the entry it is absent
    // from the returned list.
    return {
        activityClass<DotToDot_Act>("DotToDot_Act"),
        activityClass<JoinTheDots_Act>("JoinTheDots_Act"),
        activityClass<MatchObjectsUsingLine>("MatchObjectsUsingLine"),
        activityClass<TraceTheLine_Act>("TraceTheLine_Act"),
        activityClass<maze_Act>("maze_Act"),
        activityClass<maze_PathTracing>("maze_PathTracing"),
        activityClass<HurdleGame>("HurdleGame"),
        activityClass<HurdleGame_New>("HurdleGame_New"),
        activityClass<PlatformGame>("PlatformGame"),
        activityClass<PianoGame>("PianoGame"),
    };
}

}
