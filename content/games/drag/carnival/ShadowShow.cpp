/*
 * Stages a shadow-matching game as one timeline of scene frames. Each act shows its shadows,
 * brings in a panel of pieces before its stop and sends it off afterwards, and the curtains close
 * over the change to what follows. Both acts live in one scene, so targets and pieces are numbered
 * through the whole company. makeGame adds things from the back to the front: scenery, players,
 * curtains, booth, and then the panels that addAct has returned.
 */
#include "games/drag/carnival/Riders.h"
#include "games/fair/Fairground.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// A puppet theatre. The curtain opens on three shadows, then on two more, and at last on the whole company.

namespace content {

using namespace fair;
using namespace sketch;

namespace {

struct Show {
    Color color;
    Backdrop scenery;
    Names company;
};

// Some of the company on stage. The frames are the scene's.
struct Act {
    int firstPlayer;
    int players;
    int firstFrame;
    // Where the class waits for the child.
    int stopFrame;
    int lastFrame;
};

// The rows must stay in step: the second act begins with player 3, after 0 to 2, and on frame 153,
// right after 152.
constexpr std::array acts{Act{0, 3, 1, 91, 152}, Act{3, 2, 153, 197, 246}};
constexpr int finalFrame = 330;
constexpr int curtainFrames = 18;
constexpr Rect opening{-380, -250, 760, 390};
constexpr double feetLine = 122;
constexpr Point trayCentre{0, 262};
constexpr double trayStep = 176;
constexpr Color shadow{0xf04f4668};

const std::vector<Show>& shows()
{
    static const std::vector<Show> all{
        {palette::red, Backdrop::Savanna, {"elephant", "giraffe", "monkey", "kangaroo", "crocodile"}},
        {palette::sky, Backdrop::Sea, {"octopus", "dolphin", "crab", "whale", "starfish"}},
        {palette::leaf, Backdrop::Stage, {"drum", "guitar", "trumpet", "saxophone", "maracas"}},
        {palette::violet, Backdrop::Forest, {"dragon", "castle", "unicorn", "swan", "toadstool"}},
    };
    return all;
}

// The left half, closed, with its outer edge on x = 0.
Art curtain(Color color)
{
    constexpr int folds = 6;
    constexpr double fold = opening.width / 2 / folds;
    // The one unit of extra width makes the closed halves overlap in the middle, so no gap shows.
    return box({0, opening.top(), opening.width / 2 + 1, opening.height}, color.darker(0.12))
        + repeated(
            box({fold * 0.2, opening.top(), fold * 0.6, opening.height}, color.lighter(0.08), 18), folds, {fold, 0})
        + box({0, opening.bottom() - 26, opening.width / 2 + 1, 10}, palette::sun);
}

void addCurtains(Scene& scene, Color color)
{
    // The art has its outer edge on x = 0, so scaling gathers the curtain there and not at its
    // middle.
    constexpr Pose drawn{.scaleX = 0.1};
    const auto opens = Motion().to(curtainFrames, drawn);
    const auto closes = Motion(drawn).to(curtainFrames, {});
    for (const auto& [edge, art] :
        {std::pair{opening.left(), curtain(color)}, {opening.right(), curtain(color).flipped()}}) {
        auto& half = scene.add(art).at(edge, 0).play(opens, 12);
        // Closing ends on the act's last frame, so the players change out of sight: the first
        // act's curtain closes from 134 to 152 and opens again at 156.
        for (const auto& act : acts)
            half.play(closes, act.lastFrame - curtainFrames).play(opens, act.lastFrame + 4);
    }
}

// Each with the middle of its picture.
std::vector<std::pair<Art, Point>> lineUp(const Names& names)
{
    const int count = static_cast<int>(names.size());
    // Three players stand about 227 apart and two the full 320; the pictures are sized to 88% of
    // that.
    const double step = std::min(320.0, 680.0 / count);
    std::vector<std::pair<Art, Point>> players;
    for (const auto foot : row(count, {0, feetLine}, step)) {
        const auto art = picture(names[players.size()], step * 0.88);
        players.emplace_back(art, foot - Point{0, art.height() / 2});
    }
    return players;
}

// Adds the act's shadows, and gives its panel.
Clip addAct(Scene& scene, const Show& show, const Act& act, Random& random)
{
    const auto first = show.company.begin() + act.firstPlayer;
    const auto homes = row(act.players, {}, trayStep);
    // No piece gets the home with its own shadow's index, so two pieces are always swapped. This
    // needs at least two players in an act.
    const auto homeOf = random.derangement(act.players);
    Clip shelf;
    shelf.add(tray({act.players * trayStep + 24, 156}));
    int index = 0;
    for (const auto& [art, place] : lineUp({first, first + act.players})) {
        // The second act goes on with 4 and 5.
        const int key = act.firstPlayer + index + 1;
        scene.add(fmt::format("Target_{}", key), shadowTarget(art, shadow))
            .at(place)
            .during(act.firstFrame, act.lastFrame)
            .play(motion::bounce(30), act.stopFrame - 50 + 12 * index)
            .play(motion::cheer(), act.stopFrame + 8 + 2 * index);
        shelf.add(fmt::format("obj_{}", key), padded(withRim(art.fitted(128), 4), 128))
            .at(homes[homeOf[index++]])
            .touchTarget();
    }
    return shelf;
}

// The second act's two stand at the back, in the gaps between the first act's three.
void addCurtainCall(Scene& scene, const Show& show)
{
    constexpr std::array<Point, 5> feet{{{-244, feetLine}, {0, feetLine}, {244, feetLine}, {-122, -4}, {122, -4}}};
    // Runs backwards, so that the two at the back go in first and the front three are drawn over
    // them. It reads five names, so a company must have at least that many.
    for (int index = feet.size() - 1; index >= 0; --index) {
        const auto art = withRim(picture(show.company[index], 176), 4).standingOn({});
        scene.add(cheering(art, index)).at(feet[index]).during(acts.back().lastFrame + 1, finalFrame);
    }
}

Game makeGame(Level& level)
{
    constexpr Point belowStage{0, 200};
    const auto show = level.cycle(shows());
    const Booth booth{opening, show.color};

    Scene scene;
    scene.add(mirrored(balloonBunch({520, 300})));
    scene.add(clipped(backdrop(show.scenery).scaled(0.6).moved(opening.centre()), rect(opening)));
    // The panels are kept until the booth is in place, as they must lie in front of it.
    std::vector<Clip> panels;
    for (const auto& act : acts)
        panels.push_back(addAct(scene, show, act, level.random));
    addCurtainCall(scene, show);
    addCurtains(scene, show.color);
    scene.add(booth.frame());
    scene.add(festivities()).from(acts.back().lastFrame + curtainFrames).untouchable();
    for (size_t index = 0; index < acts.size(); ++index) {
        const auto& act = acts[index];
        // The slide takes 14 frames, so the first panel comes at 75 and rests by 89, before the
        // stop at 91. The two panels share a name but not a frame: the first is gone after 152 and
        // the second comes at 181.
        const int arrival = act.stopFrame - 16;
        scene.add("panel", panels[index])
            .at(trayCentre)
            .during(arrival, act.lastFrame)
            .play(motion::slideIn(belowStage, 14), arrival)
            .play(motion::slideBy(belowStage), act.stopFrame + 6);
    }
    scene.hand(trayCentre + panels.front().child("obj_1").rest().at, scene.child("Target_1").rest().at);

    auto game = dragGame("DragDrop_CarnivalShadowMatching", "shadow_show", Backdrop::Fair, show.company);
    const auto lead = picture(show.company.front());
    game.tile = booth.tile({lead, silhouette(lead, shadow)});
    game.setScene(scene);
    return game;
}

}

Recipe shadowShow()
{
    return {"shadowshow", makeGame};
}

}
