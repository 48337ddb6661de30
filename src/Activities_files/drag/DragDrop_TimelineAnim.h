#pragma once

#include "Activities_files/drag/CarnivalDrag.h"

namespace plinkwood {

// Up to four animals board in the order of their numbers: "Animal_1" of the `panel` goes on the scene's "hitMC_1". Each
// plays the scene on to its next checkpoint; the last checkpoint holds `FinalMC`.
class DragDrop_TimelineAnim final : public CarnivalDrag {
public:
    DragDrop_TimelineAnim(Stage&, std::string voiceCode);

private:
    void setBeforeGame() override;
    Clip* targetOf(const std::string& key) const override;
    std::vector<Clip*> targets() const override { return scene().clipsContaining("hitMC_"); }
    void place(const std::string& key, Clip& target) override;
    void reachCheckpoint();
};

}
