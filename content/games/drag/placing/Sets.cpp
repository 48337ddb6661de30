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
    /// In the panel's units. The parts of a set share it out along its longer side.
    Rect shelf;

    std::vector<Rect> roomsFor(int count) const
    {
        bool const isUpright = shelf.height > shelf.width;
        Size const room = isUpright ? Size{shelf.width, shelf.height / count} : Size{shelf.width / count, shelf.height};
        std::vector<Rect> rooms;
        for (auto const middle :
            isUpright ? column(count, shelf.centre(), room.height) : row(count, shelf.centre(), room.width))
            rooms.push_back(Rect::around(middle, room).grown(-10));
        return rooms;
    }
};

/// A wooden case with a pale, dotted lining.
Art partsCase(Size size)
{
    constexpr double pitch = 38;
    auto const lining = Rect::around({}, size).grown(-12);
    int const columns = static_cast<int>(lining.width / pitch);
    int const rows = static_cast<int>(lining.height / pitch);
    Path dots;
    for (auto const place : grid(columns * rows, columns, {}, {pitch, pitch}))
        dots.add(circle(place, 3.5));
    return raised(roundedRect(size, 30), palette::wood) + fill(roundedRect(lining, 20), palette::cream)
        + fill(dots, palette::wood.lighter(0.6));
}

PanelLayout layoutOf(PanelPlace place)
{
    if (place == PanelPlace::Bottom)
        return {{0, 356}, clipped(partsCase({672, 236}).moved({0, -50}), rect({-340, -172, 680, 176})),
            {-320, -154, 640, 152}};
    double const height = place == PanelPlace::Side ? 520 : 690;
    double const middle = place == PanelPlace::Side ? -50 : 0;
    return {{475, 0}, partsCase({270, height}).moved({-65, middle}), {-192, -296, 192, 492}};
}

std::map<int, std::vector<Art>> partsByTarget(Assembly const& assembly)
{
    std::map<int, std::vector<Art>> parts;
    for (auto const& set : assembly.sets) {
        for (auto const& part : set)
            parts[part.target].push_back(part.art);
    }
    return parts;
}

/// At its full size, unless it would then touch its target before it has been moved.
Clip inHand(Art const& art, Point home, std::vector<Art> const& target)
{
    constexpr double margin = 30;
    constexpr double smallest = 0.3;
    Rect goal;
    for (auto const& part : target)
        goal = goal.united(part.bounds());
    for (double scale = 1; scale > smallest; scale -= 0.02) {
        if (!Rect::around(home, art.bounds().size() * scale).grown(margin).intersects(goal))
            return held(art.centred().scaled(scale), 1);
    }
    throw std::runtime_error("a part lies too close to its target");
}

Clip panelOf(Assembly const& assembly, PanelLayout const& layout)
{
    auto const targets = partsByTarget(assembly);
    Clip panel;
    panel.add(layout.board);
    int number = 0;
    for (auto const& parts : assembly.sets) {
        Clip set;
        auto rooms = layout.roomsFor(static_cast<int>(parts.size()));
        for (auto const& part : parts) {
            auto const room = rooms.back();
            rooms.pop_back();
            auto const& art = part.token.isEmpty() ? part.art : part.token;
            auto const heldLook = inHand(art, layout.origin + room.centre(), targets.at(part.target));
            set.add(pieceName(part.target), looks({padded(packed(art, room.size())), heldLook}))
                .at(room.centre())
                .touchTarget();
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
    clip.add(twinkling(box.size(), 8)).at(box.centre());
    clip.add(confetti());
    return clip;
}

void addTargets(Scene& scene, Assembly const& assembly)
{
    for (auto const& [number, parts] : partsByTarget(assembly)) {
        auto const origin = parts.front().bounds().centre();
        auto target = targetOf(parts, origin);
        if (number == assembly.sets.back().front().target) {
            int const lastFrame = target.frames();
            target.add(finale(assembly)).at(-origin).on(lastFrame);
            target.label(lastFrame, "visible_panel");
        }
        scene.add(pieceName(number, "target"), target).at(origin);
    }
}

/// Steps on with every part: a star lights up and the onlooker is pleased, and with the last part cheers.
Clip progress(Assembly const& assembly)
{
    constexpr double step = 42;
    int const count = assembly.partCount();
    auto const places
        = assembly.panelPlace == PanelPlace::Bottom ? column(count, {420, -125}, step) : row(count, {-16, 322}, step);
    Art empty;
    for (auto const place : places)
        empty += plumpStar(17, palette::ink.withAlpha(0.18)).moved(place);

    Clip clip;
    clip.add(assembly.onlooker.shownWaiting()).during(1, count);
    clip.add(assembly.onlooker.shownCheering()).from(count + 1);
    clip.add(fill(roundedRect(empty.bounds().grown(10), 26), palette::white.withAlpha(0.8)) + empty);
    int frame = 1;
    for (auto const place : places) {
        clip.add(playingOnce(plumpStar(19), motion::popIn())).at(place).from(++frame);
        clip.add(risingHearts()).at(assembly.onlooker.aboveHead()).on(frame);
    }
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
    scene.add("CountStar", progress(assembly));
    addTargets(scene, assembly);
    scene.add("panel", panelOf(assembly, layout)).at(layout.origin);
    // The game leads the hand itself, but it is these two points that turn it the right way.
    auto const& firstSet = assembly.sets.front();
    scene.hand(layout.origin + layout.roomsFor(static_cast<int>(firstSet.size())).back().centre(),
        firstSet.front().art.bounds().centre());
    return scene;
}

}
