#include "games/Game.h"
#include "games/drag/placing/Models.h"
#include "games/drag/placing/Placing.h"
#include "games/drag/placing/Sets.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

// A house, a bridge or a machine is put together from its parts.

namespace content {

using namespace placing;

namespace {

constexpr Point siteAboveTray{20, 156};
constexpr Point siteBesidePanel{-16, 236};
constexpr double onlookerX = -385;

constexpr Paints paintBox[]{
    {palette::orange, palette::coral, palette::sky},
    {palette::coral, palette::sun, palette::sky},
    {palette::violet, palette::coral, palette::sun},
    {palette::sky, palette::violet, palette::orange},
    {palette::sun, palette::sky, palette::coral},
};

Art groundOf(Model const& model, Point site)
{
    Art whole;
    for (auto const& part : model.parts)
        whole += part;
    if (model.scenery.isEmpty())
        return groundShadow(whole.width() * 0.9).moved(site);
    return clipped(model.scenery.moved(site), rect(Size{widestStage, stageHeight}));
}

Onlooker foreman(Point site, int variant)
{
    return onlooker("hard-hat", {onlookerX, site.y + 16}, variant);
}

Game gameOf(Model const& model, std::string className, Scene const& scene)
{
    Art tile;
    for (auto const& part : model.parts)
        tile += &part == &model.parts.back() ? withRim(part).turned(4).moved({10, -26}) : part;
    Game game{
        .className = std::move(className),
        .n = static_cast<int>(model.parts.size()),
        .instruction = "build_it",
        .backdrop = model.place,
        .hand = Hand::Drag,
        .sounds = {.final = stockSound(model.sound)},
        .tile = withRim(tile, 10),
        .cast = {model.name},
    };
    game.setScene(scene);
    return game;
}

/// Shows the finished model, whose parts then fly to their places on the tray.
Clip intro(Model const& model, Tray const& tray, std::vector<Point> const& homes)
{
    constexpr int lookingFrames = 26;
    Clip clip;
    for (int index = 0; index < tray.count; ++index) {
        auto const& part = model.parts[index];
        Point const place = siteAboveTray + part.bounds().centre();
        double const shrunk = part.fitted(tray.room()).width() / part.width();
        clip.add(part.centred())
            .at(place)
            .play(Motion().to(12, {.at = homes[index] - place, .scale = shrunk}),
                lookingFrames + 3 * (tray.count - index));
    }
    return clip.lasts(clip.frames() + 2);
}

Clip finale(Model const& model, Onlooker const& foreman)
{
    Clip built;
    for (auto const& part : model.parts) {
        if (model.lastPartTurns && &part == &model.parts.back())
            built.add(looping(part.centred(), motion::spin(72))).at(part.bounds().centre());
        else
            built.add(part);
    }
    built.add(model.life);

    Clip clip;
    clip.add(foreman.cheering);
    clip.add(built).at(siteAboveTray).play(model.motion);
    return finaleOf(clip.stopAtEnd());
}

Game fromTray(Level& level)
{
    auto const model = level.cycle(models(level.cycle(paintBox)));
    Tray const tray{static_cast<int>(model.parts.size())};
    auto const homes = level.random.shuffled(tray.homes());
    auto const helper = foreman(siteAboveTray, level.index);
    auto const placeOf = [&](int index) { return siteAboveTray + model.parts[index].bounds().centre(); };

    Scene scene;
    Clip other;
    // A shadow must not stay behind when the model drives off.
    (model.motion.frames() > 1 && model.scenery.isEmpty() ? other : scene).add(groundOf(model, siteAboveTray));
    other.add(helper.waiting);
    other.add(tray.art());
    scene.add("other", other);
    for (int index = 0; index < tray.count; ++index)
        scene.add(pieceName(index + 1, "Target"), ghostOf(model.parts[index].centred())).at(placeOf(index));
    scene.add("popup", intro(model, tray, homes)).untouchable();
    for (int index = 0; index < tray.count; ++index) {
        auto const part = model.parts[index].centred();
        scene.add(pieceName(index + 1), looks({tray.waiting(part), withRim(part, 3)}))
            .at(homes[index])
            .touchTarget()
            .apartFrom(pieceName(index + 1, "Target"));
    }
    scene.add("real", finale(model, helper)).hidden().untouchable();
    scene.hand(homes.front(), placeOf(0));
    return gameOf(model, "DragDrop_Act1", scene);
}

Game fromPanel(Level& level)
{
    // The list alternates between the two ways to build, so this one takes the models in another order and in other
    // paints.
    constexpr std::array order{2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9};
    auto const model = models(paintBox[(level.index + 1) % std::size(paintBox)])[level.cycle(order)];
    bool const hasSidePanel = level.index % 2 == 1;
    Point const site = hasSidePanel ? siteBesidePanel : siteAboveTray;

    Assembly assembly{
        .panelPlace = hasSidePanel ? PanelPlace::Side : PanelPlace::Bottom,
        .scenery = groundOf(model, site),
        .onlooker = foreman(site, level.index + 2),
    };
    int const count = static_cast<int>(model.parts.size());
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
