#pragma once

#include "Activities_files/paint/BrushColoring.h"
#include "Activities_files/skeleton/ParticleSystem.h"
#include "Activities_files/skeleton/Stroke.h"

namespace plinkwood {

// A page to paint freely. It has no end, and counts as completed after ten seconds.
//
// The scene holds the picture `mc`, the buttons `undo` and `cameraButton`, and `pallete`, whose child `colors` is the
// size of the palette's window on frame 1 and the whole column of chips on frame 2.
class ColoringPages final : public BrushColoring {
public:
    using BrushColoring::BrushColoring;

private:
    void start() override;
    void leave() override;
    void scrollPalette(Clip& palette, Clip& colors);
    void undo();

    void onPictureTouched() override;
    void onStrokeBegun(Shape&) override;
    void onStrokeMoved(Point) override;
    void fill(Container& area, Point) override;

    Clip* m_undoButton = nullptr;
    Stroke m_touch{*this};
    Ref<ParticleSystem> m_particles;
    // Strokes and fills, newest last.
    std::vector<Ref<Shape>> m_history;
};

}
