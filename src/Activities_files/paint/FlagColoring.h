#pragma once

#include "Activities_files/paint/BrushColoring.h"

namespace plinkwood {

// The child paints a flag, each region of which takes one colour only, and taps the Tick when it is good enough.
//
// The scene holds the chips and `flagMc`, whose regions name their chip after a "$", as in "stripe$xFF0000".
// At the end `other` goes and `real` plays, if the scene has them.
class FlagColoring final : public BrushColoring {
public:
    using BrushColoring::BrushColoring;

private:
    void start() override;
    void leave() override;
    // The end of the game, at a tap on the Tick.
    void playConfity();

    bool accepts(const Container& region) const override;
    void onStrokeBegun(Shape&) override;
    void fill(Container& area, Point) override;
};

}
