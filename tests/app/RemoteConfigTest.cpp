/*
 * Checks how the app takes its advert and country switches from a remote configuration, using a
 * real HTTP server on this machine. The fixture starts the server and points the settings at it; a
 * test sets the next answer with serve, restarts the session and compares the two switches as one
 * string. The answers are given on the server's threads, so the mutex guards the body and status,
 * and holding it delays an answer.
 */
#include "platform/Listening.h"
#include "playtest/Session.h"
#include "services/RemoteConfigFirebase.h"

#include <gmock/gmock.h>
#include <mutex>

namespace plinkwood {
namespace {

constexpr auto advertsOn = R"({"show_ads": "true", "_isRussia": "russia"})";

class RemoteConfigTest : public testing::Test {
protected:
    RemoteConfigTest()
    {
        m_server.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            std::scoped_lock lock(answering);
            response.status = m_status;
            response.set_content(m_body, "application/json");
        });
        // The address is known once the server listens, so the settings are put together here,
        // after the route has been registered.
        options.settings = R"({"remote_config_url": "http://)" + listening.emplace(m_server).address() + R"(/config"})";
    }

    void serve(std::string body, int status = 200)
    {
        std::scoped_lock lock(answering);
        m_body = std::move(body);
        m_status = status;
    }

    // Gives for example "true russia" or "false global". The two seconds leave the restarted app
    // time to fetch and apply the answer.
    static std::string switchesAfterRestart(Session& session)
    {
        session.restart();
        session.wait(2s);
        return fmt::format("{} {}", RemoteConfigFirebase::canShowAds(), RemoteConfigFirebase::_isCountryRussia());
    }

    SessionOptions options;
    std::mutex answering;

private:
    std::string m_body;
    int m_status = 200;
    httplib::Server m_server;

protected:
    // Declared after the server so that it is destroyed first. It is optional so that a test can
    // shut the server down with reset.
    std::optional<Listening> listening;
};

TEST_F(RemoteConfigTest, OnlyTheExactValuesTurnTheSwitchesOn)
{
    Session session(options);
    for (auto* off : {R"({"show_ads": "True", "_isRussia": "Russia"})", R"({"show_ads": 1})", "{}"}) {
        // Switches both on before each case, so that "false global" must come from the answer
        // under test and not from the case before.
        serve(advertsOn);
        EXPECT_EQ(switchesAfterRestart(session), "true russia");
        serve(off);
        EXPECT_EQ(switchesAfterRestart(session), "false global") << off;
    }
}

TEST_F(RemoteConfigTest, ABrokenOrAbsentServerLeavesTheLastValues)
{
    Session session(options);
    serve(advertsOn);
    ASSERT_EQ(switchesAfterRestart(session), "true russia");

    // Well-formed JSON, but nested a hundred arrays deep, and expected to be refused like the
    // truncated text and the answer that is no object.
    const std::string bottomless = R"({"a":)" + std::string(100, '[') + std::string(100, ']') + "}";
    const std::pair<std::string, int> answers[]{
        {"{}", 500}, {R"({"show_ads": "fa)", 200}, {"[]", 200}, {bottomless, 200}};
    for (auto& [body, status] : answers) {
        serve(body, status);
        EXPECT_EQ(switchesAfterRestart(session), "true russia") << body;
    }
    listening.reset();
    EXPECT_EQ(switchesAfterRestart(session), "true russia");
    EXPECT_THAT(session.errors(), testing::IsEmpty());
}

TEST_F(RemoteConfigTest, ASlowAnswerDoesNotHoldUpStartUpAndCountsOnceItComes)
{
    serve(advertsOn);
    // Taken after serve, which locks the same mutex and would otherwise block for good, and before
    // the session starts its request.
    std::unique_lock holdBack(answering);
    Session session(options);
    EXPECT_TRUE(session.waitUntil([&] { return !session.screen().empty(); }, 3s));
    EXPECT_FALSE(RemoteConfigFirebase::canShowAds());

    holdBack.unlock();
    EXPECT_TRUE(session.waitUntil(RemoteConfigFirebase::canShowAds));
}

TEST(ShippedSettings, MakeNoRequest)
{
    // Fails the test on a request, naming the URL, instead of answering it.
    struct ForbiddenHttp final : Http {
        Handle get(Scope&, const std::string& url, OnDone) override
        {
            ADD_FAILURE() << "requested " << url;
            return {};
        }
    };
    Session session(
        {.prepare = [](Runtime&, Platform& platform) { platform.http = std::make_unique<ForbiddenHttp>(); }});
    session.wait(2min);
    EXPECT_NE(session.screen(), "");
}

}
}
