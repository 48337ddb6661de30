#pragma once

#include "Activities_files/drag/DragToTarget.h"

namespace plinkwood {

// The child brings a puppy what it needs. A target ("o1Target") answers its piece with its frame 2, and the puppy barks
// before the praise. In the one shadow game the piece vanishes into its target instead, and nobody barks.
class DragDrop_PetCare final : public DragToTarget {
public:
    DragDrop_PetCare(Stage&, std::string voiceCode);

private:
    void start() override;
    void onLifted() override;
    void place(Clip& piece, Clip& target) override;
    void end() override;

    bool isShadowGame() const;
};

}
