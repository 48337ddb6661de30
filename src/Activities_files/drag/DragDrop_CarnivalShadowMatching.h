#pragma once

#include "Activities_files/drag/CarnivalDrag.h"

namespace plinkwood {

// A show in two levels: the child matches three pieces of the `panel` with their shadows ("obj_1" on "Target_1"), and
// then two more. The scene's own timeline plays before, between and after the levels.
class DragDrop_CarnivalShadowMatching final : public CarnivalDrag {
public:
    DragDrop_CarnivalShadowMatching(Stage&, std::string voiceCode);

private:
    void setBeforeGame() override;
    void place(const std::string& key, Clip& target) override;
    void playToNextStop();
    // The scene has come to a stop.
    void endAnimation();

    // The levels that are done.
    std::size_t m_LevelCounter = 0;
};

}
