/*
 * Runs a picture that is coloured through numbered chips. A tap on a chip reads the chip's colour
 * from a bitmap copy; a tap on the picture compares that colour with the same spot in a copy of
 * the answer map, and a match flood-fills the canvas. Two counts fall with each fill: the chip's
 * own, which retires the chip and its numbers at zero, and the total, which ends the game. The
 * chips must be armed by the time the palette has slid in, because the hand then points at the
 * first of them.
 */
#include "Activities_files/paint/ColorByNumber.h"

#include "Activities_files/paint/Swatches.h"
#include "Activities_files/skeleton/CommonSounds.h"
#include "core/Utilities.h"

namespace plinkwood {

namespace {

constexpr auto petCareGame = "Petcare_game1_coloring_final";
constexpr Point colorSample{25, 25};
constexpr double chosenScale = 1.13;
constexpr double unchosenScale = 0.89;
constexpr Millis slideDuration = 500ms;

// Draws the node on a white bitmap of its local size, so whatever the node leaves unpainted reads
// as white. The canvas passes a higher density because it is seen; copies that only serve to read
// colours keep 1.
Ref<Bitmap> copyOf(const Node& node, double density = 1)
{
    auto bitmap = make<Bitmap>(node.localBounds().size(), white, density);
    bitmap->draw(node);
    return bitmap;
}

}

void ColorByNumber::start()
{
    root().gotoAndStop(1);
    hand().root().hide();
    Clip& palette = root().require("colors");
    armChips(palette);
    slideIn(palette);
    preparePicture();
}

void ColorByNumber::armChips(Clip& palette)
{
    Clip& first = palette.require("color1");
    m_chipScale = {first.scaleX(), first.scaleY()};
    // The numbers must run from 1 without a gap: with color1, color2 and color4 the loop ends at
    // 3, and color4 is neither armed nor counted.
    for (int number = 1; Clip* clip = palette.find(numbered("color", number)); ++number) {
        clip->gotoAndStop(1);
        m_chips.push_back({clip, number, numberIn(clip->label()).value_or(0)});
        m_fillsLeft += m_chips.back().regionsLeft;
    }
    // The handlers keep the address of an element of m_chips, which is why they are set in a
    // second loop: push_back may move the elements, so the vector must not grow from here on.
    for (Chip& chip : m_chips) {
        scope().on(*chip.clip, Touch::Tap, [this, &chip](TouchEvent& event) {
            if (!contains(event.target.name(), "hitarea"))
                changecolor(chip);
        });
    }
}

// Places the palette beyond an edge of the stage and moves it to that edge. On a stage 600 high,
// the bottom palette starts at y = 900 and ends at 600.
void ColorByNumber::slideIn(Clip& palette)
{
    Tween slide{.duration = slideDuration, .onEnd = [this] { AddTapHand(); }};
    if (palette.label() == "down") {
        palette.setPosition({width() / 2, 1.5 * height()});
        scalingheight(palette, 0.15);
        slide.y = height();
    } else {
        // In the one named movie the slide starts from wherever the movie itself puts the palette.
        if (movieName() != petCareGame)
            palette.setPosition({width() + 1.1 * palette.width(), 0});
        scalingheight(palette, sidePaletteHeight());
        slide.x = width();
    }
    scope().tween(palette, slide);
}

double ColorByNumber::sidePaletteHeight() const
{
    if (movieName() == petCareGame)
        return 0.75;
    return contains(movieName(), "Carnival") ? 0.85 : 1.01;
}

void ColorByNumber::AddTapHand()
{
    Rect size = hand().pointer().bounds();
    hand().root().show();
    // The offset follows the size of the pointer: bounds of 100 by 120 give 10 across and 40 - 60
    // = -20 down.
    hand().pointAt(m_chips.front().clip->stagePosition() + Point{0.1 * size.width, 0.4 * size.width - size.height / 2});
}

void ColorByNumber::preparePicture()
{
    Clip& picture = root().require("actMc");
    Utilities::fillStage(picture);
    m_answerMap = &picture.require("mc1");
    m_answers = copyOf(*m_answerMap);
    // The canvas lies where the blank sheet does, which need not be the middle of the stage.
    Clip& sheet = picture.require("mc");
    // The density includes the picture's scale, so it is read after fillStage. With 2 pixels per
    // unit and a scale of 1.5, the canvas gets 3 pixels per unit.
    m_canvas = copyOf(sheet, stage().pixelsPerUnit() * picture.scaleX());
    m_canvas->setPosition(sheet.position());

    m_numbers = &picture.require("numbers");
    // The order is the stacking: canvas, then dummy, then numbers on top. None of them takes
    // touches, so taps reach the answer map underneath, which has the handler.
    for (Node* layer : std::initializer_list<Node*>{m_canvas.get(), &picture.require("dummy"), m_numbers})
        picture.add(*layer).setTouchable(false);
    if (Clip* finale = picture.find("real"))
        picture.add(*finale);
    input().on(*m_answerMap, Touch::Tap, [this](TouchEvent& event) { onDown(event.point); });
}

void ColorByNumber::changecolor(Chip& chip)
{
    hand().root().hide();
    playSound(pickClick);
    m_color = copyOf(*chip.clip)->pixel(colorSample).value_or(white);
    m_chosenChip = &chip;
    for (const Chip& other : m_chips) {
        // Scales are multiples of the one stored at the start, not of the current one, so repeated
        // choices do not add up. A stored scale of 2 gives 2.26 for the chosen chip and 1.78 for
        // the others.
        Point scale = m_chipScale * (&other == &chip ? chosenScale : unchosenScale);
        other.clip->setScale(scale.x, scale.y);
        other.clip->gotoAndStop(&other == &chip ? 2 : 1);
    }
}

void ColorByNumber::onDown(Point stagePoint)
{
    // The colours must be exactly equal. A spot for which the answer map has no pixel equals no
    // colour, so it counts as wrong too, as does a tap before a chip is chosen.
    if (!m_chosenChip || m_answers->pixel(m_answerMap->fromStage(stagePoint)) != m_color) {
        feedback().wrong();
        return;
    }
    Point onCanvas = m_canvas->fromStage(stagePoint);
    // A filled region or a line is passed over without a sound. The counts below rely on this,
    // since a second tap in the same region must not lower them again.
    if (m_canvas->pixel(onCanvas) != white)
        return;

    playSound("CommonSounds/other sounds/ToungueClickDown.mp3");
    m_canvas->floodFill(onCanvas, m_color);
    if (--m_chosenChip->regionsLeft == 0)
        DisappearNumbers(*m_chosenChip);
    if (--m_fillsLeft == 0)
        end();
}

void ColorByNumber::end()
{
    root().require("colors").hide();
    showFinale(root().require("actMc"));
    finish({.praiseAfter = 0ms, .reportAfter = 1700ms, .beforeReport = [this] { m_canvas->removeFromParent(); }});
}

void ColorByNumber::DisappearNumbers(const Chip& chip)
{
    chip.clip->hide();
    for (Node* number : m_numbers->children()) {
        // The whole name is compared, so chip 1 hides "txt1" but not "txt10". The loop goes on
        // after a match, because several regions can bear the same number.
        if (number->name() == numbered("txt", chip.number))
            number->hide();
    }
}

}
