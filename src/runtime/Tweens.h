#pragma once

#include "runtime/Schedule.h"
#include "runtime/Subscription.h"
#include "runtime/Tween.h"

namespace plinkwood {

class RunningTween;

class Tweens {
public:
    Tweens();
    ~Tweens();

    std::shared_ptr<Subscription> add(Node&, Tween, Millis now);

    // Moves the timed tweens, at up to 60 Hz and exactly at their ends.
    void stepTimed(Runtime&);
    Deadline next();

    // Moves the frame-counted tweens by one frame.
    void stepCounted(Runtime&);
    bool needsTicks();

private:
    void start(RunningTween&);
    void step(Runtime&, RunningTween&, double passes);

    Subscribers<RunningTween> m_tweens;
    Millis m_lastStep{0};
};

}
