#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child drags food to a character, until it has eaten n foods.
//
// The foods have "obj" in their names, and those that it never takes "objwrong". The character is `_target`, whose
// timeline holds the eating, with a label that holds "PS_" at each bite. At the end `_targetDone` takes its place.
class FeedAnim_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    enum class Mode {
        // It waits on each frame labelled "idle" and, once `popup` has played, asks in `box` for the next food by
        // number.
        Box,
        // Each food has a stretch of the timeline, from the label of its name to the next "stop".
        MultiObj,
        // The whole timeline is one mouthful.
        Plain,
    };

    void start() override;
    void onUp(Clip& food);
    void refuse();
    void eatRequested(Clip& food);
    void eat(Clip& food);
    void startWatching();
    // In every frame of the watch.
    void onEnter();
    void showRequest();
    void endMouthful();
    void onComplete();

    PieceDrag m_drag{
        *this, {.onPress = [this](Clip&) { hand().hide(); }, .onRelease = [this](Clip& food) { onUp(food); }}};
    Mode m_mode = Mode::Plain;
    Clip* m_target = nullptr;
    Handle m_watch;
    int m_correct = 0;
    bool m_isAnimPlaying = false;
};

}
