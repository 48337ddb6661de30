/*
 * Plays through the promotional parts of the app in a simulated session whose HTTP is replaced by
 * a folder of sample answers. withSampleHost installs that host and its settings for a returning
 * user, and straightHome builds on it by storing a feed version, so that the pre-home page is
 * passed over. The tests tap, drag and press back, then judge the outcome by the links in the
 * journal, the current screen or popup, and the exceptions thrown for clips or buttons that are
 * absent.
 */
#include "app/Preparations.h"
#include "app/Visitor.h"
#include "core/activities_MainDoc.h"
#include "playtest/ReturningUser.h"
#include "promotion/Feeds.h"
#include "promotion/PromoFilm.h"
#include "promotion/PromotionLinks.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

using namespace testing;

const std::string sampleAddress = "http://127.0.0.1:8000";
const std::string storePage = sampleAddress + "/store/apps/details";

// Answers from the sample host's folder, without a network.
class SampleHost final : public Http {
public:
    // Drops as many characters as the host's address has and reads the rest as a path in the
    // sample folder, so the address followed by /a.json becomes /a.json. The std::min keeps substr
    // from throwing on a shorter URL. A file that cannot be read becomes an error answer.
    Handle get(Scope& scope, const std::string& url, OnDone onDone) override
    {
        ++requestCount;
        auto body = Folder(SAMPLE_HOST).read(url.substr(std::min(url.size(), sampleAddress.size())));
        return scope.soon([=] { onDone(body ? HttpResponse{.body = *body} : HttpResponse{.error = "Not found"}); });
    }

    int requestCount = 0;
};

SessionOptions withSampleHost(SessionOptions options = {})
{
    // Replaces a settings file that the caller may have set; the other options are handed on.
    options.settingsFile = SAMPLE_HOST "/promotion.json";
    return asReturningUser(
        preparedBy([](Platform& platform) { platform.http = std::make_unique<SampleHost>(); }, options));
}

// With the pre-home feed up to date and empty, start-up leads straight home.
SessionOptions straightHome(SessionOptions options = {})
{
    auto storeVersion
        = [](Platform& platform) { platform.storage.open("SplashScreenMoreApps").setNumber("versionNumber", 1); };
    return withSampleHost(preparedBy(storeVersion, options));
}

// Reads the links before takeEvents empties the journal, so a later call reports just the links
// opened since. Events of other kinds are dropped too, so count sounds or haptics before calling
// this.
std::vector<std::string> takeLinks(Session& app)
{
    auto links = app.namesOf(Journal::Kind::Url);
    app.takeEvents();
    return links;
}

// Waits for the column to bring it round.
Point middleOfColumnIcon(Session& app, const std::string& name)
{
    // The name must belong to a loaded image, because the search result is dereferenced at once.
    auto& icon
        = *std::ranges::find(MoreApps::getLoadedImages(), name, [](auto& image) { return image.data.name; })->icon;
    // EXPECT rather than ASSERT, since ASSERT needs a function that returns void. The bounds are
    // read afresh on each poll because the column moves the icon.
    EXPECT_TRUE(app.waitUntil([&] { return icon.stageBounds().y > 100 && icon.stageBounds().y < 500; }));
    return icon.stageBounds().centre();
}

TEST(Promotion, AsShippedNothingIsRequestedOrOpenedAndBackAsksBeforeQuitting)
{
    Visitor app({.prepare = [](Runtime&, Platform& platform) { platform.http = std::make_unique<SampleHost>(); }});
    // Nor is there a button for the sibling app, whose store page the settings do not give.
    EXPECT_THROW(app.clip("MoreAppSc"), std::runtime_error);

    // Two presses with no time between them must still leave the question open, whereas the press
    // after the wait closes it.
    app.back();
    app.back();
    app.wait(100ms);
    ASSERT_EQ(app.popup(), "AppExitPopup");
    // Without a feed there is no app to promote, and no empty place for one.
    for (auto name : {"blankMc", "Frame"})
        EXPECT_FALSE(app.clip(name).isVisible()) << name;
    app.back();
    EXPECT_EQ(app.popup(), "");
    EXPECT_THROW(app.button("yes"), std::runtime_error);

    app.back();
    app.wait(100ms);
    app.tapOn(app.button("no"));
    EXPECT_EQ(app.popup(), "");
    EXPECT_EQ(dynamic_cast<SampleHost&>(*app.platform().http).requestCount, 0);

    app.back();
    app.wait(100ms);
    app.tapOn(app.button("yes"));
    EXPECT_TRUE(app.hasQuit());
}

TEST(Promotion, TheExitQuestionShowsEveryAppBeforeAnyRepeats)
{
    Visitor app(straightHome());
    // A round must bring three different links, so a repeat before the third showing fails; the
    // order within a round is free.
    for (int round = 0; round < 2; ++round) {
        for (int showing = 0; showing < 3; ++showing) {
            app.back();
            app.wait(100ms);
            app.tapOn(app.clip("blankMc"));
            EXPECT_EQ(app.popup(), "");
        }
        EXPECT_THAT(
            takeLinks(app), UnorderedElementsAre(EndsWith("skilletpop"), EndsWith("zestaloo"), EndsWith("marrowfen")));
    }
}

TEST(Promotion, TheAppInTheLeaveGameQuestionOpensOnceAndTheGameGoesOn)
{
    Visitor app(withAdverts(AdNetwork::Second, straightHome()));
    // The home screen's question has held every icon before.
    for (int press = 0; press < 6; ++press) {
        // Presses alternately open and close the question, so six of them show it three times,
        // once for each promoted app. The icon in the game's question has therefore been used
        // before, and a tap handler left over from then would open a second link.
        app.back();
        app.wait(100ms);
    }
    theApp().addGameScreen(1, 1, "btn1%2");
    app.awaitScreen("GameScreen");
    app.back();
    app.wait(100ms);
    ASSERT_EQ(app.popup(), "GameExitPopup");
    app.tapOn(app.clip("blankMc"));
    EXPECT_THAT(takeLinks(app), SizeIs(1));
    EXPECT_EQ(app.popup(), "");
    EXPECT_EQ(app.screen(), "GameScreen");
}

TEST(Promotion, MoviesThatFailStrandNobody)
{
    FragileAssets assets;
    assets.lose("AppSWFs/WagglebeeStyle_Moreapp.movie");
    assets.replace("Popups/PopupsSWFs/VornhelmVideo.movie", "damaged");
    Visitor app(withSampleHost(assets.options()));
    // Makes sure that the feed itself arrived, so that the lost movie is what start-up had to cope
    // with.
    ASSERT_TRUE(SplashScreenMoreApps::isLoadingDone());

    app.goToCategories();
    takeLinks(app);
    theApp().onClickMoreApps("MoreAppBtn1");
    app.wait(100ms);
    // With its film damaged, the tile opens the store page without the tap on the film that it
    // otherwise takes.
    EXPECT_THAT(takeLinks(app), ElementsAre(ContainsRegex("vornhelm&.*blue_dec19")));
    app.choose("btn_2");
    app.awaitScreen("SubCategoryScreen");
}

TEST(Promotion, EveryIconOfThePreHomeGridCanBeReachedAndItsButtonLeadsHomeOnce)
{
    for (double dpi : {96, 400}) {
        Session app(withSampleHost({.dpi = dpi}));
        ASSERT_TRUE(app.waitUntil([&] { return app.screen() == "PreHomeScreen"; }));
        app.wait(3s);
        auto& images = SplashScreenMoreApps::getLoadedImages();
        // Three icons make a row: index 3 starts the second one at x 0, while index 2 is still
        // level with index 0.
        EXPECT_EQ(images[3].icon->x(), 0);
        EXPECT_EQ(images[2].icon->y(), images[0].icon->y());
        app.tap(images.front().icon->stageBounds().centre());

        // Drags from y 650 to 50 in twelve moves, 600 units up, and then lets the grid glide to
        // its end. The two links expected below also show that the drag itself opened nothing.
        app.press({400, 650});
        for (int y = 600; y >= 50; y -= 50) {
            app.move({400, static_cast<double>(y)});
            app.wait(50ms);
        }
        app.release({400, 50});
        app.wait(3s);
        EXPECT_LT(images.back().icon->stageBounds().bottom(), app.stage().stageHeight());
        app.tap(images.back().icon->stageBounds().centre());
        EXPECT_THAT(takeLinks(app), ElementsAre(EndsWith("bimble"), EndsWith("zestaloo")));

        Point button = app.stage().centre() + Point{405, 0};
        // The second tap lands while the page is already leaving, and must not start another
        // departure. The single haptic proves it, as takeLinks has just emptied the journal.
        app.tap(button);
        app.tap(button);
        EXPECT_THAT(app.namesOf(Journal::Kind::Haptic), SizeIs(1));
        app.wait(600ms);
        EXPECT_EQ(app.screen(), "Homescreen");
        EXPECT_FALSE(images.front().icon->isOnStage());
        EXPECT_THAT(app.errors(), IsEmpty());
    }
}

TEST(Promotion, ThePreHomePageAlsoFollowsTheIntro)
{
    Session app(withSampleHost(withIntro()));
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "IntroScreen"; }));
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "PreHomeScreen"; }));
}

TEST(Promotion, AColumnIconOpensOnATapAndNotOnADrag)
{
    Visitor app(straightHome());
    app.goToCategories();
    EXPECT_THROW(app.button("moreAppsColumn"), std::runtime_error);
    app.back();
    app.awaitScreen("Homescreen");
    app.takeEvents();

    // The finger returns to its start before the release, so the farthest distance decides and not
    // the final one: straying 11 units is a drag, 9 is still a tap. The 11 has to come first,
    // because the journal is not emptied between the rounds.
    for (double stray : {11, 9}) {
        Point start = middleOfColumnIcon(app, "Pebbleroo.png");
        app.press(start);
        for (Point point : {start + Point{0, stray}, start}) {
            app.move(point);
            app.wait(50ms);
        }
        app.release(start);
        EXPECT_THAT(app.namesOf(Journal::Kind::Url), SizeIs(stray > 10 ? 0 : 1));
    }
    EXPECT_THAT(app.takeJourney(), ElementsAre("HomeScreen_MoreApps_Clicked"));
}

TEST(Promotion, AnEntrysPageLeadsToTheStoreAndClosesByItsLinkItsButtonOrBack)
{
    Visitor app(straightHome());
    // Looks the page up anew on each call, and gives null once it is closed.
    auto page = [&] { return app.stage().find<Container>("webView"); };
    constexpr int firstLink = 2;
    constexpr int backLink = 5;

    app.tap(middleOfColumnIcon(app, "Vimsy.png"));
    ASSERT_TRUE(page());
    app.tapOn(page()->childAt(firstLink));
    EXPECT_THAT(takeLinks(app), ElementsAre(storePage + "?asin=SAMPLE0001"));

    // Each round closes the page in one way and opens it again for the next. The empty popup
    // matters most for the back key, which must close the page without also asking whether to
    // quit.
    for (const Callback& close : std::initializer_list<Callback>{
             [&] { app.tapOn(page()->childAt(backLink)); },
             [&] { app.tapOn(app.button("close")); },
             [&] { app.back(); },
         }) {
        ASSERT_TRUE(page());
        close();
        app.wait(100ms);
        EXPECT_FALSE(page());
        EXPECT_EQ(app.popup(), "");
        app.tap(middleOfColumnIcon(app, "Vimsy.png"));
    }
    EXPECT_THAT(takeLinks(app), IsEmpty());
}

TEST(Promotion, OutsideInputOpensOnlyWebAndStoreLinks)
{
    Visitor app(straightHome());
    for (auto* link : {"file:///etc/passwd", "mailto:someone@example.org", "javascript:go()", "", "market://details"})
        PromotionLinks::openClickLink(link);
    // A location without "asin=" opens nothing. Otherwise the value runs to the next "asin=" or to
    // the end, so "Basin=C" gives B, and it is escaped whole: the & in "A&tag=x y#z" becomes %26
    // and cannot start a parameter of its own.
    for (auto* location : {"page", "page?asin=A&tag=x y#z", "page?asin=Basin=C"})
        PromotionLinks::openAmazonPageOf(location);
    EXPECT_THAT(takeLinks(app),
        ElementsAre("market://details", storePage + "?asin=A%26tag%3Dx%20y%23z", storePage + "?asin=B"));
}

TEST(Promotion, TheSiblingButtonOpensItsStorePageAndGoesWithTheHomeScreen)
{
    Visitor app(straightHome());
    EXPECT_EQ(app.clip("MoreAppSc").currentFrame(), 2);
    app.tapOn(app.clip("MoreAppSc").childAt(1));
    EXPECT_THAT(
        takeLinks(app), ElementsAre(storePage + "?id=example.bimble&referrer=utm_source%3DPlinkwood-HomescreenButton"));
    app.goToCategories();
    EXPECT_THROW(app.clip("MoreAppSc"), std::runtime_error);
}

TEST(Promotion, AFilmHoldsItsLastFrameAndClosesByBackOrItsButton)
{
    Visitor app(withAdverts(AdNetwork::Second, straightHome()));
    app.goToPuzzles();
    app.choose("MoreAppBtn1");
    app.wait(20s);
    EXPECT_TRUE(app.clip("clip").isOnLastFrame());
    EXPECT_FALSE(app.clip("clip").isPlaying());
    EXPECT_THAT(app.namesOf(Journal::Kind::Sound), Contains("Popups/PopupsSWFs/VornhelmVideo.mp3"));
    // Tile 8 has no film and normally opens its store page at once. Pressed while a film is open
    // it must do nothing, which the empty list of links at the end confirms.
    theApp().onClickMoreApps("MoreAppBtn8");

    app.back();
    app.wait(1s);
    EXPECT_EQ(app.screen(), "SubCategoryScreen");
    app.choose("MoreAppBtn1");
    app.wait(1s);
    app.tapOn(app.button("closeBtn"));
    EXPECT_FALSE(PromoFilm::getInstance().isOpen());
    EXPECT_THAT(takeLinks(app), IsEmpty());
}

TEST(Promotion, EveryTileLeadsToItsAppsStorePage)
{
    // An empty film means that the tile opens its link directly; otherwise the film must be tapped
    // first. The link is a regular expression that is searched for within the URL.
    struct Case {
        int tile;
        std::string_view film;
        const char* link;
    };
    // The language matters for tile 2, whose film is expected to be the one with _UK in its name.
    Visitor app(straightHome({.language = "en-GB"}));
    for (auto [tile, film, link] : {
             Case{1, "VornhelmVideo", "vornhelm&.*blue_dec19"},
             Case{2, "_UK", "vimsy&.*thumb_dec19"},
             Case{3, "VornhelmVideo", "vornhelm&.*purple_dec19"},
             Case{4, "Glimmerhorn", "glimmerhorn&.*Moreapps"},
             Case{5, "Sorrelpip", "sorrelpip&.*Moreapps"},
             Case{6, "Pebbleroo", "pebbleroo&.*Moreapps"},
             Case{7, "Rumblepaw", "rumblepaw&.*Moreapps"},
             Case{8, "", "skilletpop&.*PlinkwoodSelectionScreen"},
             Case{9, "", "zestaloo&"},
             Case{10, "", "marrowfen&"},
         }) {
        theApp().onClickMoreApps("MoreAppBtn" + std::to_string(tile));
        app.wait(100ms);
        if (!film.empty()) {
            EXPECT_THAT(app.clip("clip").movieName(), HasSubstr(film));
            app.tap(app.stage().centre());
        }
        EXPECT_THAT(takeLinks(app), ElementsAre(ContainsRegex(link))) << tile;
        EXPECT_FALSE(PromoFilm::getInstance().isOpen());
    }
}

}
}
