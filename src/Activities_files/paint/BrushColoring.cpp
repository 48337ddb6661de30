/*
 * Turns touches on a picture into strokes and fills in the colour of the chosen chip. A press
 * starts a stroke in the region found by areaToPaint(), moves extend it and the release ends it,
 * noting whether it was quick. The tap then reads that note to decide on a fill, so the release
 * has to be handled before the tap.
 */
#include "Activities_files/paint/BrushColoring.h"

#include "Activities_files/paint/Swatches.h"
#include "Activities_files/skeleton/CommonSounds.h"

namespace plinkwood {

namespace {

constexpr double strokeWidth = 30;
constexpr Millis longestTap = 200ms;
constexpr int strokeSoundRepeats = 99;

bool isChip(const Clip& clip)
{
    // Just the length and the first letter are tested: "xFF0000" is a chip, "xFF00" is not.
    return clip.name().size() == 7 && clip.name().starts_with('x');
}

}

void BrushColoring::armBrush(Container& palette, Clip& picture)
{
    for (Clip* chip : palette.clips()) {
        if (!isChip(*chip))
            continue;
        chip->gotoAndStop(1);
        chip->show();
        input().on(*chip, Touch::Tap, [this, chip] { colorSelector(*chip); });
        m_chips.push_back(chip);
    }
    m_picture = &picture;
    input().on(picture, Touch::Press, [this](TouchEvent& event) { characterDown(event); });
    input().on(picture, Touch::Tap, [this](TouchEvent& event) { characterTap(event); });
    // Move and release are heard on the whole stage, so a stroke goes on, and ends, even when the
    // finger has left the picture.
    input().on(stage(), Touch::Move, [this](TouchEvent& event) { characterMove(event.point); });
    input().on(stage(), Touch::Release, [this] { characterUp(); });
}

Rgb BrushColoring::color() const
{
    return colorOfSwatch(m_chosenChip->name());
}

void BrushColoring::colorSelector(Clip& chip)
{
    highlight(m_chips, &chip);
    m_chosenChip = &chip;
    hand().hide();
    playEffect(bubblesBoiling);
}

Container* BrushColoring::areaToPaint(Container& target) const
{
    // This check ensures that the walk up through the parents meets the picture and stops there.
    if (!m_picture->contains(target))
        return nullptr;
    // Paint in a region lies beside its `area` or inside it, and a touch on it reaches the region or the paint.
    for (Container* node = &target; node != m_picture; node = node->parent()) {
        Container* area = node->name() == "area" ? node : node->find("area");
        // The nearest `area` decides. If its region refuses the chip, the walk does not go on to
        // an outer one.
        if (area)
            return accepts(*area->parent()) ? area : nullptr;
    }
    return nullptr;
}

void BrushColoring::characterDown(TouchEvent& event)
{
    if (!m_chosenChip)
        return;
    onPictureTouched();
    // Reset before the region is looked for, so a press that starts no stroke cannot fill on the
    // strength of an earlier quick one.
    m_wasQuick = false;
    Container* area = areaToPaint(event.target);
    if (!area)
        return;

    m_pressTime = now();
    m_stroke = make<Shape>();
    // Added to the region first, since fromStage() converts the point into the shape's own
    // coordinates, which depend on its parents.
    area->parent()->add(m_stroke);
    m_stroke->graphics().beginLine(strokeWidth, {color()}, m_stroke->fromStage(event.point));
    m_strokeSound = playEffect("CommonSounds/Plinkwood_UI_Sound/Coloring.mp3", {.times = strokeSoundRepeats});
    onStrokeBegun(*m_stroke);
}

void BrushColoring::characterMove(Point point)
{
    if (!m_stroke)
        return;
    m_stroke->graphics().lineTo(m_stroke->fromStage(point));
    onStrokeMoved(point);
}

void BrushColoring::characterUp()
{
    if (!m_stroke)
        return;
    // This ends the painting only; the shape stays in the region as its child.
    m_stroke = nullptr;
    m_wasQuick = now() - m_pressTime <= longestTap;
    stopEffect(m_strokeSound);
}

void BrushColoring::characterTap(TouchEvent& event)
{
    Container* area = m_wasQuick ? areaToPaint(event.target) : nullptr;
    if (area)
        fill(*area, event.point);
}

}
