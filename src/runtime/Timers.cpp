/*
 * Keeps one-shot and repeating timers in one list. fireDue() runs a sorted copy of those that are
 * due, and next() gives the earliest due time.
 */
#include "runtime/Timers.h"

#include "runtime/Runtime.h"

namespace plinkwood {

std::shared_ptr<Subscription> Timers::add(Millis due, std::optional<Millis> period, Callback callback)
{
    auto timer = m_timers.add(std::move(callback));
    timer->due = due;
    timer->period = period;
    return timer;
}

void Timers::fireDue(Runtime& runtime)
{
    Millis now = runtime.now();
    auto timers = m_timers.active();
    std::erase_if(timers, [&](auto& timer) { return timer->due > now; });
    std::ranges::stable_sort(timers, {}, &Timer::due);

    for (auto& timer : timers) {
        if (!timer->period) {
            runtime.run([&] { timer->finish(); });
            continue;
        }
        // Missed turns are dropped, not made up. With a period of 50 and a due time of 100, firing
        // at 120 gives 150, but firing at 230 gives 280.
        timer->due += *timer->period;
        if (timer->due <= now)
            timer->due = now + *timer->period;
        runtime.run([&] { timer->call(); });
    }
}

Deadline Timers::next()
{
    Deadline first;
    for (auto& timer : m_timers.active())
        first = earlier(first, timer->due);
    return first;
}

}
