#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "runtime/Bitmap.h"

namespace plinkwood {

// The child picks a numbered chip and taps the regions of that number, which are flood-filled on a copy of the lines.
//
// The movie has no `mainAct`. Its `actMc` holds the line art `mc`, the answer map `mc1`, the overlay `dummy`, and
// `numbers` with its "txt<K>". Its palette `colors` lies at the side or, with the label "down", along the bottom, and
// holds the chips "color<K>". A chip's first label is the number of its regions; its colour is read at (25, 25).
// `actMc` may also hold a closing animation, `real`.
class ColorByNumber final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    struct Chip {
        Clip* clip;
        int number;
        int regionsLeft;
    };

    void start() override;
    void slideIn(Clip& palette);
    double sidePaletteHeight() const;
    // Points at the first chip.
    void AddTapHand();
    void preparePicture();
    void armChips(Clip& palette);
    // The child has chosen the chip.
    void changecolor(Chip&);
    void onDown(Point stagePoint);
    // Hides a chip whose regions are all filled, and its numbers in the picture.
    void DisappearNumbers(const Chip&);
    void end();

    std::vector<Chip> m_chips;
    Point m_chipScale;
    Chip* m_chosenChip = nullptr;
    Rgb m_color = 0;
    int m_fillsLeft = 0;
    Clip* m_answerMap = nullptr;
    Clip* m_numbers = nullptr;
    Ref<Bitmap> m_answers;
    Ref<Bitmap> m_canvas;
};

}
