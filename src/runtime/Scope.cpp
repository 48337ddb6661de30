/*
 * Starts listeners, timers, scripts, tweens, drags and sounds with whichever part of the runtime,
 * container or clip drives them, and passes each new subscription through adopt(). The scope keeps
 * weak pointers, so its list keeps no subscription alive. clear(), which the destructor also
 * calls, cancels what the list still names.
 */
#include "runtime/Scope.h"

#include "runtime/Clip.h"
#include "runtime/RuntimeParts.h"

namespace plinkwood {

Scope::Scope(Runtime& runtime)
    : m_runtime(runtime)
{
}

Scope::~Scope()
{
    clear();
}

void Scope::clear()
{
    // The list is emptied before the first cancel, so a change to the scope during the loop cannot
    // disturb the iteration. What is adopted meanwhile lands in the new list and stays active.
    for (auto& subscription : std::exchange(m_subscriptions, {}))
        Handle(subscription).cancel();
}

Handle Scope::adopt(const std::shared_ptr<Subscription>& subscription)
{
    // Ended entries are swept out just when the list would have to grow. With 8 places full and 5
    // entries ended, 3 remain and the new one fits without a larger buffer.
    if (m_subscriptions.size() == m_subscriptions.capacity())
        std::erase_if(m_subscriptions, [](auto& entry) { return !Handle(entry).isActive(); });
    m_subscriptions.push_back(subscription);
    return Handle(subscription);
}

Handle Scope::on(Container& container, Touch kind, std::function<void(TouchEvent&)> listener)
{
    return adopt(container.m_listeners.add(kind, std::move(listener)));
}

Handle Scope::on(Container& container, Touch kind, Callback callback)
{
    return on(container, kind, [callback = std::move(callback)](TouchEvent&) { callback(); });
}

Handle Scope::on(std::string_view stageEvent, Callback callback)
{
    return adopt(m_runtime.stage().m_eventListeners.add(std::string(stageEvent), std::move(callback)));
}

Handle Scope::on(DeviceEvent wanted, Callback callback)
{
    // Device events share one list of listeners, so each listener filters for its own kind.
    return adopt(m_runtime.m_parts->deviceListeners.add([wanted, callback = std::move(callback)](DeviceEvent event) {
        if (event == wanted)
            callback();
    }));
}

Handle Scope::soon(Callback callback)
{
    return after(0ms, std::move(callback));
}

Handle Scope::after(Millis delay, Callback callback)
{
    return adopt(m_runtime.m_parts->timers.add(m_runtime.now() + delay, std::nullopt, std::move(callback)));
}

Handle Scope::every(Millis period, Callback callback)
{
    // A period of zero or less would put the next firing no later than the last one. The first
    // call comes a full period from now.
    period = std::max(period, Millis(1));
    return adopt(m_runtime.m_parts->timers.add(m_runtime.now() + period, period, std::move(callback)));
}

Handle Scope::everyFrame(Callback callback)
{
    return adopt(m_runtime.m_parts->frameListeners.add(std::move(callback)));
}

Handle Scope::atFrame(Clip& clip, int frame, Callback callback)
{
    return adopt(clip.setScript(frame, std::move(callback)));
}

Handle Scope::onceAtFrame(Clip& clip, int frame, Callback callback)
{
    // The script has to cancel a handle that exists only once atFrame() has returned, so both
    // share a place that is filled in afterwards.
    auto script = std::make_shared<Handle>();
    *script = atFrame(clip, frame, [script, callback = std::move(callback)] {
        // Cancelled before the call, so that the script is already over if the callback throws or
        // sends the clip back to this frame.
        script->cancel();
        callback();
    });
    return *script;
}

Handle Scope::onceAtLastFrame(Clip& clip, Callback callback)
{
    return onceAtFrame(clip, clip.totalFrames(), std::move(callback));
}

Handle Scope::tween(Node& node, Tween tween)
{
    return adopt(m_runtime.m_parts->tweens.add(node, std::move(tween), m_runtime.now()));
}

Handle Scope::drag(Node& node, DragOptions options)
{
    return adopt(m_runtime.m_parts->touch.startDrag(node, options));
}

Channel Scope::play(std::string_view path, SoundOptions options)
{
    auto voice = m_runtime.m_parts->mixer.play(path, std::move(options), m_runtime.now());
    // The returned handle is not needed, as the caller gets the same voice as a Channel.
    adopt(voice);
    return Channel(voice);
}

}
