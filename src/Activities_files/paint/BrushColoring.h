#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "runtime/Shape.h"

namespace plinkwood {

// The games in which the child picks a chip, then paints strokes or fills a region with a quick tap.
//
// A chip is named "x" and six hexadecimal digits, and shows frame 2 while it is chosen. A region is masked to its
// outline and holds a clip `area`. A stroke or fill that starts on earlier paint is one on the region that the paint
// belongs to, so that a colour can be painted over another.
class BrushColoring : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

protected:
    void armBrush(Container& palette, Clip& picture);
    const std::vector<Clip*>& chips() const { return m_chips; }

    // Only while the hooks below run is a chip sure to be chosen.
    const Clip& chosenChip() const { return *m_chosenChip; }
    Rgb color() const;

    virtual bool accepts(const Container& /*region*/) const { return true; }
    virtual void onPictureTouched() {}
    virtual void onStrokeBegun(Shape&) = 0;
    virtual void onStrokeMoved(Point /*stagePoint*/) {}
    virtual void fill(Container& area, Point stagePoint) = 0;

private:
    // The child has chosen the chip.
    void colorSelector(Clip& chip);
    // The `area` of the region that the touched thing lies in, if it takes the chosen chip.
    Container* areaToPaint(Container& target) const;
    // The "character" is the picture.
    void characterDown(TouchEvent&);
    void characterMove(Point);
    void characterUp();
    void characterTap(TouchEvent&);

    std::vector<Clip*> m_chips;
    Clip* m_picture = nullptr;
    Clip* m_chosenChip = nullptr;
    // None while no finger paints.
    Ref<Shape> m_stroke;
    SoundManager::SoundId m_strokeSound = 0;
    Millis m_pressTime{0};
    bool m_wasQuick = false;
};

}
