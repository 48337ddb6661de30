#include "kit/Snapshot.h"

#include "kit/ArtOperations.h"

#include <algorithm>

namespace content {

namespace {

/// The frame that the clip is on at each tick.
std::vector<int> framesPlayed(Clip const& clip, int ticks)
{
    auto const actions = clip.actions();
    int const length = clip.frames();
    std::vector<int> frames{1};
    while (std::ssize(frames) < ticks) {
        int const frame = frames.back();
        auto const action = actions.find(frame);
        if (action == actions.end())
            frames.push_back(frame % length + 1);
        else
            frames.push_back(action->second == 0 ? frame : action->second);
    }
    return frames;
}

Art snapshotOfClip(Clip const& clip, int tick)
{
    auto const frames = framesPlayed(clip, tick);
    Art art;
    for (auto const& child : clip.children()) {
        auto const pose = poseAt(child.keys(), frames.back());
        auto const absent
            = std::find_if(frames.rbegin(), frames.rend(), [&](int frame) { return !child.existsAt(frame); });
        int const age = static_cast<int>(absent - frames.rbegin());
        if (age > 0 && !child.traits().hidden && pose.alpha > 0)
            art += snapshot(child.symbol(), age).transformed(pose.transform()).faded(std::min(pose.alpha, 1.0));
    }
    return clip.traits().mask.isEmpty() ? art : clipped(art, clip.traits().mask);
}

Art withoutInvisibleLayers(Art const& art)
{
    auto layers = art.layers();
    std::erase_if(layers, [](Layer const& layer) { return !layer.paint.gradient && layer.paint.color.alpha() == 0; });
    return Art(std::move(layers));
}

}

Art snapshot(Symbol const& symbol, int tick)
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
