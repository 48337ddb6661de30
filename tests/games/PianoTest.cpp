/*
 * Plays the piano game by touch and checks its keys, scene buttons, bubbles, dancing star and bus.
 * The fixture opens a game for each test and waits out the instruction, so that sound counts start
 * from a quiet piano. Results are read from the frames and positions of clips and from the number
 * of times a sound was heard, which adds up over a whole test.
 */
#include "games/OpenedGame.h"

namespace plinkwood {

namespace {

class Piano : public testing::Test {
protected:
    // The end of the instruction stops all sounds.
    Piano() { player.wait(3s); }

    Clip& part(const std::string& name) { return player.child("piano").require(name); }
    int notes(int key) { return player.timesHeard(numbered("newkeys/key", key, ".mp3")); }

    void playKeys(int count)
    {
        // The keys go round in tens: taps 0 to 9 play key1 to key10, and tap 10 plays key1 again.
        // A new call starts over at key1.
        for (int played = 0; played < count; ++played)
            player.tap(part(numbered("key", played % 10 + 1)));
    }

    OpenedGame game{{.list = 59}};
    Player& player = game.player;
};

}

TEST_F(Piano, AKeySoundsAtOnceRepeatsWhileHeldAndHandsOverOnASlide)
{
    game.session.press(Player::centreOf(part("key1")));
    EXPECT_EQ(notes(1), 1);
    // One note at the press and two repeats make three.
    player.wait(2500ms);
    EXPECT_EQ(notes(1), 3);

    game.session.move(Player::centreOf(part("key2")));
    player.wait(900ms);
    EXPECT_EQ(notes(2), 1);
    EXPECT_EQ(part("key1").currentFrame(), 1);

    Point offTheKeys = player.stage().centre() - Point{0, 300};
    game.session.move(offTheKeys);
    // Off the keys, key2 stays held and goes on repeating. Its second note comes 900 to 1200 ms
    // after the finger slid onto it, so the slide starts the wait afresh.
    player.wait(300ms);
    EXPECT_EQ(notes(2), 2);
    EXPECT_EQ(part("key2").currentFrame(), 2);

    game.session.release(offTheKeys);
    player.wait(2s);
    EXPECT_EQ(notes(1) + notes(2), 5);
    EXPECT_EQ(part("key2").currentFrame(), 1);
}

TEST_F(Piano, AButtonChoosesItsSceneAndASecondTapGoesBackToTheFirst)
{
    struct Step {
        int button;
        int scene;
        int tunesSoFar;
    };
    // The steps build on one another. The second tap on button 4 returns to scene 1 without a new
    // tune, so the count stays at 2, and the third tap brings scene 4 back with tune 3.
    for (auto [button, scene, tunesSoFar] : {Step{1, 1, 0}, {2, 2, 1}, {4, 4, 2}, {4, 1, 2}, {4, 4, 3}, {1, 1, 3}}) {
        player.tap(part(numbered("music", button)));
        EXPECT_EQ(player.scene().currentFrame(), scene);
        EXPECT_EQ(player.timesHeard("newmusic"), tunesSoFar);
        for (int each = 1; each <= 6; ++each)
            EXPECT_EQ(part(numbered("music", each)).currentFrame(), each == scene ? 2 : 1);
    }
}

TEST_F(Piano, ABubbleComesHomeWhetherItIsPoppedOrNot)
{
    Point home = player.child("b1").position();
    player.tap(part("key1"));
    player.wait(2s);
    player.tap(player.child("b1"));
    player.wait(1s);
    EXPECT_EQ(player.child("b1").position(), home);

    player.tap(part("key1"));
    EXPECT_LT(player.child("b1").y(), home.y);
    // This bubble is left alone, so the burst count must stay at the one from the first bubble.
    player.wait(10s);
    EXPECT_EQ(player.child("b1").position(), home);
    EXPECT_TRUE(player.child("b1").isVisible());
    EXPECT_EQ(player.timesHeard("BubbleBurst1"), 1);
}

TEST_F(Piano, TheStarComesOutAtTheThirtiethKeyAndRestsAfterThreeDances)
{
    player.tap(part("music2"));
    Clip& star = player.child("dancingstar");
    playKeys(29);
    EXPECT_EQ(star.currentFrame(), 1);
    playKeys(1);

    for (int dance = 1; dance <= 3; ++dance) {
        player.wait(2s);
        EXPECT_EQ(star.label(), "stop");
        player.tap(player.child("cloud"));
        player.tap(star);
        player.tap(star);
    }
    player.wait(2s);
    EXPECT_EQ(star.currentFrame(), 1);
    // Three rounds tap the star six times, yet the sound comes three times: the second tap in a
    // round adds none.
    EXPECT_EQ(player.timesHeard("Ding1"), 3);
    EXPECT_EQ(player.timesHeard("CurtainsSfxhit"), 0);
}

TEST_F(Piano, TheBusDrivesWhileTheLandscapeRolls)
{
    player.tap(part("music3"));
    Clip& wheel = player.child("soswotbcvsc1bus_INNER").require("soswotbcvsc1bus_MULTI").require("wheel1");
    Clip& strip = player.child("background1");
    EXPECT_FALSE(wheel.isPlaying());

    player.press(part("key1"));
    player.wait(20s);
    player.release();
    // The two strips must still lie one width apart, within 4 percent, after 20 seconds of
    // rolling. Either may be in front by then, hence the absolute value.
    EXPECT_NEAR(std::abs(strip.x() - player.child("background2").x()), strip.width(), 0.04 * strip.width());
    player.wait(3800ms);
    EXPECT_TRUE(wheel.isPlaying());
    player.wait(500ms);
    EXPECT_FALSE(wheel.isPlaying());
    double rest = strip.x();
    player.wait(500ms);
    EXPECT_EQ(strip.x(), rest);
}

}
