#include "games/drag/placing/Sets.h"

#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>

namespace content::placing {

namespace {

/// The app moves the panel's origin to the middle of the stage's edge.
struct PanelLayout {
    Point origin;
    Art board;
    Point firstToLast;
    Point middle;
    Size room;
};

PanelLayout layoutOf(PanelPlace place)
{
    if (place == PanelPlace::Bottom)
        return {{0, 356}, clipped(tray({660, 220}).moved({0, -50}), rect({-340, -170, 680, 174})), {210, 0}, {0, -80},
            {190, 128}};
    double const height = place == PanelPlace::Side ? 520 : 690;
    double const middle = place == PanelPlace::Side ? -50 : 0;
    return {{475, 0}, tray({240, height}).moved({-66, middle}), {0, 160}, {-92, -50}, {160, 140}};
}

Clip panelOf(Assembly const& assembly, PanelLayout const& layout)
{
    Clip panel;
    panel.add(layout.board);
    int number = 0;
    for (auto const& parts : assembly.sets) {
        Clip set;
        Point home = layout.middle + layout.firstToLast * ((std::ssize(parts) - 1) / 2.0);
        for (auto const& part : parts) {
            auto const waiting = packed(part.art, layout.room);
            set.add(pieceName(part.target), looks({padded(waiting), held(part.art.centred(), 1)}))
                .at(home)
                .touchTarget();
            home += -layout.firstToLast;
        }
        panel.add(fmt::format("set{}", ++number), set);
    }
    return panel;
}

/// Each frame shows the parts that have come, and the place of the next.
Clip targetOf(std::vector<Art> const& parts, Point origin)
{
    Clip clip;
    int frame = 1;
    for (auto const& part : parts) {
        auto const art = part.moved(-origin);
        clip.add(ghostOf(art)).on(frame);
        clip.add(settling(art)).from(++frame);
        clip.add(starBurst(120)).at(art.bounds().centre()).on(frame);
    }
    return clip.stopAt(1);
}

Clip finale(Assembly const& assembly)
{
    auto const box = assembly.whole().bounds();
    Clip clip;
    clip.add(assembly.life);
    clip.add(assembly.onlooker.cheering);
    clip.add(twinkling(box.size(), 8)).at(box.centre());
    clip.add(confetti());
    return clip;
}

void addTargets(Scene& scene, Assembly const& assembly)
{
    std::map<int, std::vector<Art>> partsByTarget;
    for (auto const& parts : assembly.sets) {
        for (auto const& part : parts)
            partsByTarget[part.target].push_back(part.art);
    }
    for (auto const& [number, parts] : partsByTarget) {
        auto const origin = parts.front().bounds().centre();
        auto target = targetOf(parts, origin);
        if (number == assembly.sets.back().front().target) {
            int const lastFrame = target.frames();
            target.add(finale(assembly)).at(-origin).on(lastFrame);
            target.label(lastFrame, "visible_onlooker");
        }
        scene.add(pieceName(number, "target"), target).at(origin);
    }
}

Clip starCounter(int count)
{
    auto const places = grid(count, count > 5 ? 2 : 1, {}, {40, 40});
    Art empty;
    for (auto const place : places)
        empty += plumpStar(17, palette::ink.withAlpha(0.18)).moved(place);

    Clip clip;
    clip.add(fill(roundedRect(empty.bounds().grown(12), 26), palette::white.withAlpha(0.8)) + empty);
    int frame = 1;
    for (auto const place : places)
        clip.add(playingOnce(plumpStar(19), motion::popIn())).at(place).from(++frame);
    return clip.stopAt(1);
}

}

int Assembly::partCount() const
{
    int count = 0;
    for (auto const& parts : sets)
        count += static_cast<int>(parts.size());
    return count;
}

Art Assembly::whole() const
{
    Art art;
    for (auto const& parts : sets) {
        for (auto const& part : parts)
            art += part.art;
    }
    return art;
}

Scene sceneOf(Assembly const& assembly)
{
    auto const layout = layoutOf(assembly.panelPlace);
    Scene scene;
    scene.add(assembly.scenery);
    scene.add("onlooker", assembly.onlooker.waiting);
    if (assembly.countsStars)
        scene.add("CountStar", starCounter(assembly.partCount()))
            .at(assembly.panelPlace == PanelPlace::Bottom ? 420 : -415, -125);
    addTargets(scene, assembly);
    scene.add("panel", panelOf(assembly, layout)).at(layout.origin);
    // The game leads the hand itself, but it is these two points that turn it the right way.
    scene.hand(layout.origin + layout.middle, assembly.sets.front().front().art.bounds().centre());
    return scene;
}

}
