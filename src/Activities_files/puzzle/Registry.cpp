/*
 * Builds the list that ties each puzzle activity's class to a name in text. Each call makes a new
 * vector. A new puzzle needs both its header above and an entry in the list.
 */
#include "Activities_files/puzzle/Registry.h"

#include "Activities_files/puzzle/CountObjects_Act.h"
#include "Activities_files/puzzle/CubicPuzzle_Act.h"
#include "Activities_files/puzzle/FindGivenObject_Act.h"
#include "Activities_files/puzzle/FindGivenObject_ActDrag.h"
#include "Activities_files/puzzle/FindGivenObject_ActDrag_Cooking.h"
#include "Activities_files/puzzle/FindObjToPlay_Act.h"
#include "Activities_files/puzzle/FindTheDifference.h"
#include "Activities_files/puzzle/MatchObjects_Act.h"
#include "Activities_files/puzzle/MatchObjects_Act1.h"
#include "Activities_files/puzzle/MatrixGame.h"
#include "Activities_files/puzzle/MemoryCards.h"
#include "Activities_files/puzzle/OddOneOut_Act.h"
#include "Activities_files/puzzle/OddOneOut_Carnival.h"
#include "Activities_files/puzzle/SlidingPuzzle_Act.h"

namespace plinkwood {

std::vector<ActivityClass> puzzleActivities()
{
    // In every entry the text repeats the class name exactly. The compiler checks the class but
    // not the text, so a misspelt name would still build, and renaming a class leaves its text as
    // it was. A derived game such as OddOneOut_Carnival has an entry of its own beside its base,
    // since each entry names one concrete class.
    return {
        activityClass<CubicPuzzle_Act>("CubicPuzzle_Act"),
        activityClass<FindTheDifference>("FindTheDifference"),
        activityClass<MatchObjects_Act>("MatchObjects_Act"),
        activityClass<MatchObjects_Act1>("MatchObjects_Act1"),
        activityClass<MatrixGame>("MatrixGame"),
        activityClass<MemoryCards>("MemoryCards"),
        activityClass<SlidingPuzzle_Act>("SlidingPuzzle_Act"),
        activityClass<CountObjects_Act>("CountObjects_Act"),
        activityClass<FindGivenObject_Act>("FindGivenObject_Act"),
        activityClass<FindGivenObject_ActDrag>("FindGivenObject_ActDrag"),
        activityClass<FindGivenObject_ActDrag_Cooking>("FindGivenObject_ActDrag_Cooking"),
        activityClass<FindObjToPlay_Act>("FindObjToPlay_Act"),
        activityClass<OddOneOut_Act>("OddOneOut_Act"),
        activityClass<OddOneOut_Carnival>("OddOneOut_Carnival"),
    };
}

}
