#include "screens/emblems/Emblems.h"

#include <gtest/gtest.h>

namespace content {
namespace {

// The build draws only the emblems of lists that have games.
TEST(Emblems, EveryPlannedListHasOne)
{
    for (const auto& list : plannedLists())
        EXPECT_FALSE(listEmblem(list.number, {240, 240}).isEmpty()) << list.title;
}

}
}
