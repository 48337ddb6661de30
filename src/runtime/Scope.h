#pragma once

#include "runtime/Sound.h"
#include "runtime/Touch.h"
#include "runtime/Tween.h"

#include <string_view>

namespace plinkwood {

// What the device tells the app, besides touches.
enum class DeviceEvent { BackKey, Activate, Deactivate, Exiting };

// Whatever can call back later is started through a scope, and ends when the scope is cleared or destroyed: also from
// inside one of its own callbacks, and in the middle of a dispatch. A scope must not outlive its runtime.
class Scope {
public:
    explicit Scope(Runtime&);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    Runtime& runtime() const { return m_runtime; }

    // Ends everything, sounds included. The scope can be used again.
    void clear();

    // Touches bubble, so a listener also hears those on what the container holds; on the stage it hears them all.
    Handle on(Container&, Touch, std::function<void(TouchEvent&)>);
    Handle on(Container&, Touch, Callback);
    Handle on(std::string_view stageEvent, Callback);
    Handle on(DeviceEvent, Callback);

    // In a later turn, without delay.
    Handle soon(Callback);
    Handle after(Millis delay, Callback);
    Handle every(Millis period, Callback);
    // After the timelines have advanced and before their scripts run.
    Handle everyFrame(Callback);

    // A frame script: runs each time the clip enters the frame; after a jump, once the code that jumped has returned.
    // It takes the place of any other script on that frame, and of the movie's own stop or jump there.
    // It ends quietly if the clip is destroyed.
    Handle atFrame(Clip&, int frame, Callback);
    // The same, for the next entry only.
    Handle onceAtFrame(Clip&, int frame, Callback);
    Handle onceAtLastFrame(Clip&, Callback);

    // Ends quietly if the node is destroyed. It never calls back inside this call.
    Handle tween(Node&, Tween);

    // The node follows the finger until the handle is cancelled or another drag starts.
    Handle drag(Node&, DragOptions = {});

    // Plays at once on a channel of its own. An empty path is silence; so is a missing file, which is logged.
    Channel play(std::string_view path, SoundOptions = {});

    // Wraps a callback for a source that knows nothing of scopes: once this one is cleared, the wrapper does nothing.
    // The wrapper may be called any number of times, on the app's thread.
    template<typename... Args>
    std::function<void(Args...)> guard(std::type_identity_t<std::function<void(Args...)>> function)
    {
        auto listener = std::make_shared<Listener<Args...>>(std::move(function));
        adopt(listener);
        return [listener](Args... args) { listener->call(args...); };
    }

    // Takes charge of a subscription that its source made, as a service with callbacks of its own may.
    Handle adopt(const std::shared_ptr<Subscription>&);

private:
    Runtime& m_runtime;
    std::vector<std::weak_ptr<Subscription>> m_subscriptions;
};

}
