/*
 * Checks parts that many games share: an ending that waits for its praise word, effects that
 * remove themselves, and finales that have nothing to play. The first test swaps a tiny activity
 * into the registry and cuts its praise off, the second puts effects on the stage of an opened
 * game, and the third hides a game's finale behind an empty clip. In each case the fear is the
 * same, that something waits for an event that does not come.
 */
#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/CamFlash.h"
#include "Activities_files/skeleton/ParticleSystem.h"
#include "engine/ActivityRegistry.h"
#include "games/OpenedGame.h"

#include <gmock/gmock.h>

namespace plinkwood {

using testing::ElementsAre;

namespace {

// Ends at once, and waits for its praise word.
class AwaitsPraise final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override { finish(Ending::whenPraised(200ms)); }
};

}

TEST(Skeleton, AnEndThatWaitsForItsPraiseGoesOnWhenThatIsCutOff)
{
    // The praise can be cut off in two ways: all sounds are stopped, or another sound takes its
    // place.
    const Callback cuts[]{
        [] { theRuntime().stopAllSounds(); }, [] { SoundManager::getInstance().playSound("Vornhelm.mp3"); }};
    for (const Callback& cut : cuts) {
        Session session;
        waitForStartUp(session);
        // The replacement has to be registered before loading begins, because a game's class is
        // looked up by name.
        ActivityRegistry::getInstance().add(activityClass<AwaitsPraise>("DragDrop_Act"));
        startLoadingGame(session, 1, 1);
        // This is past the 200 ms given to the ending, so the praise is under way, and the game
        // must not have reported yet.
        session.wait(250ms);
        EXPECT_THAT(session.namesOf(Journal::Kind::Stage), ElementsAre());
        session.runtime().run(cut);
        // Ten milliseconds are too short for the praise to have run its length, so the report must
        // come from the cut.
        session.wait(10ms);
        EXPECT_THAT(session.namesOf(Journal::Kind::Stage), ElementsAre("backFromAct"));
    }
}

TEST(Skeleton, ParticlesAndTheFlashFadeAwayByThemselves)
{
    OpenedGame game({.game = "shadows_1_1"});
    Scope scope(game.session.runtime());
    auto& particles = game.session.stage().addNew<ParticleSystem>(scope);
    // The flash is held on to because it is still asked about after it has taken itself off the
    // stage.
    auto flash = share(game.session.stage().addNew<CamFlash>(scope, Size{1280, 720}));
    for (int count = 0; count < 50; ++count)
        particles.emit({100, 100}, 0xff0000);

    // Time is counted in steps of a 24th of a second. The flash is still there after 19 and gone
    // after 24, while the 50 particles are all present at 24 and gone by 36.
    game.session.wait(19 * 1000ms / 24);
    EXPECT_TRUE(flash->isOnStage());
    game.session.wait(5 * 1000ms / 24);
    EXPECT_FALSE(flash->isOnStage());
    EXPECT_EQ(particles.childCount(), 50);
    game.session.wait(12 * 1000ms / 24);
    EXPECT_EQ(particles.childCount(), 0);
}

TEST(Skeleton, AGameWhoseFinaleIsAStillPictureEndsAllTheSame)
{
    // Each game is paired with the name under which it looks up the clip for its finale.
    const std::pair<Selection, const char*> cases[]{
        {{.className = "DragDrop_Act_Cooking"}, "real"},
        {{.className = "DragDrop_Carnival_wheel_Rotation"}, "FinalMC"},
        {{.className = "WashingAct"}, "real"},
        {{.game = "Cleaning_game15_Sheep"}, "finalMC"},
        {{.game = "Cleaning_game11_bear"}, "_animal"},
        {{.game = "swatch_color_40_1"}, "real"},
    };
    for (const auto& [selection, finale] : cases) {
        OpenedGame game(selection);
        // As the lowest child of its name, it is found before the movie's own.
        auto still = make<Clip>();
        still->setName(finale);
        game.player.scene().insert(*still, 0);

        // Expecting no exception, instead of letting one escape, lets the remaining games run
        // after a failure.
        EXPECT_NO_THROW(game.playToTheReport()) << game.player.entry().swf_name;
    }
}

}
