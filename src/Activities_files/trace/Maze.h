#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/Stroke.h"

namespace plinkwood {

// What the two mazes share: the child draws a way from the start to the goal, and the character then runs it.
//
// The scene's `tracebound` holds `traces`, whose children are the pieces of the way, and `runChar`. A piece appears
// when the finger is inside its box and that box meets one that has appeared. "startTrace" is the first piece,
// "lastObj" the goal and "lastObjWrong" a wrong goal; a "victoryPath" appears but leads nowhere. `runChar` waits on
// frame 1 and runs on the others. Its `obj`, if it carries one, shows frame 2 while it waits and frame 1 as it runs.
class Maze : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

protected:
    static constexpr int carriedWhileWaiting = 2;
    static constexpr int carriedWhileRunning = 1;

    void start() override;
    // Back to an empty maze.
    void setHome();
    // Praises, and ends the game a little later.
    void onFinishRun();
    void stopAtEndOfRun(Callback afterwards = {});

    // The run has just begun.
    virtual void onGoal() = 0;
    virtual void onWrongGoal() {}
    virtual void showCarried(int frame);

    Clip& traces() const { return scene().require("tracebound").require("traces"); }
    Clip& runChar() const { return scene().require("tracebound").require("runChar"); }

private:
    void onDown();
    void showTrace(Point finger);
    bool meetsTheTrace(const Node& piece) const;
    void extendTrace(Node& piece);
    // The goal is reached: the character runs the way.
    void moveChar();

    Stroke m_stroke{*this};
    std::vector<Node*> m_pieces;
    // The pieces that have appeared.
    std::vector<Node*> m_appleTrackArr;
    // Whether this stroke has passed over the start or the trace, and so may extend it.
    bool m_startTrace = false;
    Channel m_click;
    Channel m_wrongSound;
};

}
