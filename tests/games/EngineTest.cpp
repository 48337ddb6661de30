#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/CamFlash.h"
#include "Activities_files/skeleton/ParticleSystem.h"
#include "core/activities_MainDoc.h"
#include "engine/ActivityRegistry.h"
#include "engine/GameManager.h"
#include "games/OpenedGame.h"
#include "playtest/Trial.h"
#include "playtest/players/Players.h"

#include <gmock/gmock.h>

namespace plinkwood {

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const Selection firstGame{.game = "shadows_1_1"};

const std::string& runningGame()
{
    return activities_MainDoc::getInstance().curAct;
}

// The catalogue's own entry, to spoil.
GameEntry& firstEntry()
{
    return const_cast<GameEntry&>(GameDataManager::getInstance().getGamesArray(1)->front());
}

// Plays the shipped class, after some mischief of its own.
template<void (*mischief)(const GameSetup&)>
class Spoilt final : public Activity {
public:
    Spoilt(Stage& stage, std::string voiceCode)
        : m_real(ActivityRegistry().find("DragDrop_Act")->create(stage, std::move(voiceCode)))
    {
    }

    void loadGame(const GameSetup& setup) override
    {
        m_real->loadGame(setup);
        mischief(setup);
    }
    void removeAllStuff() override { m_real->removeAllStuff(); }

private:
    std::unique_ptr<Activity> m_real;
};

void coverPiece(const GameSetup& setup)
{
    setup.activityRoot->addNew<Container>().graphics().fill(Path::rectangle({0, 500, 2000, 220}), {});
}

void playMissingSound(const GameSetup&)
{
    appScope().play("CommonSounds/nothing.mp3");
}

void leaveTimeOut(const GameSetup&)
{
    appScope().after(1h, [] {});
}

void endTwice(const GameSetup&)
{
    auto listener = std::make_shared<Handle>();
    *listener = appScope().on(StageEvent::backFromAct, [listener] {
        listener->cancel();
        theStage().dispatch(StageEvent::backFromAct);
    });
}

void needMissingChild(const GameSetup& setup)
{
    setup.activityRoot->require("mainAct").require("carrier");
}

// Ends at once, and waits for its praise word.
class AwaitsPraise final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override { finish(Ending::whenPraised(200ms)); }
};

}

TEST(Catalogue, FindsListsByTheirNumberAndSurvivesRubbish)
{
    GameDataManager catalogue;
    catalogue.parse(R"({"categories": [{"id": "012", "games": [{}]}, {"id": 7, "games": [{"swf_name": "a"}, {}]},
        {"id": "8"}, {"id": "7", "games": []}]})");
    EXPECT_EQ(catalogue.getGamesArray(12), nullptr);
    EXPECT_EQ(catalogue.getGamesArray(7)->at(0).swf_name, "a");
    EXPECT_EQ(catalogue.getGameCountByID("7"), 0);
    EXPECT_TRUE(catalogue.getGamesArray(8)->empty());

    catalogue.parse(R"({"categories": [{"id": "7", "games": [5]})");
    EXPECT_EQ(catalogue.getGamesArray(7), nullptr);
}

TEST(Engine, SpeaksTheInstructionInItsVoiceAndThenLoopsATune)
{
    const std::pair<std::string, std::string> cases[]{{"en-GB", "zz_Games/en/shadow_match.mp3"},
        {"pt-BR", "zz_Games/pt/shadow_match.mp3"}, {"de-DE", "y_activities/blank.mp3"}};
    for (const auto& [language, instruction] : cases) {
        OpenedGame game(firstGame, {.language = language});
        game.player.wait(10s);
        ASSERT_TRUE(game.timeOf(instruction)) << language;
        EXPECT_GT(game.timeOf("Activities Tune"), game.timeOf(instruction));
    }
}

TEST(Engine, AVictoryPopsBubblesCountsTheGameAndStartsTheNext)
{
    OpenedGame game(firstGame);
    Player& player = game.player;
    scriptFor("DragDrop_Act").play(player);
    player.waitUntil("the report", [&] { return player.hasReported(); });

    player.wait(1s);
    game.session.press({0, 0});
    for (int x = 0; x < 1280; x += 30) {
        game.session.move({static_cast<double>(x), 200.0 + x % 420});
        player.wait(Player::step);
    }
    game.session.release({0, 0});
    EXPECT_GT(player.timesHeard("BubbleBurst1"), 0);

    player.waitUntil("the next game", [] { return runningGame() == "shadows_1_2"; });
    auto completions = std::ranges::count_if(game.session.events(), [](const auto& event) {
        return std::ranges::count(event.params, "GameScreen_Game_Completed", [](auto& param) { return param.second; });
    });
    EXPECT_EQ(completions, 1);
}

TEST(Engine, NextOnTheLastGameReturnsToTheListAndALateSecondReturnDoesNothing)
{
    OpenedGame game({.game = "shadows_1_36"});
    game.player.tap(game.session.stage().require<Container>(StageChild::next));
    EXPECT_EQ(game.session.screen(), "SubSelectionScreen");

    game.session.takeEvents();
    game.session.runtime().run([] { GameManager::getInstance().realBackLogic(); });
    game.session.wait(100ms);
    EXPECT_TRUE(game.session.events().empty());
}

TEST(Engine, AGameThatCannotStartIsOneLineInTheLogAndAReturnToItsList)
{
    const std::pair<Callback, std::string> cases[]{
        {[] { firstEntry().swf_name = "nowhere"; }, "nowhere"},
        {[] { firstEntry().star_num = "tapHand"; }, "tapAnim"},
        {[] { firstEntry().class_name = "Arrange_Act"; }, "Arrange_Act"},
        {[] { GameDataManager::getInstance().parse(R"({"categories": []})"); }, "no such game"},
        {[] { ActivityRegistry::getInstance().add(activityClass<Spoilt<needMissingChild>>("DragDrop_Act")); },
            R"(shadows_1_1.movie" lacks the child "carrier")"},
    };
    for (const auto& [spoil, complaint] : cases) {
        Session session;
        waitForStartUp(session);
        spoil();
        startLoadingGame(session, 1, 1);
        session.wait(1s);
        EXPECT_THAT(session.errors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_EQ(session.screen(), "SubSelectionScreen") << complaint;
    }
}

TEST(Engine, BackWhileTheNextGameLoadsAbandonsIt)
{
    OpenedGame game(firstGame);
    game.session.tap(Player::centreOf(game.session.stage().require<Node>(StageChild::next)));
    game.session.back();
    game.session.wait(5s);
    EXPECT_EQ(game.session.screen(), "SubSelectionScreen");
    EXPECT_FALSE(game.session.stage().find<Node>(StageChild::hand));
}

TEST(Skeleton, AnEndThatWaitsForItsPraiseGoesOnWhenThatIsCutOff)
{
    const Callback cuts[]{
        [] { theRuntime().stopAllSounds(); }, [] { SoundManager::getInstance().playSound("Vornhelm.mp3"); }};
    for (const Callback& cut : cuts) {
        Session session;
        waitForStartUp(session);
        ActivityRegistry::getInstance().add(activityClass<AwaitsPraise>("DragDrop_Act"));
        startLoadingGame(session, 1, 1);
        session.wait(250ms);
        EXPECT_THAT(session.namesOf(Journal::Kind::Stage), ElementsAre());
        session.runtime().run(cut);
        session.wait(10ms);
        EXPECT_THAT(session.namesOf(Journal::Kind::Stage), ElementsAre("backFromAct"));
    }
}

TEST(Skeleton, ParticlesAndTheFlashFadeAwayByThemselves)
{
    OpenedGame game(firstGame);
    Scope scope(game.session.runtime());
    auto& particles = game.session.stage().addNew<ParticleSystem>(scope);
    auto flash = share(game.session.stage().addNew<CamFlash>(scope, Size{1280, 720}));
    for (int count = 0; count < 50; ++count)
        particles.emit({100, 100}, 0xff0000);

    game.session.wait(19 * 1000ms / 24);
    EXPECT_TRUE(flash->isOnStage());
    game.session.wait(5 * 1000ms / 24);
    EXPECT_FALSE(flash->isOnStage());
    EXPECT_EQ(particles.childCount(), 50);
    game.session.wait(12 * 1000ms / 24);
    EXPECT_EQ(particles.childCount(), 0);
}

TEST(Trials, FailAGameThatIsAtFault)
{
    const std::pair<ActivityClass, std::string> cases[]{
        {activityClass<Spoilt<coverPiece>>("DragDrop_Act"), "cannot be touched"},
        {activityClass<Spoilt<playMissingSound>>("DragDrop_Act"), "Sound Not Found"},
        {activityClass<Spoilt<leaveTimeOut>>("DragDrop_Act"), "leaves behind 0 nodes and"},
        {activityClass<Spoilt<endTwice>>("DragDrop_Act"), "too often"},
    };
    for (const auto& [spoilt, complaint] : cases) {
        Session session;
        ActivityRegistry::getInstance().add(spoilt);
        EXPECT_THAT([&] { playToTheEnd(session, selectGames(firstGame).front()); },
            testing::ThrowsMessage<PlayFailure>(HasSubstr(complaint)));
    }
}

}
