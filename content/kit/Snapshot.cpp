/*
 * Renders a symbol at a given tick as one piece of still art. Clips are replayed from their first
 * frame, and each child is drawn recursively at its own age, so nested clips run on their own
 * clocks. Buttons show their up state.
 */
#include "kit/Snapshot.h"

#include "kit/ArtOperations.h"

#include <algorithm>

namespace content {

namespace {

// The frame that the clip is on at each tick.
std::vector<int> framesPlayed(const Clip& clip, int ticks)
{
    // A frame without an action leads to the next one, wrapping at the end; action 0 holds the
    // frame and another value jumps to it. Three frames without actions give 1, 2, 3, 1, 2 for
    // five ticks.
    const auto actions = clip.actions();
    const int length = clip.frames();
    std::vector<int> frames{1};
    while (std::ssize(frames) < ticks) {
        const int frame = frames.back();
        const auto action = actions.find(frame);
        if (action == actions.end())
            frames.push_back(frame % length + 1);
        else
            frames.push_back(action->second == 0 ? frame : action->second);
    }
    return frames;
}

Art snapshotOfClip(const Clip& clip, int tick)
{
    const auto frames = framesPlayed(clip, tick);
    Art art;
    for (const auto& child : clip.children()) {
        const auto pose = poseAt(child.keys(), frames.back());
        // Searching backwards for the child's last absence gives the ticks since it appeared,
        // which is its own tick. Zero means that it is absent now.
        const auto absent
            = std::find_if(frames.rbegin(), frames.rend(), [&](int frame) { return !child.existsAt(frame); });
        const int age = static_cast<int>(absent - frames.rbegin());
        if (age > 0 && !child.traits().hidden && pose.alpha > 0)
            art += snapshot(child.symbol(), age).transformed(pose.transform()).faded(std::min(pose.alpha, 1.0));
    }
    return clip.traits().mask.isEmpty() ? art : clipped(art, clip.traits().mask);
}

Art withoutInvisibleLayers(const Art& art)
{
    auto layers = art.layers();
    // A gradient layer is kept whatever its plain colour says.
    std::erase_if(layers, [](const Layer& layer) { return !layer.paint.gradient && layer.paint.color.alpha() == 0; });
    return Art(std::move(layers));
}

}

Art snapshot(const Symbol& symbol, int tick)
{
    if (symbol.art())
        return withoutInvisibleLayers(*symbol.art());
    if (symbol.clip())
        return snapshotOfClip(*symbol.clip(), tick);
    if (symbol.button())
        return snapshot(symbol.button()->up, tick);
    return line(rect(symbol.bounds()), symbol.text()->color.withAlpha(0.5), 2);
}

}
