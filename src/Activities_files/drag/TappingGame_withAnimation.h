#pragma once

#include "Activities_files/drag/ToolScene.h"

namespace plinkwood {

// The child drops a tool on an animal, and then taps `tapClick` to rinse it. Three games take a second drop instead.
//
// The scene has five frames, each with an `mc`: the drop's target, its animation, the wait for the tap or the second
// drop, that one's animation, and the end.
class TappingGame_withAnimation final : public ToolScene {
public:
    TappingGame_withAnimation(Stage& stage, std::string voiceCode)
        : ToolScene(stage, std::move(voiceCode), PieceDrag::Look::Unchanged)
    {
    }

private:
    void start() override;
    Clip* goal() const override { return &scene().require("mc"); }
    void useTool(Clip& tool) override;
    void onClick();
    void playAnimation();
    void startNextStage();
    void playLater(const char* path, int times);

    Handle m_tapListener;
};

}
