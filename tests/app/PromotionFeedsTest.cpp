#include "core/PlatformAccess.h"
#include "platform/Listening.h"
#include "platform/TestImages.h"
#include "playtest/ReturningUser.h"
#include "promotion/Feeds.h"

#include <future>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace plinkwood {
namespace {

using namespace testing;
using namespace std::string_literals;

const std::string onePixelGif = "GIF89a\1\0\1\0\x80\0\0\0\0\0\xff\xff\xff,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s;

// More than half of what one feed may hold.
const std::string& hugePng()
{
    static const std::string bytes = encodeImage(ImageFormat::Png, 3000, 3000);
    return bytes;
}

// One letter for each feed that is ready: column, pre-home, exit, hub.
std::string readyFeeds()
{
    return ""s + (MoreApps::isLoadingDone() ? "C" : "") + (SplashScreenMoreApps::isLoadingDone() ? "P" : "")
        + (ExitMoreApps::isLoadingDone() ? "E" : "") + (AppsHubImageLoader::isAppsHubImagesLoaded() ? "H" : "");
}

std::vector<std::string> namesIn(const std::vector<LoadedImage>& images)
{
    std::vector<std::string> names;
    for (auto& image : images)
        names.push_back(image.data.name);
    return names;
}

// The whole app against a real server, which gives all four feeds the same version and list.
class PromotionFeeds : public Test {
protected:
    PromotionFeeds()
    {
        m_server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::scoped_lock lock(m_mutex);
            m_requests.push_back(request.path);
            if (request.path.starts_with("/versionInfo/"))
                response.body = m_version;
            else if (request.path.starts_with("/xmlForThumbs/"))
                response.body = m_list;
            else if (request.path.ends_with("huge.png"))
                response.body = hugePng();
            else if (request.path.ends_with("missing.gif"))
                response.status = 404;
            else
                response.body = request.path.ends_with(".gif") ? onePixelGif : "no image";
        });
        host = "http://" + m_listening.emplace(m_server).address();
    }

    std::string listOf(const std::vector<std::string>& names) const
    {
        std::string links;
        std::string descriptions;
        for (auto& name : names) {
            links += fmt::format("<list> {}/icons/{} </list>", host, name.substr(name.rfind('/') + 1));
            descriptions += fmt::format(R"(<Img Image="{}" type="appstore" scale="0.2" Name="App"/>)", name);
        }
        return fmt::format("<apps><download>{}</download><functions>{}</functions>"
                           "<section><set><subset>1,2</subset></set></section></apps>",
            links, descriptions);
    }

    void offer(std::string version, std::string list)
    {
        std::scoped_lock lock(m_mutex);
        m_version = std::move(version);
        m_list = std::move(list);
    }

    // Starts the app anew on the same data, and gives the paths that it asked for.
    std::vector<std::string> launch()
    {
        app.reset();
        app.emplace(SessionOptions{.dataFolder = data.path(), .settings = R"({"promotion_host": ")" + host + "\"}"});
        app->wait(10s);
        EXPECT_THAT(app->errors(), IsEmpty());
        std::scoped_lock lock(m_mutex);
        return std::exchange(m_requests, {});
    }

    std::string host;
    TemporaryFolder data;
    Folder storage{data.path()};
    std::optional<Session> app;

private:
    std::mutex m_mutex;
    std::string m_version;
    std::string m_list;
    std::vector<std::string> m_requests;
    httplib::Server m_server;
    std::optional<Listening> m_listening;
};

TEST_F(PromotionFeeds, DownloadOnceAndThenOnlyTheExitFeedFetchesAgain)
{
    offer(" 3\r\n", listOf({"a.gif", "b.gif"}));
    auto requests = launch();
    EXPECT_THAT(requests, SizeIs(4 * 4));
    EXPECT_THAT(requests,
        IsSupersetOf(
            {"/versionInfo/Plinkwood-ExitMoreapps_Andriod.txt", "/xmlForThumbs/Plinkwood-ExitMoreapps_Android.xml"}));
    ASSERT_EQ(readyFeeds(), "CPEH");
    EXPECT_EQ(storedObject("AppsHubData").number("versionNumber"), 3);
    EXPECT_EQ(storedObject("AppsHubData").json("sets").dump(), R"([["1","2"]])");
    EXPECT_EQ(storage.read("AppsHubContent/MoreApps.xml"), listOf({"a.gif", "b.gif"}));

    EXPECT_THAT(launch(), SizeIs(3 + 4));
    ASSERT_EQ(readyFeeds(), "CPEH");
    EXPECT_THAT(namesIn(MoreApps::getLoadedImages()), ElementsAre("a.gif", "b.gif"));
    EXPECT_EQ(MoreApps::getLoadedImages()[0].data.appName, "");
    EXPECT_EQ(SplashScreenMoreApps::getLoadedImages()[0].data.appName, "App");
}

TEST_F(PromotionFeeds, TheColumnFollowsOnlyARaisedVersionAndThePreHomePageAnyChange)
{
    struct Case {
        const char* version;
        const char* offered;
        const char* column;
        const char* preHome;
    };
    for (auto [version, offered, column, preHome] : {
             Case{"3", "first.gif", "first.gif", "first.gif"},
             Case{"2", "lowered.gif", "first.gif", "lowered.gif"},
             Case{"4", "raised.gif", "raised.gif", "raised.gif"},
             Case{"soon", "word.gif", "raised.gif", "word.gif"},
             Case{"soon", "again.gif", "raised.gif", "again.gif"},
         }) {
        offer(version, listOf({offered}));
        launch();
        EXPECT_THAT(namesIn(MoreApps::getLoadedImages()), ElementsAre(column)) << offered;
        EXPECT_THAT(namesIn(SplashScreenMoreApps::getLoadedImages()), ElementsAre(preHome)) << offered;
    }
    EXPECT_TRUE(storage.exists("DynamicMoreApps/first.gif"));
    EXPECT_FALSE(storage.exists("SplashScreenMoreApps/first.gif"));
}

TEST_F(PromotionFeeds, ABadListStoresNothingAndTheNextStartTriesAgain)
{
    for (const std::string& list : {
             listOf({"a.gif"}).substr(0, 60),
             listOf({}),
             "<apps><download><list>" + host + "/a.gif</list></download></apps>",
             listOf({"a.gif", "missing.gif", "c.gif"}),
             listOf({"../escaped.gif"}),
             listOf({"inner/deep.gif"}),
             listOf({""}),
             listOf(std::vector(FeedList::mostEntries + 1, "c.gif"s)),
             R"(<a><download><list>file:///etc/passwd</list></download><functions><Img Image="p"/></functions></a>)"s,
         }) {
        offer("1", list);
        EXPECT_THAT(launch(), Not(Contains("/icons/c.gif")));
        EXPECT_EQ(readyFeeds(), "") << list;
        EXPECT_FALSE(storedObject("DynamicMoreApps").has("Data")) << list;
    }
    EXPECT_FALSE(storage.exists("escaped.gif"));
    EXPECT_FALSE(storage.exists("DynamicMoreApps/p"));

    offer("1", listOf({"a.gif"}));
    launch();
    EXPECT_EQ(readyFeeds(), "CPEH");
}

TEST_F(PromotionFeeds, LoadingStopsAtAnIconThatIsNoImageOrLiesOutsideTheCache)
{
    offer("1", listOf({"a.gif", "b.txt", "c.gif"}));
    launch();
    EXPECT_EQ(readyFeeds(), "");
    EXPECT_THAT(namesIn(MoreApps::getLoadedImages()), ElementsAre("a.gif"));

    storage.write("outside.gif", onePixelGif);
    auto stored = storedObject("DynamicMoreApps").json("Data");
    stored[1]["name"] = "../outside.gif";
    storedObject("DynamicMoreApps").setJson("Data", stored);
    storedObject("AppsHubData").setText("Data", "damaged");
    launch();
    EXPECT_THAT(namesIn(MoreApps::getLoadedImages()), ElementsAre("a.gif"));
    EXPECT_THAT(AppsHubImageLoader::getLoadedImages(), IsEmpty());
}

TEST_F(PromotionFeeds, LoadingStopsBeforeTheIconsFillTheMemory)
{
    offer("1", listOf({"huge.png", "a.gif", "also-huge.png", "c.gif"}));
    launch();
    EXPECT_THAT(namesIn(MoreApps::getLoadedImages()), ElementsAre("huge.png", "a.gif"));
}

TEST_F(PromotionFeeds, AHostThatIsGoneShowsNothingThoughTheCacheIsWhole)
{
    offer("1", listOf({"a.gif"}));
    launch();
    host = "http://127.0.0.1:1";
    launch();
    EXPECT_EQ(readyFeeds(), "");
    EXPECT_TRUE(storage.exists("DynamicMoreApps/a.gif"));
    EXPECT_FALSE(storage.exists("ExitMoreApps/a.gif"));
}

TEST(PromotionHost, OneThatNeverAnswersHoldsNothingUp)
{
    std::promise<void> testOver;
    httplib::Server server;
    server.Get(".*", [over = testOver.get_future().share()](auto&, auto&) { over.wait(); });
    Listening listening(server);
    // Ends before the server does, which waits for its handlers.
    auto release = std::move(testOver);

    Session app(asReturningUser({.settings = R"({"promotion_host": "http://)" + listening.address() + "\"}"}));
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "Homescreen"; }));
    EXPECT_TRUE(app.platform().http->isBusy());
    EXPECT_EQ(readyFeeds(), "");
}

}
}
