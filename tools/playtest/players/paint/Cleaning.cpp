/*
 * Rubs a held tool over places until they change. The strokes are made by rubUntil, which knows
 * nothing of the work itself: its caller passes the test for a finished place, which may look at
 * opacity, visibility or frames. The caller also presses the tool before and releases it after, so
 * that one grip can serve several places. Beforehand, waveTool checks that a tool let go in the
 * air returns home.
 */
#include "playtest/Player.h"

namespace plinkwood {

namespace {

// Bounds a rub that has no effect, which would otherwise go on for ever.
constexpr int mostStrokes = 200;
constexpr Point stroke{18, 0};

// Works the held tool's end to and fro over a place.
void rubUntil(Player& player, const Node& workingEnd, Point place, const std::function<bool()>& isDone)
{
    // A place may be finished before its turn comes, and then the tool isn't moved at all.
    if (isDone())
        return;
    // Twice, since some tools turn round on the way.
    player.carry(workingEnd, place);
    player.carry(workingEnd, place);
    // The first stroke goes 18 to the left and the second 18 back to the right, so the tool stays
    // around the place.
    for (int strokes = 0; !isDone(); ++strokes) {
        player.expect(strokes < mostStrokes, "rubbing never gets the work done");
        player.moveTo(player.finger() + stroke * (strokes % 2 ? 1 : -1), 9);
    }
}

// Lifts the tool, waves it in the air and lets it go.
void waveTool(Player& player, Clip& tool)
{
    Point home = tool.position();
    player.press(tool);
    player.moveTo(player.finger() + Point{30, -60});
    player.release();
    player.expect(tool.position() == home && tool.currentFrame() == 1, "the tool does not go home");
}

void binRubbish(Player& player)
{
    auto pieces = player.scene().clipsContaining("_target");
    Clip& bin = player.child("carrier");
    player.dropAwayFrom(*pieces.at(0), {&bin});
    for (Clip* piece : pieces) {
        player.drag(*piece, bin);
        // The bin holds a clip under the same name for each piece, which shows once that piece is
        // inside.
        player.expect(bin.require(piece->name()).isVisible(), "the rubbish is not in the bin");
    }
}

void workThroughStage(Player& player)
{
    Clip& scene = player.scene();
    Clip& handle = player.child("handle");
    std::string label(scene.label());
    int frame = scene.currentFrame();
    auto isDone = [&](const Clip& target) {
        // This comes first because a change of frame means that the stage is over, whatever its
        // targets look like.
        if (scene.currentFrame() != frame)
            return true;
        // Here a target is finished one frame before its last, such as 9 of 10, and only when the
        // handle is visible again.
        if (label == "bottlesoap")
            return target.currentFrame() == target.totalFrames() - 1 && handle.isVisible();
        return label == "foamapper" ? target.alpha() >= 1 : !target.isVisible();
    };

    // The handle is held through all of the targets and let go after the last.
    player.press(handle);
    auto targets = scene.clipsContaining("_target");
    int done = 0;
    for (Clip* target : targets) {
        Node& workingEnd = label == "bottlesoap" ? handle : handle.require("lather");
        rubUntil(player, workingEnd, Player::centreOf(*target), [&] { return isDone(*target); });
        if (label == "foamapper")
            player.progress(++done, std::ssize(targets));
    }
    player.release();
    player.waitUntil("the next stage", [&] { return scene.currentFrame() != frame; });
}

}

void playBrushThrough(Player& player)
{
    Clip& tool = player.child("_source");
    waveTool(player, tool);

    bool isSoaping = player.scene().label() == "soap_bubbles";
    // The scene can end or move on before every number has been rubbed, so both the loop and each
    // rub ask this.
    auto isOver = [&] { return player.isEnding() || player.scene().currentFrame() != 1; };
    player.press(tool);
    for (int number = 1; number <= player.n() && !isOver(); ++number) {
        // A number stands either for a piece that falls off, finished when it is no longer
        // visible, or for a target, which must become opaque when soaping and fully transparent
        // otherwise.
        Clip* falling = player.scene().find(numbered("_fall", number));
        Clip& work = falling ? *falling : player.child(numbered("_target", number));
        rubUntil(player, tool.require("lather"), Player::centreOf(work), [&] {
            if (falling)
                return isOver() || !falling->isVisible();
            return isOver() || (isSoaping ? work.alpha() >= 1 : work.alpha() <= 0);
        });
        if (number == 2)
            player.midway();
    }
    player.release();
    for (Clip* leftover : player.scene().clipsContaining("obj"))
        player.expect(leftover->currentFrame() == 2, "something still sticks to what is clean");
}

void playPowderThrough(Player& player)
{
    Clip& tool = player.child("_source");
    waveTool(player, tool);

    Clip& powder = player.child("mc").require("_target1");
    Point place = Player::centreOf(player.child("hitMC"));
    player.press(tool);
    // The same place is rubbed in two parts, to half opacity and then to full, so that there is a
    // middle at which to call midway().
    rubUntil(player, tool.require("lather"), place, [&] { return powder.alpha() >= 0.5; });
    player.midway();
    rubUntil(player, tool.require("lather"), place, [&] { return powder.alpha() >= 1; });
    player.release();
}

void playWashing(Player& player)
{
    // The label is read afresh in each round, since workThroughStage returns only when the scene
    // has left its frame.
    while (player.scene().label() != "victory") {
        if (player.scene().label() == "dustbinGame") {
            binRubbish(player);
        } else {
            waveTool(player, player.child("handle"));
            workThroughStage(player);
        }
    }
}

}
