/*
 * Checks that the automatic play-through notices faulty games. Each small function does one kind
 * of damage to a healthy game just before it loads, such as covering a piece, moving it or leaving
 * a timer behind. The test registers the damaged class, plays the game to its end and expects a
 * failure whose message contains the matching complaint.
 */
#include "core/Singletons.h"
#include "games/SpoiltGame.h"
#include "playtest/Player.h"
#include "playtest/Trial.h"
#include "runtime/Drawing.h"

#include <gmock/gmock.h>

namespace plinkwood {

namespace {

void coverPiece(Clip& root)
{
    // Added last, the rectangle lies above the game and takes the touches meant for the piece. It
    // reaches from y 500 to 720, the bottom of the stage.
    root.addNew<Container>().graphics().fill(Path::rectangle({0, 500, 2000, 220}), {});
}

// Moves the piece so that the top left corner of its box comes to the stage point.
void placeBoxOf(Clip& piece, Point topLeft)
{
    // A piece's origin need not be the corner of its box, so the origin is moved by the distance
    // the corner has to go. With the origin at (400, 300) and the corner at (350, 260), a wish for
    // (100, 100) puts the origin at (150, 140).
    piece.setStagePosition(piece.stagePosition() + topLeft - piece.stageBounds().topLeft());
}

void pushPieceOffTheStage(Clip& root)
{
    Clip& piece = root.require("mainAct").require("o1");
    // Half of the box sticks out on the right: a piece 100 wide reaches from 1230 to 1330 on a
    // stage of 1280.
    placeBoxOf(piece, {theStage().stageWidth() - piece.stageBounds().width / 2, 300});
}

void tuckPieceUnderNext(Clip& root)
{
    Clip& piece = root.require("mainAct").require("o1");
    Rect box = piece.stageBounds();
    // The box stays wholly on the stage, 20 from the right edge and 5 from the bottom, so that the
    // complaint is about Next and not about the edge.
    placeBoxOf(piece, {theStage().stageWidth() - box.width - 20, theStage().stageHeight() - box.height - 5});
}

void tuckTargetUnderNext(Clip& root)
{
    Clip& target = root.require("mainAct").require("o1Target");
    Rect box = target.stageBounds();
    placeBoxOf(target, {theStage().stageWidth() - box.width - 20, theStage().stageHeight() - box.height - 5});
}

void liftPieceIntoTheBanner(Clip& root)
{
    placeBoxOf(root.require("mainAct").require("o1"), {theStage().stageWidth() / 2, 30});
}

void leadHandAway(Clip&)
{
    // One stage width to the left, where no part of the hand is in view.
    theStage().require<Node>(StageChild::hand).setPosition({-theStage().stageWidth(), 0});
}

void playMissingSound(Clip&)
{
    appScope().play("CommonSounds/nothing.mp3");
}

void leaveTimeOut(Clip&)
{
    // The timer belongs to the app and not to the game, so removing the game does not cancel it,
    // and it is still pending when leftovers are counted.
    appScope().after(1h, [] {});
}

void endTwice(Clip&)
{
    // The handle is shared because the listener needs it to cancel itself, yet it is assigned only
    // after the listener has been made.
    auto listener = std::make_shared<Handle>();
    *listener = appScope().on(StageEvent::backFromAct, [listener] {
        // Cancelling comes first: the dispatch below would otherwise call this listener again
        // without end.
        listener->cancel();
        theStage().dispatch(StageEvent::backFromAct);
    });
}

}

TEST(Trials, FailAGameThatIsAtFault)
{
    const std::pair<void (*)(std::string_view), std::string> cases[]{
        {spoilClass<coverPiece>, "cannot be touched"},
        {spoilClass<pushPieceOffTheStage>, "\"o1\" is not wholly on the 1280 x 720 stage"},
        {spoilClass<tuckPieceUnderNext>, "lies under Next"},
        {spoilClass<tuckTargetUnderNext>, "\"o1Target\" (x "},
        {spoilClass<liftPieceIntoTheBanner>, "lies under the banner's place"},
        {spoilClass<leadHandAway>, "the hand is not wholly on the"},
        {spoilClass<playMissingSound>, "Sound Not Found"},
        {spoilClass<leaveTimeOut>, "leaves behind 0 nodes and"},
        {spoilClass<endTwice>, "too often"},
    };
    for (const auto& [spoil, complaint] : cases) {
        Session session;
        // Follows the making of the session because a registration holds for one run of the app,
        // so each case has to spoil the class anew.
        spoil("DragDrop_Act");
        EXPECT_THAT([&] { playToTheEnd(session, selectGames({.game = "shadows_1_1"}).front()); },
            testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(complaint)));
    }
}

}
