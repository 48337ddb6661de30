/*
 * Runs CurlHttp against a real HTTP server that listens on a loopback port for each test. The
 * server's paths give a body of a chosen size, redirect, redirect forever or hang. Most requests
 * go through fetch, which starts one on a client of its own and pumps that client until it is
 * idle, so an asynchronous answer reads like a return value. The limits on time and size that the
 * tests probe are handed to the client there.
 */
#include "platform/CurlHttp.h"
#include "platform/Fixtures.h"
#include "platform/Listening.h"
#include "platform/audio/SilentAudio.h"
#include "runtime/Runtime.h"

#include <future>

namespace plinkwood {
namespace {

using namespace testing;

constexpr std::size_t sizeLimit = 10'000;

class HttpTest : public WithFolder {
protected:
    HttpTest()
    {
        using httplib::Request;
        using httplib::Response;
        // The digits in the path are the length of the body, so a test picks a size on either side
        // of sizeLimit by its URL alone.
        m_server.Get(R"(/bytes/(\d+))", [](const Request& request, Response& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
        m_server.Get("/redirect",
            [](const Request& request, Response& response) { response.set_redirect(request.get_param_value("to")); });
        m_server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        // The future is shared because the server stores its handlers as std::function, which
        // needs a callable that can be copied.
        m_server.Get("/slow", [over = m_testOver.get_future().share()](const Request&, Response&) { over.wait(); });

        // This comes last, since the server begins to answer here and its handlers must be in
        // place by then.
        host = "http://" + m_listening.emplace(m_server).address();
    }

    // Lets a waiting /slow handler return. It must happen before the members go, because the end
    // of m_listening stops the server and joins its thread, which would otherwise wait forever.
    ~HttpTest() override { m_testOver.set_value(); }

    static void finishAll(Http& http)
    {
        while (http.isBusy()) {
            http.waitForResponse(1s);
            http.deliver();
        }
    }

    HttpResponse fetch(const std::string& url, Millis timeout = 60s)
    {
        CurlHttp http({}, {.timeout = timeout, .bytes = sizeLimit});
        std::optional<HttpResponse> result;
        http.get(scope, url, [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result) << "called back inside the call";
        finishAll(http);
        // Throws if the client went idle without calling back, so a lost answer fails the test.
        return result.value();
    }

    std::string host;
    VirtualClock clock;
    SilentAudio audio{files};
    Runtime runtime{{1280, 720}, clock, audio, 1};
    Scope scope{runtime};

private:
    std::promise<void> m_testOver;
    httplib::Server m_server;
    std::optional<Listening> m_listening;
};

TEST_F(HttpTest, FetchesAndFollowsRedirects)
{
    EXPECT_EQ(fetch(host + "/bytes/10000").body, std::string(sizeLimit, 'x'));
    EXPECT_EQ(fetch(host + "/redirect?to=/bytes/3").body, "xxx");
    EXPECT_TRUE(fetch(host + "/bytes/0").ok());
}

TEST_F(HttpTest, EveryFailureSaysWhyAndHasNoBody)
{
    folder.write("secret", "private");
    // 10001 is one byte over sizeLimit, while the test above takes 10000. The file and ftp
    // addresses are tried behind a redirect too, as a check of the first URL alone would miss
    // them.
    const std::pair<std::string, const char*> cases[] = {
        {host + "/missing", "404"},
        {host + "/bytes/10001", "too large"},
        {host + "/loop", "redirects"},
        {host + "/redirect?to=" + folder.urlOf("secret"), "Unsupported protocol"},
        {host + "/redirect?to=ftp://127.0.0.1/", "Unsupported protocol"},
        {folder.urlOf("secret"), "Unsupported protocol"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        HttpResponse response = fetch(url);
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    EXPECT_THAT(fetch(host + "/slow", 100ms).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor)
{
    std::string pem = temporary.path() + "/server.pem";
    std::string makeCertificate = fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 "
                                              "-keyout '{0}' -out '{0}' 2>/dev/null",
        pem);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    httplib::SSLServer server(pem.c_str(), pem.c_str());
    Listening listening(server);

    EXPECT_THAT(fetch("https://" + listening.address()).error, HasSubstr("certificate"));
}

TEST_F(HttpTest, ASlowRequestHoldsUpNoOtherAndEndsWithItsScope)
{
    // With a timeout of a day, finishAll can only return soon if clearing the scope really ends
    // the slow request.
    CurlHttp http({}, {.timeout = 24h});
    auto unwanted = [](const HttpResponse&) { ADD_FAILURE() << "a cancelled request called back"; };

    http.get(scope, host + "/bytes/1", unwanted).cancel();
    http.get(scope, host + "/slow", unwanted);
    // Clears the scope from inside the callback of one of its own requests, while /slow is still
    // pending.
    http.get(scope, host + "/bytes/1", [&](const HttpResponse&) { scope.clear(); });
    finishAll(http);
}

}
}
