/*
 * Plays the games of bursting, catching and splashing. Where a thing may be covered while it
 * moves, the tap waits until points around its middle are clear, so that nothing in front takes
 * it. The board of bubbles may first need its pieces put in place; then one half is tapped and the
 * other burst in a single slide. The bubble field goes by the bursts heard and the canvas by the
 * ending of the game, so both have a limit on how long they may go on.
 */
#include "playtest/Player.h"
#include "playtest/players/DropPlaces.h"

#include <algorithm>

namespace plinkwood {

namespace {

// Taps where the moving thing is, as soon as nothing covers that spot.
void tapInPassing(Player& player, Container& moving)
{
    player.waitUntil("a clear view of " + moving.name(), [&] {
        constexpr double reach = 16;
        Point middle = Player::centreOf(moving);
        return std::ranges::all_of(std::array<Point, 4>{{{reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}}},
            [&](Point offset) { return player.reaches(middle + offset, moving); });
    });
    // The centre is worked out again, because the thing may have moved on during the wait.
    player.tap(Player::centreOf(moving));
}

void completeBoard(Player& player)
{
    auto places = player.scene().clipsContaining("Target");
    Point home = Player::centreOf(player.child("o1"));
    // A piece that starts in the left half goes to the left edge, and one in the right half is
    // dropped at its own start: on a stage 1000 wide, x = 300 becomes 1 while 700 stays.
    player.makeMistake([&] {
        bringPiece(player, "o1", {home.x < player.stage().stageWidth() / 2 ? 1 : home.x, home.y});
    });
    dropOnAnotherPiecesPlace(player, places);
    dropOutOfTurn(player, places);
    // The frame is checked before each filling, so the scene may leave frame 1 only after the last
    // place is filled.
    for (Clip* place : places) {
        player.expect(player.scene().currentFrame() == 1, "the board comes too early");
        fillPlace(player, *place);
    }
}

}

void playRisingBalloons(Player& player)
{
    constexpr Millis rise = 1700ms;
    player.wait(rise);
    auto balloons = player.scene().clipsContaining("bub");
    int popped = 0;
    for (Clip* balloon : balloons) {
        player.expect(!player.isEnding(), "the game ends with balloons left");
        player.tap(*balloon);
        player.progress(++popped, std::ssize(balloons));
        Clip& looks = *balloon->clips().at(0);
        // The burst is over when the balloon's first child reaches frame 3; only then is the next
        // balloon tapped.
        player.waitUntil("the end of a burst", [&] { return looks.currentFrame() == 3; });
    }
}

void playMovingObjects(Player& player)
{
    if (Clip* decoy = player.scene().find("objwrong"))
        player.makeMistake([&] { tapInPassing(player, *decoy); });
    for (int number = 1; number <= player.n(); ++number) {
        Clip& path = player.child(numbered("obj", number, "_INNER"));
        Clip& tapClip = path.require(numbered("obj", number, "_TAP"));
        tapInPassing(player, path);
        // The outer clip carries the thing along and has to stop, while the one inside it has to
        // start playing.
        player.expect(!path.isPlaying() && tapClip.isPlaying(), "a tapped thing is not caught");
        player.wait(250ms);
        player.progress(number, player.n());
        player.waitUntil("the end of a catch", [&] { return tapClip.isOnLastFrame(); });
    }
}

void playPopIt(Player& player)
{
    if (player.root().label() != "balloonpop")
        completeBoard(player);

    auto bubbles = player.scene().clipsContaining("pop_");
    player.expect(!bubbles.empty(), "the board has no bubbles");
    // With nine bubbles half is 4: numbers 0 to 3 are tapped, 4 is pressed, and the slide goes
    // over 5 to 8.
    std::size_t half = bubbles.size() / 2;
    for (std::size_t index = 0; index < half; ++index)
        player.tap(*bubbles[index]);
    player.midway();

    player.press(*bubbles[half]);
    for (std::size_t index = half + 1; index < bubbles.size(); ++index) {
        // A bubble that the slide has already burst on its way is no longer on frame 1 and is
        // passed over.
        if (bubbles[index]->currentFrame() == 1)
            player.moveTo(player.touchPoint(*bubbles[index]));
    }
    player.release();
}

void playBubbleField(Player& player)
{
    constexpr int burstsWanted = 20;
    constexpr int mostSweeps = 40;
    auto bursts = [&] { return player.timesHeard("BubbleBurst1"); };
    double width = player.stage().stageWidth();
    // A sweep may burst several bubbles or none, so the sounds are counted and not the sweeps.
    for (int sweep = 0; sweep < mostSweeps && bursts() < burstsWanted; ++sweep) {
        double y = player.random().between(200, 520);
        player.press({width * 0.15, y});
        player.moveTo({width * 0.85, y});
        player.progress(bursts(), burstsWanted);
        player.release();
        player.wait(500ms);
    }
    player.expect(bursts() >= burstsWanted, "the bubbles do not burst and come back");
}

void playPaintSplash(Player& player)
{
    // At the pace of a small child, who takes two to four seconds over a balloon.
    constexpr Millis longestGame = 120s;
    Millis start = player.session().now();
    constexpr int tapsForPicture = 6;
    auto balloons = player.scene().clipsContaining("balloon");
    for (int taps = 1; !player.isEnding(); ++taps) {
        player.expect(player.session().now() - start < longestGame, "the canvas fills too slowly");
        player.wait(Millis(player.random().range(1500, 3000)));
        tapInPassing(player, *player.random().pick(balloons));
        player.wait(300ms);
        // A game that ends before the sixth tap reports no midway.
        if (taps == tapsForPicture)
            player.midway();
    }
}

}
