/*
 * Checks how a session's virtual time meets the outside: a real HTTP request must finish while the
 * session waits, and a restart must carry state over.
 */
#include "playtest/Session.h"
#include "platform/Listening.h"
#include "runtime/SceneError.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

using namespace testing;

TEST(SessionTest, ARealRequestEndsUnderTheVirtualClock)
{
    httplib::Server server;
    server.Get("/", [](const auto&, httplib::Response& response) { response.set_content("hello", "text/plain"); });
    Listening listening(server);
    Session session;
    Scope scope(session.runtime());

    std::string body;
    session.platform().http->get(
        scope, "http://" + listening.address(), [&](const HttpResponse& response) { body = response.body; });
    EXPECT_TRUE(session.waitUntil([&] { return body == "hello"; }));
}

TEST(SessionTest, ARestartKeepsTheDataTheErrorsAndTheCalendar)
{
    Session session;
    session.platform().storage.open("record").setInteger("games", 3);
    // The error thrown inside run does not reach the test; it is kept in errors(), where it must
    // still be after the restart.
    session.runtime().run([] { throw SceneError("a fault"); });
    session.platform().device->quit();
    session.wait(2s);
    EXPECT_TRUE(session.hasQuit());

    session.restart(24h);
    EXPECT_FALSE(session.hasQuit());
    EXPECT_EQ(session.platform().storage.open("record").integer("games"), 3);
    EXPECT_THAT(session.errors(), ElementsAre("a fault"));
    EXPECT_EQ(session.now(), 2s);
    // The 24h given to restart moves only the calendar, while now() stays at the 2s waited before
    // it.
    EXPECT_EQ(session.runtime().clock().calendarTime(), VirtualClock::defaultStart + 24h + 2s);
}

}
}
