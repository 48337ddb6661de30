/*
 * Checks that LocalAnalytics neither replaces nor changes a log that it cannot read, for each way
 * that unreadableFiles has of making one.
 */
#include "platform/Fixtures.h"
#include "platform/Unreadable.h"
#include "platform/kits/AnalyticsKit.h"

namespace plinkwood {
namespace {

using namespace testing;
using LocalAnalyticsTest = WithFolder;

TEST_F(LocalAnalyticsTest, ALogThatCannotBeReadIsLeftAlone)
{
    constexpr std::size_t limit = 200;
    std::string path = folder.pathOf(LocalAnalytics::fileName);
    // So long that the next event would start it afresh.
    std::string nearlyFull = std::string(limit - 2, 'x') + '\n';
    for (const auto& makeUnreadable : unreadableFiles(nearlyFull)) {
        // Clears what the last round left, so each round starts without a log.
        std::filesystem::remove_all(folder.path());
        makeUnreadable(path);
        auto before = fingerprint(path);
        warnings.clear();

        LocalAnalytics analytics(folder, limit);
        // Each of the three events reports its failure, but the warning comes once for the object,
        // not once an event.
        for (int count = 0; count < 3; ++count)
            EXPECT_FALSE(analytics.logEvent("event", {}));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot read the log of events")));
        EXPECT_EQ(fingerprint(path), before);
    }
}

}
}
