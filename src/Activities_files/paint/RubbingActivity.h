#pragma once

#include "Activities_files/paint/RubbingSound.h"
#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// A game in which the child drags a tool to and fro over the scene.
//
// The scene holds the tool `_source`, idle on frame 1 and at work on frame 2, and inside it `lather`, its working end.
// It may hold `starClip`, the closing animation `real` and the closing picture `final`.
class RubbingActivity : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

protected:
    void prepareTool();
    Clip& tool() const { return *m_tool; }
    bool latherMeets(const Node& node) const { return m_lather->overlaps(node); }

    virtual void onToolLifted() {}
    virtual void onToolMoved() = 0;
    virtual void onToolReturned() {}

    void playRubbingSound() { m_rubbingSound.keepPlaying(feedback().paths().right); }
    void playStarEffect();

    enum class Praise { Plain, AfterBark };
    void close(Praise = Praise::Plain);

private:
    void liftTool();
    void returnTool();

    Clip* m_tool = nullptr;
    Clip* m_lather = nullptr;
    RubbingSound m_rubbingSound{scope()};
    PieceDrag m_drag{*this,
        {
            .stacking = PieceDrag::Stacking::Unchanged,
            .onPress = [this](Clip&) { liftTool(); },
            .onMove = [this](Clip&) { onToolMoved(); },
            .onRelease =
                [this](Clip& tool) {
                    returnTool();
                    tool.gotoAndStop(1);
                },
        }};
};

}
