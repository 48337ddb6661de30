/*
 * Builds timelines through chained calls and works out their keys, length, actions and bounds on
 * demand. The setters store a resting pose and motion keys in the child, and actions and labels by
 * frame in the clip. Length and the final stop are derived only when asked for, so children may
 * still be added or extended after `stopAtEnd`. The free functions at the end make solid clips out
 * of these same calls.
 */
#include "kit/Clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace content {

Symbol::Symbol(Art art)
    : m_art(std::make_shared<Art>(std::move(art)))
{
}

Symbol::Symbol(Clip clip)
    : m_clip(std::make_shared<Clip>(std::move(clip)))
{
}

Symbol::Symbol(Text text)
    : m_text(std::make_shared<Text>(std::move(text)))
{
}

Symbol::Symbol(Button button)
    : m_button(std::make_shared<Button>(std::move(button)))
{
}

// Each constructor sets exactly one pointer, so a symbol that is none of the first three is a
// button, measured by its `up` look.
Rect Symbol::bounds() const
{
    if (m_art)
        return m_art->bounds();
    if (m_clip)
        return m_clip->bounds();
    if (m_text)
        return {0, 0, m_text->size.width, m_text->size.height};
    return m_button->up.bounds();
}

Child::Child(std::string name, Symbol symbol)
    : m_name(std::move(name))
    , m_symbol(std::move(symbol))
{
}

Child& Child::at(Point place)
{
    m_rest.at = place;
    return *this;
}

Child& Child::centredOn(Point centre)
{
    // Shifts by the gap between the wanted middle and the present one: a child resting at (10, 0)
    // with its middle at (15, 5), sent to (100, 100), comes to rest at (95, 95). The bounds depend
    // on scale and turn, so call this after `scaled` and `turned`.
    return at(m_rest.at + centre - bounds().centre());
}

Child& Child::scaled(double factor)
{
    m_rest.scale *= factor;
    return *this;
}

Child& Child::scaled(double x, double y)
{
    m_rest = m_rest.with({.scaleX = x, .scaleY = y});
    return *this;
}

Child& Child::turned(double degrees)
{
    m_rest.turn += degrees;
    return *this;
}

Child& Child::during(int firstFrame, int lastFrame)
{
    // Only 0 leaves the end open: (5, 0) passes, while (5, 3) and (0, 5) throw.
    if (firstFrame < 1 || (lastFrame != 0 && lastFrame < firstFrame))
        throw std::runtime_error("the child \"" + m_name + "\" exists in no frame");
    m_traits.firstFrame = firstFrame;
    m_traits.lastFrame = lastFrame;
    return *this;
}

Child& Child::play(const Motion& motion, int startFrame)
{
    for (auto key : motion.keys()) {
        // A key on frame 1 lands on `startFrame` itself: with a start of 13, keys on 1 and 6 go to
        // 13 and 18. A key already on that frame is replaced.
        key.frame += startFrame - 1;
        m_motion[key.frame] = key;
    }
    return *this;
}

Child& Child::untouchable()
{
    m_traits.untouchable = true;
    return *this;
}

Child& Child::hidden()
{
    m_traits.hidden = true;
    return *this;
}

Child& Child::touchTarget(double leastSize)
{
    m_traits.leastSize = leastSize;
    return *this;
}

Child& Child::apartFrom(std::string siblingName)
{
    m_traits.apartFrom.push_back(std::move(siblingName));
    return *this;
}

// Never empty, and in order of frame because the map is sorted; `Clip::frames` relies on both when
// it takes the last key.
std::vector<Key> Child::keys() const
{
    if (m_motion.empty())
        return {{m_traits.firstFrame, m_rest}};
    std::vector<Key> keys;
    for (const auto& [frame, key] : m_motion)
        keys.push_back({frame, m_rest.with(key.pose), key.ease});
    return keys;
}

bool Child::existsAt(int frame) const
{
    return frame >= m_traits.firstFrame && (m_traits.lastFrame == 0 || frame <= m_traits.lastFrame);
}

Rect Child::bounds() const
{
    return m_rest.transform().apply(m_symbol.bounds());
}

Child& Clip::add(Symbol symbol)
{
    return m_children.emplace_back("", std::move(symbol));
}

Child& Clip::add(std::string name, Symbol symbol)
{
    // `still` adds the art without a name, so it is not wrapped a second time.
    if (symbol.art() && !name.empty())
        symbol = still(symbol);
    return m_children.emplace_back(std::move(name), std::move(symbol));
}

Child& Clip::mark(std::string name, Point place)
{
    return add(std::move(name), Clip()).at(place).untouchable();
}

Clip& Clip::lasts(int frames)
{
    m_leastFrames = std::max(m_leastFrames, frames);
    return *this;
}

Clip& Clip::label(int frame, std::string name)
{
    m_traits.labels[frame] = std::move(name);
    return lasts(frame);
}

Clip& Clip::stopAt(int frame)
{
    return jump(frame, 0);
}

Clip& Clip::stopAtEnd()
{
    m_stopsAtEnd = true;
    return *this;
}

Clip& Clip::jump(int frame, int next)
{
    // There is one action per frame, and a later one replaces it. A `next` of 0 means stop and
    // adds no length, while a jump from 5 to 20 makes the clip at least 20 frames long.
    m_actions[frame] = next;
    return lasts(std::max(frame, next));
}

Clip& Clip::mask(Path path)
{
    m_traits.mask = std::move(path);
    return *this;
}

Clip& Clip::solid()
{
    m_traits.solid = true;
    return *this;
}

Clip& Clip::framedBy(const Rect& frame, FrameTouches touches)
{
    m_traits.frame = frame;
    // Adding at the front of a deque keeps references to its other elements valid, so those handed
    // out by `add` survive this.
    m_children.emplace_front("", fill(rect(frame), palette::clear));
    if (touches == FrameTouches::PassedOn)
        m_children.front().untouchable();
    return *this;
}

int Clip::frames() const
{
    int frames = m_leastFrames;
    // A `lastFrame` of 0 never wins here, so an open-ended child counts only by its first frame
    // and its keys.
    for (const auto& child : m_children)
        frames = std::max({frames, child.traits().firstFrame, child.traits().lastFrame, child.keys().back().frame});
    return frames;
}

std::map<int, int> Clip::actions() const
{
    auto actions = m_actions;
    // Resolved only now, since later children can still move the end. It replaces any action set
    // on the last frame.
    if (m_stopsAtEnd)
        actions[frames()] = 0;
    return actions;
}

const Child& Clip::child(const std::string& name) const
{
    const auto found = std::ranges::find(m_children, name, &Child::name);
    if (found == m_children.end())
        throw std::runtime_error("there is no child \"" + name + "\"");
    return *found;
}

Child& Clip::child(const std::string& name)
{
    return const_cast<Child&>(std::as_const(*this).child(name));
}

Rect Clip::bounds(int frame) const
{
    Rect bounds;
    for (const auto& child : m_children) {
        if (child.existsAt(frame))
            bounds = bounds.united(poseAt(child.keys(), frame).transform().apply(child.symbol().bounds()));
    }
    return m_traits.mask.isEmpty() ? bounds : bounds.intersected(m_traits.mask.bounds());
}

Clip still(Symbol symbol)
{
    Clip clip;
    clip.add(std::move(symbol));
    return clip.solid();
}

Clip looks(const std::vector<Symbol>& symbols)
{
    Clip clip = flipbook(symbols, 1);
    for (int frame = 1; frame <= std::ssize(symbols); ++frame)
        clip.stopAt(frame);
    return clip;
}

Clip flipbook(const std::vector<Symbol>& symbols, int framesEach)
{
    Clip clip;
    int frame = 1;
    for (const auto& symbol : symbols) {
        // The spans adjoin without overlapping: with 3 frames each, the looks take 1 to 3, 4 to 6
        // and so on.
        clip.add(symbol).during(frame, frame + framesEach - 1);
        frame += framesEach;
    }
    return clip.solid();
}

Clip looping(Symbol symbol, const Motion& motion)
{
    Clip clip;
    clip.add(std::move(symbol)).play(motion);
    return clip.solid();
}

Clip playingOnce(Symbol symbol, const Motion& motion)
{
    return looping(std::move(symbol), motion).stopAtEnd();
}

Clip onCue(Symbol symbol, const Motion& motion)
{
    // With motion keys from 1 to 12, the clip stops on frames 1 and 12.
    return playingOnce(std::move(symbol), motion).stopAt(1);
}

}
