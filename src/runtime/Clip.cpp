/*
 * Plays a symbol's timeline by making, posing and removing one child for each track as the frames
 * change. begin builds the first frame and joins the movie's timelines; after that, steps by
 * advance and jumps by the goto methods all pass through enterFrame, which rebuilds the children
 * and queues the frame's script. m_slots runs parallel to the symbol's tracks and remembers which
 * child stands for which track. What code does to a child takes precedence over the track.
 */
#include "runtime/Clip.h"

#include "runtime/Instantiation.h"
#include "runtime/SceneError.h"
#include "runtime/Timelines.h"

#include <cmath>
#include <fmt/core.h>

namespace plinkwood {

namespace {

// m_symbol is a reference, so a clip made without a symbol needs one that outlives it.
const ClipSymbol emptySymbol;

// Descends through plain containers as well, since clips may sit below them.
void stopAllInside(Node& node)
{
    if (Clip* clip = node.as<Clip>())
        clip->stop();
    if (auto* container = node.as<Container>()) {
        for (auto& child : container->childList())
            stopAllInside(*child);
    }
}

}

// Starts from the last key at or before the frame and, if that key has an ease, blends towards the
// next one. With keys at frames 1 and 11, frame 6 puts (6 - 1) / (11 - 1) = 0.5 into the ease. A
// frame before the first key takes that key's pose, and one after the last key keeps the last
// pose. The keys must be sorted by frame, and there must be at least one.
Key Track::poseAt(int frame) const
{
    auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return *next;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !last.ease)
        return last;

    double along = eased(*last.ease, static_cast<double>(frame - last.frame) / (next->frame - last.frame));
    auto between = [&](double Key::*field) { return std::lerp(last.*field, (*next).*field, along); };
    return {frame, last.position + (next->position - last.position) * along, between(&Key::scaleX),
        between(&Key::scaleY), between(&Key::rotation), between(&Key::alpha), std::nullopt};
}

Clip::Clip()
    : m_symbol(emptySymbol)
{
}

Clip::Clip(const ClipSymbol& symbol, std::shared_ptr<const Instantiation> instantiation)
    : m_symbol(symbol)
    , m_instantiation(std::move(instantiation))
    , m_slots(symbol.tracks.size())
{
    setMask(symbol.mask);
    setChildrenTouchable(!symbol.solid);
}

Clip::~Clip()
{
    // A script whose frame was entered in this very turn is still waiting to run, and would find its clip gone.
    for (auto& script : m_scripts.active())
        script->cancel();
}

int Clip::totalFrames() const
{
    return m_symbol.frames;
}

void Clip::play()
{
    // A clip of one frame has nowhere to go and so never counts as playing.
    m_playing = totalFrames() > 1;
}

void Clip::gotoAndPlay(int frame)
{
    enterFrame(frame);
    play();
}

void Clip::gotoAndStop(int frame)
{
    enterFrame(frame);
    stop();
}

std::string_view Clip::label() const
{
    auto label = std::ranges::find(labels(), m_frame, &Label::frame);
    return label == labels().end() ? std::string_view() : label->name;
}

const std::vector<Clip::Label>& Clip::labels() const
{
    return m_symbol.labels;
}

std::optional<int> Clip::frameOf(std::string_view labelName) const
{
    auto label = std::ranges::find(labels(), labelName, &Label::name);
    return label == labels().end() ? std::nullopt : std::optional(label->frame);
}

int Clip::requireLabel(std::string_view labelName) const
{
    if (auto frame = frameOf(labelName))
        return *frame;
    throw SceneError(fmt::format("Movie \"{}\" lacks the label \"{}\" in \"{}\"", movieName(), labelName, name()));
}

void Clip::stopMovie()
{
    if (m_instantiation)
        m_instantiation->timelines().stopAllOf(*m_instantiation);
}

void Clip::begin()
{
    buildFrame();
    if (totalFrames() == 1)
        return;
    // Joins even if the first frame holds a stop, so that a later play can set the clip moving.
    m_instantiation->timelines().add(*this);
    m_playing = actionHere() != ClipSymbol::stop;
}

// A jump is read from the frame being left, a stop from the frame just entered. If frame 8 holds a
// jump to 3, frame 8 is still shown, and the next step goes to 3 instead of 9.
void Clip::advance()
{
    int next = isOnLastFrame() ? 1 : m_frame + 1;
    if (auto action = actionHere(); action && action != ClipSymbol::stop)
        next = *action;
    enterFrame(next);
    if (actionHere() == ClipSymbol::stop)
        stop();
}

// A script set on the frame replaces the movie's own action there: while it is active, the clip
// neither stops nor jumps by itself.
std::optional<int> Clip::actionHere()
{
    auto action = m_symbol.actions.find(m_frame);
    if (action == m_symbol.actions.end() || scriptAt(m_frame))
        return std::nullopt;
    return action->second;
}

void Clip::enterFrame(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the current frame does not run its script again. The clamp comes first, so going to
    // frame 6 of a clip with 5, when it is already on 5, ends here too.
    if (frame == m_frame)
        return;
    m_frame = frame;
    // Built before the script is queued, so that the script finds the frame's children in place.
    buildFrame();
    if (auto script = scriptAt(frame))
        m_instantiation->timelines().queueScript(script);
}

void Clip::buildFrame()
{
    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        const Track& track = m_symbol.tracks[index];
        Slot& slot = m_slots[index];
        if (!track.spans(m_frame)) {
            if (slot.child) {
                // Clips go on playing off the stage, so removing the child would not stop those
                // inside it. This has to come first, while the slot still points to the child.
                stopAllInside(*slot.child);
                remove(*slot.child);
            }
            // childLeft marks a slot as spent. Clearing the mark outside the track's frames lets
            // the child be made again when they come round.
            slot.isSpent = false;
            continue;
        }
        if (!slot.child && !slot.isSpent)
            addTrackChild(index);
        if (slot.child)
            pose(*slot.child, track.poseAt(m_frame));
    }
}

void Clip::pose(Node& child, const Key& key)
{
    // Place and opacity are judged separately: a child that code has moved still fades by its
    // keys, and one that code has faded still moves by them.
    if (!child.m_posedByCode)
        child.m_pose = {key.position, key.scaleX, key.scaleY, key.rotation};
    if (!child.m_fadedByCode)
        child.storeAlpha(key.alpha);
}

void Clip::addTrackChild(std::size_t index)
{
    const Track& track = m_symbol.tracks[index];
    Ref<Node> child = m_instantiation->makeChild(track.symbol);
    child->setName(track.name);
    child->setTouchable(track.touchable);
    child->setVisible(track.visible);
    insert(*child, placeOfTrack(index));
    m_slots[index].child = child.get();
}

// Under the next higher track's child, else over the next lower one's, and so under whatever code has added on top.
int Clip::placeOfTrack(std::size_t index) const
{
    for (std::size_t higher = index + 1; higher < m_slots.size(); ++higher) {
        if (m_slots[higher].child)
            return indexOf(*m_slots[higher].child);
    }
    // Counts an unsigned index down without wrapping below zero: from 2 it visits 1 and 0.
    for (std::size_t lower = index; lower-- > 0;) {
        if (m_slots[lower].child)
            return indexOf(*m_slots[lower].child) + 1;
    }
    return 0;
}

// The slot holds a bare pointer, which must not outlast the child's stay. A child that code has
// added belongs to no slot and is passed over.
void Clip::childLeft(Node& child)
{
    if (auto slot = std::ranges::find(m_slots, &child, &Slot::child); slot != m_slots.end())
        *slot = {.isSpent = true};
}

std::shared_ptr<Clip::Script> Clip::scriptAt(int frame)
{
    for (auto& script : m_scripts.active()) {
        if (script->frame == frame)
            return script;
    }
    return nullptr;
}

std::shared_ptr<Clip::Script> Clip::setScript(int frame, Callback callback)
{
    // Keeps one active script to a frame. scriptAt gives the first match, so an old script left
    // active would hide the new one.
    if (auto old = scriptAt(frame))
        old->cancel();
    return m_scripts.add(frame, std::move(callback));
}

}
