/*
 * Carries a drop of the tool from release to the derived game. onUp() checks the drop against
 * goal() and hands a hit to useTool() with the tool disarmed and hidden, so the derived game must
 * call armTool() before another drop can count.
 */
#include "Activities_files/drag/ToolScene.h"

namespace plinkwood {

ToolScene::ToolScene(Stage& stage, std::string voiceCode, PieceDrag::Look look)
    : ActivityBase(stage, std::move(voiceCode))
    , m_drag(*this,
          {.look = look, .labelSound = LabelSound::WithoutExtension, .onRelease = [this](Clip& tool) { onUp(tool); }})
{
}

void ToolScene::armTool()
{
    m_drag.arm(scene().require("handle"));
}

void ToolScene::onUp(Clip& tool)
{
    hand().hide();
    // Tested before the tool is sent home, while it still lies where the child let go. Without a
    // goal, every drop is a miss.
    bool isOnGoal = goal() && tool.overlaps(*goal());
    m_drag.sendHome();
    if (!isOnGoal)
        return;
    m_drag.disarm(tool);
    tool.hide();
    useTool(tool);
}

void ToolScene::end()
{
    finish({.praiseAfter = 0ms, .reportAfter = 1600ms, .otherSounds = Ending::OtherSounds::StopForPraise});
}

}
