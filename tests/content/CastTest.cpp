/*
 * Checks that figures placed near or past the edges are drawn wholly within the narrowest stage,
 * whatever they do. The clips are rendered frame by frame and the union of the drawn boxes is
 * measured, so a raised arm or a wide ear counts as much as the body.
 */
#include "games/cast/Audience.h"
#include "games/cast/Onlooker.h"
#include "kit/Layout.h"
#include "kit/Snapshot.h"

#include <gtest/gtest.h>

namespace content {
namespace {

// Every frame that it shows, from its first to its last.
Rect drawnOverFrames(const Clip& clip, int lastFrame)
{
    Rect drawn;
    for (int frame = 1; frame <= lastFrame; ++frame) {
        const auto box = snapshot(clip, frame).bounds();
        // The first box is taken as it is, so the empty starting rectangle adds nothing to the
        // union.
        drawn = drawn.isEmpty() ? box : drawn.united(box);
    }
    return drawn;
}

bool onNarrowestStage(const Rect& box)
{
    // x is measured from the middle of the stage, so one reach serves both sides.
    return box.left() >= -narrowestReach && box.right() <= narrowestReach;
}

TEST(Cast, AnOnlookerMovesOnlyAsFarAsItMustToStandWhollyOnTheNarrowestStage)
{
    struct Case {
        const char* who;
        Onlooker onlooker;
        double x;
    };
    // The elephant's ears and the lion's mane stand out beyond the shadow; a child waves its arms when it cheers.
    const std::vector<Case> cases{
        {"elephant at the left edge", Onlooker::ofPet("elephant", 0.64), -400},
        {"mouse in a party hat, half off the right", Onlooker::partyGuest("mouse", 0.58), 470},
        {"lion beyond the left", Onlooker::ofPet("lion", 0.64), -560},
        {"cheering child at the right edge", Onlooker::ofChild(3, "clown", 0.8), 440},
    };
    for (const auto& [who, onlooker, x] : cases) {
        // Only x may change; the feet keep their height.
        const auto kept = onlooker.at({x, 300}).onNarrowestStage();
        EXPECT_EQ(kept.feet.y, 300) << who;
        const auto waiting = kept.shownWaiting();
        const auto cheering = kept.shownCheering();
        // Goes on to frame 48 even when the clip itself has fewer, for both the waiting and the
        // cheering figure.
        const auto drawn = drawnOverFrames(waiting, std::max(waiting.frames(), 48))
                               .united(drawnOverFrames(cheering, std::max(cheering.frames(), 48)));
        EXPECT_TRUE(onNarrowestStage(drawn)) << who << " reaches from " << drawn.left() << " to " << drawn.right();
        // The smaller of the gaps to the two edges. A figure pushed in just far enough ends close
        // to one edge, so a gap of 40 or more betrays too large a move.
        const double nearestGap = std::min(drawn.left() + narrowestReach, narrowestReach - drawn.right());
        EXPECT_LT(nearestGap, 40) << who << " was moved further than it had to be";
    }
    const auto middle = Onlooker::ofPet("elephant", 0.64).at({-120, 300}).onNarrowestStage();
    EXPECT_EQ(middle.feet, Point(-120, 300)) << "one that is clear already stays where it was put";
}

TEST(Cast, AnAudienceAtTheEdgesPopsUpWhollyOnTheNarrowestStage)
{
    // The elephant is the widest of those that may come anywhere.
    for (const int variant : {0, 2, 3, 5}) {
        // One place at each edge and one between, so that both directions are tried in a single
        // clip.
        const auto clip = audience({470, -470, 300}, Backdrop::Playroom, variant);
        const auto drawn = drawnOverFrames(clip, clip.frames());
        EXPECT_TRUE(onNarrowestStage(drawn))
            << "variant " << variant << " reaches from " << drawn.left() << " to " << drawn.right();
    }
}

}
}
