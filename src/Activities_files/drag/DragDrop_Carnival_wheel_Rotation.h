#pragma once

#include "Activities_files/drag/CarnivalDrag.h"

namespace plinkwood {

// The child seats passengers on a wheel while it turns. The scene's "obj_1" plays an entrance, is held on its frame 1,
// and belongs on "Target_1" inside `MC`; there may be a "star_1". The scene's frame 2 holds `FinalMC`.
class DragDrop_Carnival_wheel_Rotation final : public CarnivalDrag {
public:
    DragDrop_Carnival_wheel_Rotation(Stage&, std::string voiceCode);

private:
    void setBeforeGame() override;
    Clip* targetOf(const std::string& key) const override;
    std::vector<Clip*> targets() const override { return scene().require("MC").clipsContaining("Target_"); }
    void place(const std::string& key, Clip& target) override;
    void onLifted(Clip& piece) override;
    void onMissed(Clip& piece) override;
    // The engine's hand would go to one fixed spot, which the first passenger's cabin soon leaves.
    void leadHand();
    void playEntrance(Clip& piece);
    // The first entrance that ends, ends them all.
    void stopAnimation();
    void startFinaleIfFull();

    // The passengers.
    std::vector<Clip*> m_objArr;
    std::vector<Handle> m_entranceEnds;
    Handle m_leadingHand;
};

}
