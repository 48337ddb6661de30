#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// A game in which the child drops the scene's `handle` on something and watches what it does. The tool goes home
// after every drop.
class ToolScene : public ActivityBase {
protected:
    ToolScene(Stage&, std::string voiceCode, PieceDrag::Look);

    // What the tool must be dropped on now; none when it has no work.
    virtual Clip* goal() const = 0;
    // After a drop on the goal. The tool is hidden by then.
    virtual void useTool(Clip& tool) = 0;

    void armTool();
    void end();

private:
    void onUp(Clip& tool);

    PieceDrag m_drag;
};

}
