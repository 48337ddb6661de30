#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child taps a swatch and then the regions that want its colour.
//
// Frame 1 of the scene holds the swatches, as in "xFF0000", and their regions, as in "xFF0000_target1". Frame 2 is the
// finished picture; the praise waits until its `real`, if there is one, has played to its end.
class Colouring_New final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void onSwatchTap(Clip& swatch);
    void onRegionTap(Clip& region);
    void showFinishedPicture();

    std::vector<Clip*> m_swatches;
    std::vector<Clip*> m_blankRegions;
    Point m_swatchScale;
    Clip* m_chosenSwatch = nullptr;
};

}
