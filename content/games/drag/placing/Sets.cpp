/*
 * Turns an assembly into a scene: a panel from which sets of parts are dragged, targets that fill
 * up step by step, and a row of stars that counts the parts. Parts with the same target number
 * share one target, which moves on by a frame for each of them. The panel and the targets are
 * built from the same numbers, so their names always pair up. Drawings of parts are in stage
 * units, while the panel works in its own and is placed at the layout's origin.
 */
#include "games/drag/placing/Sets.h"

#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>

namespace content::placing {

namespace {

// The app moves the panel's origin to the middle of the stage's edge.
struct PanelLayout {
    // To be added to a place in the panel to get its place on the stage.
    Point origin;
    Art board;
    // In the panel's units. The parts of a set share it out along its longer side.
    Rect shelf;

    std::vector<Rect> roomsFor(int count) const
    {
        // Four parts on a shelf of 640 by 152 get rooms 160 wide, which are then drawn in by 10 to
        // keep neighbours apart. The count must be at least 1.
        const bool isUpright = shelf.height > shelf.width;
        const Size room = isUpright ? Size{shelf.width, shelf.height / count} : Size{shelf.width / count, shelf.height};
        std::vector<Rect> rooms;
        for (const auto middle :
            isUpright ? column(count, shelf.centre(), room.height) : row(count, shelf.centre(), room.width))
            rooms.push_back(Rect::around(middle, room).grown(-10));
        return rooms;
    }
};

// A wooden case with a pale, dotted lining.
Art partsCase(Size size)
{
    constexpr double pitch = 38;
    const auto lining = Rect::around({}, size).grown(-12);
    // Rounded down, so that the dots do not run over the lining's edge.
    const int columns = static_cast<int>(lining.width / pitch);
    const int rows = static_cast<int>(lining.height / pitch);
    Path dots;
    for (const auto place : grid(columns * rows, columns, {}, {pitch, pitch}))
        dots.add(circle(place, 3.5));
    return raised(roundedRect(size, 30), palette::wood) + fill(roundedRect(lining, 20), palette::cream)
        + fill(dots, palette::wood.lighter(0.6));
}

PanelLayout layoutOf(PanelPlace place)
{
    if (place == PanelPlace::Bottom)
        return {{0, 356}, clipped(partsCase({672, 236}).moved({0, -50}), rect({-340, -172, 680, 176})),
            {-320, -154, 640, 152}};
    // The shelf is the same for both upright cases. The shorter one is centred on it at y = -50,
    // and the taller one leaves space below it.
    const double height = place == PanelPlace::Side ? 520 : 690;
    const double middle = place == PanelPlace::Side ? -50 : 0;
    // The case stands wholly on the stage, a little way in from its edge.
    return {{475, 0}, partsCase({240, height}).moved({-127, middle}), {-224, -296, 194, 492}};
}

std::map<int, std::vector<Art>> partsByTarget(const Assembly& assembly)
{
    std::map<int, std::vector<Art>> parts;
    for (const auto& set : assembly.sets) {
        // Parts keep the order of the sets, which is the order in which their target will show
        // them.
        for (const auto& part : set)
            parts[part.target].push_back(part.art);
    }
    return parts;
}

// At its full size, unless it would then touch its target before it has been moved.
Clip inHand(const Art& art, Point home, const std::vector<Art>& target)
{
    constexpr double margin = 30;
    constexpr double smallest = 0.3;
    Rect goal;
    // The whole target counts, with the parts that come earlier or later.
    for (const auto& part : target)
        goal = goal.united(part.bounds());
    // Shrinks in steps of 0.02 until the part, with 30 around it, is clear of the target. One 200
    // wide whose home is 125 from the target's edge needs 100 * scale + 30 < 125, and so gets
    // 0.94.
    for (double scale = 1; scale > smallest; scale -= 0.02) {
        if (!Rect::around(home, art.bounds().size() * scale).grown(margin).intersects(goal))
            return held(art.centred().scaled(scale), 1);
    }
    throw std::runtime_error("a part lies too close to its target");
}

Clip panelOf(const Assembly& assembly, const PanelLayout& layout)
{
    const auto targets = partsByTarget(assembly);
    Clip panel;
    panel.add(layout.board);
    int number = 0;
    for (const auto& parts : assembly.sets) {
        Clip set;
        auto rooms = layout.roomsFor(static_cast<int>(parts.size()));
        for (const auto& part : parts) {
            // Rooms are handed out from the end, so the first part of a set lies furthest right,
            // or lowest in an upright case.
            const auto room = rooms.back();
            rooms.pop_back();
            // A token replaces the drawing in the panel and in the hand, but the target still
            // shows the part itself.
            const auto& art = part.token.isEmpty() ? part.art : part.token;
            // Measured on the stage, where the target's drawings are, hence the added origin.
            const auto heldLook = inHand(art, layout.origin + room.centre(), targets.at(part.target));
            set.add(pieceName(part.target), looks({padded(packed(art, room.size())), heldLook}))
                .at(room.centre())
                .touchTarget();
        }
        panel.add(fmt::format("set{}", ++number), set);
    }
    return panel;
}

// Each frame shows the parts that have come, and the place of the next.
Clip targetOf(const std::vector<Art>& parts, Point origin)
{
    // Two parts make three frames: the first place, then the first part with the second place,
    // then both parts. The order of the parts must therefore be the order in which they are
    // brought.
    Clip clip;
    int frame = 1;
    for (const auto& part : parts) {
        const auto art = part.moved(-origin);
        clip.add(ghostOf(art)).on(frame);
        clip.add(settling(art)).from(++frame);
        clip.add(starBurst(120)).at(art.bounds().centre()).on(frame);
    }
    return clip.stopAt(1);
}

Clip finale(const Assembly& assembly)
{
    const auto box = assembly.whole().bounds();
    Clip clip;
    clip.add(assembly.life);
    clip.add(twinkling(box.size(), 8)).at(box.centre());
    clip.add(confetti());
    return clip;
}

void addTargets(Scene& scene, const Assembly& assembly)
{
    for (const auto& [number, parts] : partsByTarget(assembly)) {
        const auto origin = parts.front().bounds().centre();
        auto target = targetOf(parts, origin);
        // The finale hangs on the target of the last set, on the frame where it is complete. That
        // set must not be empty.
        if (number == assembly.sets.back().front().target) {
            const int lastFrame = target.frames();
            // Moving back by the origin cancels the target's own position, as the finale is drawn
            // in stage units.
            target.add(finale(assembly)).at(-origin).on(lastFrame);
            target.label(lastFrame, "visible_panel");
        }
        scene.add(pieceName(number, "target"), target).at(origin);
    }
}

// Steps on with every part: a star lights up and the onlooker is pleased, and with the last part cheers.
Clip progress(const Assembly& assembly)
{
    constexpr double step = 42;
    const int count = assembly.partCount();
    // The stars keep out of the panel's way: a column at the right if it lies along the bottom,
    // otherwise a row below.
    const auto places
        = assembly.panelPlace == PanelPlace::Bottom ? column(count, {420, -125}, step) : row(count, {-16, 322}, step);
    Art empty;
    for (const auto place : places)
        empty += plumpStar(17, palette::ink.withAlpha(0.18)).moved(place);

    Clip clip;
    // There is one frame more than there are parts. With six parts the onlooker waits on frames 1
    // to 6 and cheers on 7.
    clip.add(assembly.onlooker.shownWaiting()).during(1, count);
    clip.add(assembly.onlooker.shownCheering()).from(count + 1);
    clip.add(fill(roundedRect(empty.bounds().grown(10), 26), palette::white.withAlpha(0.8)) + empty);
    int frame = 1;
    for (const auto place : places) {
        // The first star lights up on frame 2, since frame 1 stands for nothing done yet.
        clip.add(playingOnce(plumpStar(19), motion::popIn())).at(place).from(++frame);
        clip.add(risingHearts()).at(assembly.onlooker.aboveHead()).on(frame);
    }
    return clip.stopAt(1);
}

}

int Assembly::partCount() const
{
    int count = 0;
    for (const auto& parts : sets)
        count += static_cast<int>(parts.size());
    return count;
}

Art Assembly::whole() const
{
    Art art;
    for (const auto& parts : sets) {
        // Later parts are painted over earlier ones.
        for (const auto& part : parts)
            art += part.art;
    }
    return art;
}

Scene sceneOf(const Assembly& assembly)
{
    const auto layout = layoutOf(assembly.panelPlace);
    Scene scene;
    scene.add(assembly.scenery);
    scene.add("CountStar", progress(assembly));
    addTargets(scene, assembly);
    scene.add("panel", panelOf(assembly, layout)).at(layout.origin);
    // The game leads the hand itself, but it is these two points that turn it the right way.
    const auto& firstSet = assembly.sets.front();
    // The last room is the one that panelOf() gives to the first part, so the hand starts on the
    // part whose place it then points to.
    scene.hand(layout.origin + layout.roomsFor(static_cast<int>(firstSet.size())).back().centre(),
        firstSet.front().art.bounds().centre());
    return scene;
}

}
