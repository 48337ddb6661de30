/*
 * Checks what analytics events carry and how they are kept, by firing them through the app's
 * services and reading back the journal or the local file. The fixture supplies storage and
 * virtual time, so play times are exact and need no real waiting.
 */
#include "app/CoreFixture.h"
#include "core/Global.h"
#include "platform/kits/AnalyticsKit.h"
#include "services/FirebaseEventHandler.h"

namespace plinkwood {
namespace {

using namespace testing;
using AnalyticsTest = CoreFixture;

TEST_F(AnalyticsTest, EventsCarryWhatIsKnownOfTheChild)
{
    Global::init();
    FirebaseEventHandler::fireUserJourneyEvent("First");
    Global::setGender("girl");
    FirebaseEventHandler::fireUserJourneyEvent("Second");
    // The launch count and the open day join the event together with the age group. The gender
    // alone did not bring them.
    Global::setAgeGroup("2-4");
    FirebaseEventHandler::fireUserJourneyEvent("Third");

    EXPECT_EQ(files.storage.read(LocalAnalytics::fileName),
        R"({"event":"user_journey","params":{"state_reached":"First"}}
{"event":"user_journey","params":{"gender":"girl","state_reached":"Second"}}
{"event":"user_journey","params":{"age_group":"2-4","app_launch_count":"1","app_open_day":"1","gender":"girl","state_reached":"Third"}}
)");
}

TEST_F(AnalyticsTest, PlayTimeGoesOutAsABracket)
{
    FirebaseEventHandler::fireGameData();
    // With no game timer running there is nothing to send.
    EXPECT_THAT(journal, IsEmpty());

    // Fractions of a second are dropped before the bracket is chosen: 60.5 s counts as 60 and
    // stays in "30-60 sec", while 61 s is the first of "1-5 min".
    constexpr std::pair<Millis, const char*> cases[]{{15.9s, "0-15 sec"}, {16s, "15-30 sec"}, {60.5s, "30-60 sec"},
        {61s, "1-5 min"}, {3600.9s, "45-60 min"}, {3601s, "60 min+"}};
    for (auto [duration, label] : cases) {
        FirebaseEventHandler::startGameTimer("maze");
        wait(duration);
        FirebaseEventHandler::fireGameData();
        EXPECT_THAT(journal.back().params, ElementsAre(Pair("game_name", "maze"), Pair("play_time", label)));
    }
}

TEST_F(AnalyticsTest, TheLocalFileKeepsToItsLimit)
{
    LocalAnalytics analytics(files.storage, 200);
    for (int count = 0; count < 50; ++count) {
        ASSERT_TRUE(analytics.logEvent("event" + std::to_string(count), {}));
        ASSERT_LE(files.storage.read(LocalAnalytics::fileName)->size(), 200u);
    }
    // The newest event survives, so older ones make way for it.
    EXPECT_THAT(*files.storage.read(LocalAnalytics::fileName), HasSubstr("event49"));
}

}
}
