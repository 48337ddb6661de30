/*
 * Turns a model, which is a list of drawn parts with its scenery and life, into a dragging game in
 * one of two ways. fromTray lays the parts in a tray and writes the scene itself: ground,
 * outlines, pieces, intro and finale. fromPanel groups the parts into small sets and hands an
 * Assembly to sceneOf. Both shift the model to a site on the stage and end in gameOf, which adds
 * the tile and the settings.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/drag/placing/Models.h"
#include "games/drag/placing/Placing.h"
#include "games/drag/placing/Sets.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

// A house, a bridge or a machine is put together from its parts.

namespace content {

using namespace placing;

namespace {

// The buildings are drawn with their ground at y = 0 and rise into negative y, so a site is the
// spot on the stage where that ground line goes.
constexpr Point siteAboveTray{20, 156};
constexpr Point siteBesidePanel{-44, 236};
constexpr double onlookerX = -385;

constexpr Paints paintBox[]{
    {palette::orange, palette::coral, palette::sky},
    {palette::coral, palette::sun, palette::sky},
    {palette::violet, palette::coral, palette::sun},
    {palette::sky, palette::violet, palette::orange},
    {palette::sun, palette::sky, palette::coral},
};

// The fewest parts come first. What moves when it is finished is built from the tray, whose games have time to show it.
constexpr std::array trayModels{
    cottage, car, clockTower, rocket, steamer, windmill, helicopter, ferrisWheel, airplane, tipper, robot, locomotive};
// fromPanel passes on only scenery, parts and life. A model that relies on motion or lastPartTurns
// therefore belongs in trayModels, whose finale uses both.
constexpr std::array panelModels{
    bridge, kennel, sailboat, lighthouse, bus, barn, tractor, treehouse, fireEngine, castle, digger, crane};

// Scenery may be drawn wider than needed, as it is cut to the stage here. Only a model without
// scenery gets a shadow, nine tenths as wide as its assembled parts.
Art groundOf(const Model& model, Point site)
{
    Art whole;
    for (const auto& part : model.parts)
        whole += part;
    if (model.scenery.isEmpty())
        return groundShadow(whole.width() * 0.9).moved(site);
    return clipped(model.scenery.moved(site), rect(Size{widestStage, stageHeight}));
}

Onlooker foreman(Point site, int variant)
{
    return onlooker(Occasion::Building, {onlookerX, site.y + 16}, variant, 0.6);
}

Game gameOf(const Model& model, std::string className, const Scene& scene)
{
    // The last part is told by its address, so the loop must go by reference. It is tilted and
    // lifted, as if it were just being put on.
    Art tile;
    for (const auto& part : model.parts)
        tile += &part == &model.parts.back() ? withRim(part).turned(4).moved({10, -26}) : part;
    Game game{
        .className = std::move(className),
        .n = static_cast<int>(model.parts.size()),
        .instruction = model.isStacked ? "build_in_order" : "build_it",
        .backdrop = model.place,
        .hand = Hand::Drag,
        .sounds = {.final = stockSound(model.sound)},
        .tile = withRim(tile, 10),
        .cast = {model.name},
    };
    game.setScene(scene);
    return game;
}

// The finished model fades into its outlines, while the first part rides along with the hand's first move.
Clip intro(const std::vector<Art>& parts, const Tray& tray, const std::vector<Point>& homes)
{
    constexpr int handMoveFrames = 47;
    Art outlines;
    Art finished;
    for (const auto& part : parts) {
        outlines += ghostOf(part);
        finished += part;
    }
    Clip clip;
    clip.add(outlines);
    clip.add(finished).play(motion::fadeOut(12), 16);
    for (int index = 1; index < tray.count; ++index)
        clip.add(tray.waiting(parts[index])).at(homes[index]).play(motion::popIn(), 3 * index);

    const auto& first = parts.front();
    // The part starts no larger than it lies in the tray. The limit of 1 keeps a small part from
    // starting enlarged.
    const double shrunk = std::min(1.0, first.fitted(tray.room()).width() / first.width());
    // The parts are already shifted to their site, so the bounds give a stage point, and the
    // motion is the way there from the home. fromTray gives scene.hand the same two points, so
    // that hand and part travel together.
    clip.add(withRim(first.centred(), 3))
        .at(homes.front())
        .play(Motion({.scale = shrunk}).to(handMoveFrames, {.at = first.bounds().centre() - homes.front()}));
    return clip;
}

Clip finale(const Model& model, const Onlooker& foreman)
{
    Clip built;
    for (const auto& part : model.parts) {
        // The turning part is centred first, so that it spins about the middle of its bounds, and
        // is then put back there. If its axle lay elsewhere, it would wobble.
        if (model.lastPartTurns && &part == &model.parts.back())
            built.add(looping(part.centred(), motion::spin(72))).at(part.bounds().centre());
        else
            built.add(part);
    }
    built.add(model.life);

    Clip clip;
    // The foreman is added beside the built model and not within it, so model.motion leaves him
    // standing.
    clip.add(foreman.shownCheering());
    clip.add(built).at(siteAboveTray).play(model.motion);
    return finaleOf(clip.stopAtEnd());
}

Game fromTray(Level& level)
{
    const auto model = level.cycle(trayModels)(level.cycle(paintBox));
    const Tray tray{static_cast<int>(model.parts.size())};
    const auto homes = model.isStacked ? tray.homes() : level.random.shuffled(tray.homes());
    const auto helper = foreman(siteAboveTray, level.index);
    std::vector<Art> parts;
    for (const auto& part : model.parts)
        parts.push_back(part.moved(siteAboveTray));

    Scene scene;
    Clip other;
    // A shadow must not stay behind when the model drives off.
    (model.motion.frames() > 1 && model.scenery.isEmpty() ? other : scene).add(groundOf(model, siteAboveTray));
    other.add(helper.shownWaiting());
    other.add(tray.art() + (model.isStacked ? Tray::turnsAbove(homes) : Art()));
    scene.add("other", other);
    if (model.isStacked)
        scene.mark("logo");
    // Each outline lies above the parts before it, so that a wall does not hide the place of its door.
    for (int number = 1; number <= tray.count; ++number) {
        const auto& part = parts[number - 1];
        const auto grip = Tray::gripOn(part);
        const auto turn = model.isStacked ? turnBadge(number).moved(part.bounds().centre()) : Art();
        // The drawing is shifted back by the grip and the target is set at the grip. The outline
        // thus shows at its true place, while the target's origin is the grip point.
        scene.add(pieceName(number, "Target"), (ghostOf(part) + turn).moved(-grip)).at(grip);
        addPiece(scene, number, homes[number - 1], tray.pieceFor(part));
    }
    scene.add("popup", intro(parts, tray, homes)).untouchable();
    addFinale(scene, finale(model, helper));
    scene.hand(homes.front(), parts.front().bounds().centre());
    return gameOf(model, "DragDrop_Act1", scene);
}

Game fromPanel(Level& level)
{
    // The colours start two rows further on: index 0 takes the third row, and index 4 wraps round
    // to the second.
    const auto model = level.cycle(panelModels)(paintBox[(level.index + 2) % std::size(paintBox)]);
    const bool hasSidePanel = level.index % 2 == 1;
    const Point site = hasSidePanel ? siteBesidePanel : siteAboveTray;

    Assembly assembly{
        .panelPlace = hasSidePanel ? PanelPlace::Side : PanelPlace::Bottom,
        .scenery = groundOf(model, site),
        .onlooker = foreman(site, level.index + level.count + 1),
    };
    const int count = static_cast<int>(model.parts.size());
    // A set opens at each even index and again at the last part, which thus stands alone: five
    // parts make sets of 2, 2 and 1, four make 2, 1 and 1. Index 0 opens the first set before
    // back() is used.
    for (int index = 0; index < count; ++index) {
        if (index % 2 == 0 || index == count - 1)
            assembly.sets.emplace_back();
        assembly.sets.back().push_back({model.parts[index].moved(site), index + 1});
    }
    assembly.life.add(model.life).at(site);
    return gameOf(model, "DragDrop_Sets", sceneOf(assembly));
}

}

Recipe buildFromTray()
{
    return {"builder", fromTray};
}

Recipe buildFromPanel()
{
    return {"builder_sets", fromPanel};
}

}
