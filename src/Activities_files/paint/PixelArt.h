#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child taps a swatch, which marks the empty pixels of its colour, and fills them by sliding over them.
//
// The scene holds the swatches "color_<K>" and their pixels, all named "mc_<K>". A pixel is empty on frame 1, marked on
// frame 2, and fills from frame 3 to its last. At the end `other` goes and `real` plays, if the scene has them.
class PixelArt final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    // The child has chosen the swatch.
    void colorSelector(Clip& swatch);
    // Fills the pixel if it is marked.
    void colorFunction(Clip& pixel);

    std::vector<Clip*> m_pixels;
    std::vector<Clip*> m_marked;
    // Those whose colour is not complete.
    std::vector<Clip*> m_swatches;
    Clip* m_chosenSwatch = nullptr;
};

}
