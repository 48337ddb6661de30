#pragma once

#include "Activities_files/drag/DragToTarget.h"

namespace plinkwood {

// The clip `popup` plays first, and only then do the pieces and their targets ("o1Target") appear.
class DragDrop_Act1 final : public DragToTarget {
public:
    DragDrop_Act1(Stage&, std::string voiceCode);

private:
    void start() override;
    bool isPiece(const std::string& name) const override;
    void place(Clip& piece, Clip& target) override;
    void end() override;

    void beginPlay();
};

}
