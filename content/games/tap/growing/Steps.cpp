/*
 * Turns lists of looks into clips that wait for taps, and gathers such clips into a game. Steps
 * records taps, looks and extras on a growing timeline and lays them out only in clip(), while
 * stepwise spends a single frame on each look. Both give a clip that stops on frame 1 and holds a
 * touch target, which progressGame looks up to place the confetti.
 */
#include "games/tap/growing/Steps.h"

#include <algorithm>
#include <fmt/core.h>

namespace content {

namespace {

// Takes the first child with a leastSize above 0, so each thing must hold a touch target.
Rect touchBoxOf(const Clip& thing)
{
    return std::ranges::find_if(thing.children(), [](const auto& child) {
        return child.traits().leastSize > 0;
    })->bounds();
}

// Back and Next go once the taps are one fewer than the last thing's labels. That is to be the game's last tap.
void labelForEveryTap(std::vector<Placed>& things)
{
    // Things from stepwise have "stop" labels and no "tap" of their own, so a row of them counts 0
    // and gets no extra labels.
    size_t taps = 0;
    for (const auto& thing : things)
        taps += std::ranges::count(thing.clip.traits().labels, "tap", &std::pair<const int, std::string>::second);
    auto& last = things.back().clip;
    // Three flowers of 3 taps make 9. If the last has labels only at 1, 23 and 45, frames 2 to 8
    // bring it to 10. Frames already labelled are passed over, so no "tap" is replaced.
    for (int frame = 2; taps > 0 && last.traits().labels.size() <= taps; ++frame) {
        if (!last.traits().labels.contains(frame))
            last.label(frame, "counted");
    }
}

}

Steps::Steps(const Rect& touchBox)
    : m_touchBox(touchBox)
{
}

// The end of one step is the tap frame of the next: two steps of 22 give 1 to 23 and 23 to 45.
Steps::Span Steps::step(int frames)
{
    m_taps.push_back(m_end);
    m_end += frames;
    return {m_taps.back(), m_end};
}

// Calls must come in order of frame, since clip() ends each look one frame before the next entry
// begins.
void Steps::become(Symbol look, int frame)
{
    m_looks.emplace_back(frame, std::move(look));
}

// Leaves out both waiting frames: a step from 1 to 23 shows the symbol from 2 to 22.
Child& Steps::addDuring(Span span, Symbol symbol)
{
    return add(std::move(symbol)).during(span.tap + 1, span.end - 1);
}

Clip Steps::clip() const
{
    Clip clip;
    // The box goes in first because progressGame points the hand at the first child.
    clip.add(fill(rect(m_touchBox), palette::clear)).touchTarget();
    for (size_t index = 0; index < m_looks.size(); ++index) {
        const auto& [frame, look] = m_looks[index];
        const int last = index + 1 < m_looks.size() ? m_looks[index + 1].first - 1 : 0;
        clip.add(index == 0 ? look : playingOnce(look, motion::squash(0.1, 10))).during(frame, last).untouchable();
    }
    for (const auto& extra : m_extras.children())
        (clip.add(extra.symbol()) = extra).untouchable();
    for (int frame : m_taps)
        clip.label(frame, "tap");
    return clip.lasts(m_end).stopAt(1).solid();
}

// Needs at least two looks. The last is only measured, as the finished symbol takes its frame:
// five looks give frame 1, stops on 2 to 4 and the ending on 5.
Clip stepwise(const std::vector<Art>& looks, Symbol finished)
{
    const auto box = looks.back().bounds();
    Clip clip;
    clip.add(looks.front()).on(1);
    int frame = 1;
    for (auto look = looks.begin() + 1; look != looks.end() - 1; ++look) {
        // The class holds the lowest child of a "stop" frame just before its end.
        clip.add(looping(*look, motion::squash(0.14, 10).wait(2))).on(++frame);
        clip.label(frame, "stop");
    }
    Clip ending;
    ending.add(std::move(finished));
    ending.add(starBurst(box.width, 18)).at(box.centre());
    clip.add(ending).on(++frame);
    // Added last, so that the first look stays the first child, where the hand points.
    clip.add(fill(rect(box), palette::clear)).touchTarget();
    return clip.stopAt(1).solid();
}

Clip pouring(const Art& vessel, Point spout, const Art& bit, double drop)
{
    constexpr int bits = 9;
    Clip clip;
    for (int index = 0; index < bits; ++index) {
        // The sideways offsets run -26, 0, 26, -13, 13 and repeat, so successive bits fall apart.
        // The ninth starts at 12 and ends at 19, within pouringFrames.
        const int start = 4 + index;
        clip.add(bit)
            .during(start, start + 7)
            .play(motion::slideBy({(index * 2 % 5 - 2) * 13, drop}, 7, Ease::In), start);
    }
    // With the spout moved to the origin, the vessel tilts about it and the spout stays above the
    // falling bits.
    clip.add(vessel.moved(-spout))
        .play(Motion({.at = {40, -10}, .alpha = 0})
                  .to(4, {.turn = -35}, Ease::Out)
                  .to(11, {.turn = -48})
                  .to(pouringFrames - 17, {.at = {40, -10}, .alpha = 0}));
    return clip.stopAtEnd();
}

void Placed::addOnlooker(const Onlooker& onlooker)
{
    // The cheer is tied to the clip's last frame at this moment, so the clip must have its full
    // length before an onlooker joins.
    onlooker.at(onlooker.feet - place).addTo(clip, clip.frames());
}

void addFrontRow(std::vector<Placed>& things, const Onlooker& left, const Onlooker& right)
{
    constexpr double floorLine = 335;
    // The middle between the first two, negative in a row centred on 0: four things 232 apart give
    // -232, and the right pet mirrors it.
    const double gap = between(things[0].place, things[1].place).x;
    // Each belongs to the later of its two neighbours, and so is drawn above both.
    things[1].addOnlooker(left.at({gap, floorLine}));
    things.back().addOnlooker(right.at({-gap, floorLine}));
}

Game progressGame(Scene scene, std::vector<Placed> things, Game game)
{
    labelForEveryTap(things);
    for (auto& [clip, place] : things) {
        const auto box = touchBoxOf(clip);
        clip.add(confetti(box.height * 0.8)).from(clip.frames()).at(box.at(0.5, 0.3)).untouchable();
        scene.add(fmt::format("obj{}", ++game.n), clip).at(place);
    }
    scene.hand(things.front().place + things.front().clip.children().front().bounds().at(0.5, 0.7));
    game.className = "TapToProgress_Act";
    game.setScene(scene);
    return game;
}

}
