#pragma once

#include "Activities_files/paint/Swatches.h"
#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child taps a swatch and then regions to tint them, until "color_1" to "color_<n>" all have a colour; or drags
// brushes ("obj", with the tip `_end`) over every "target", which goes to the frame labelled with the brush's name.
//
// Regions begin with "c" and swatches with "x". With `noColor`, a region takes only the swatch after which one of its
// children is named. With `removecolor`, it goes a second after it is coloured. With `multiTapArrow`, "tapArrow<i>"
// points at the first white region. At the end of the taps `real` plays, and its `realInner` wears the chosen colours.
class Colouring_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void armChild(Clip&);
    bool has(std::string_view marker) const { return scene().find(marker); }
    Clip& numberedRegion(int number) const { return scene().require(numbered("color_", number)); }

    void onSwatchTap(Clip& swatch);
    void choose(Clip& swatch);
    void onRegionTap(Clip& region);
    bool accepts(const Clip& region) const;
    void paint(Clip& region);
    void checkProgress();
    void endTapping();

    void onBrushPress();
    void onBrushMove(Clip& brush);
    void onBrushRelease();

    PieceDrag m_drag{*this,
        {.look = PieceDrag::Look::Unchanged,
            .stacking = PieceDrag::Stacking::Unchanged,
            .onPress = [this](Clip&) { onBrushPress(); },
            .onMove = [this](Clip& brush) { onBrushMove(brush); },
            .onRelease = [this](Clip&) { onBrushRelease(); }}};
    std::vector<Clip*> m_swatches;
    std::vector<Clip*> m_targets;
    // White and empty while no colour is chosen.
    Rgb m_color = white;
    std::string m_swatchName;
    int m_arrowNumber = 1;
};

}
