#pragma once

#include "Activities_files/drag/CarnivalDrag.h"

namespace plinkwood {

// The child fills a ride or a stall from a side `panel`, in any order. Its "obj_1" belongs on the scene's "Target_1",
// which shows it on frame 2 and may have a "star_1". The scene's frame 2 is the finale.
class DragDrop_Carnival final : public CarnivalDrag {
public:
    DragDrop_Carnival(Stage&, std::string voiceCode);

private:
    void setBeforeGame() override;
    void place(const std::string& key, Clip& target) override;
    void onMissed(Clip& piece) override { piece.gotoAndStop(1); }
    void startFinale();
};

}
