#pragma once

#include "Activities_files/drag/ToolScene.h"

#include <deque>

namespace plinkwood {

// The child drops a tool on one object after another, as the indicator `objScreen` asks, until n are treated.
//
// The indicator's frame f asks for "obj_<f>", which then plays and rests on its last frame but one. Two games go on to
// the scene's frame 2, where `finalMC` plays.
class MatchingGame_withAnimation final : public ToolScene {
public:
    MatchingGame_withAnimation(Stage& stage, std::string voiceCode)
        : ToolScene(stage, std::move(voiceCode), PieceDrag::Look::HeldOnFrame2)
    {
    }

private:
    void start() override;
    Clip* goal() const override;
    void useTool(Clip& tool) override;
    void askForNext();
    void playFinale();

    // Those still to treat, in the order of their numbers.
    std::deque<Clip*> m_objectsArr;
    Clip* m_ObjScreen = nullptr;
    // The objects that are treated.
    int m_counter = 0;
};

}
