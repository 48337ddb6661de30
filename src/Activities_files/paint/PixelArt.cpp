/*
 * Runs a pixel picture in which the frame of a pixel is its state. Choosing a swatch refills
 * m_marked with the unfilled pixels of its colour, and sliding over them takes them out again one
 * by one. When m_marked runs empty the swatch is done and leaves m_swatches; when that is empty
 * too, the game ends.
 */
#include "Activities_files/paint/PixelArt.h"

namespace plinkwood {

namespace {

constexpr int emptyFrame = 1;
constexpr int markedFrame = 2;
constexpr int firstFillFrame = 3;

}

void PixelArt::start()
{
    scalingheight(scene(), 1);
    scene().gotoAndStop(1);
    rewind(scene().clips());

    m_swatches = scene().clipsContaining("color_");
    for (Clip* swatch : m_swatches)
        input().on(*swatch, Touch::Tap, [this, swatch] { colorSelector(*swatch); });

    m_pixels = scene().clipsContaining("mc_");
    for (Clip* pixel : m_pixels) {
        // A finger that only taps sends no move.
        for (Touch touch : {Touch::Press, Touch::Move})
            input().on(*pixel, touch, [this, pixel] { colorFunction(*pixel); });
    }
}

void PixelArt::colorSelector(Clip& swatch)
{
    highlight(m_swatches, &swatch);
    m_chosenSwatch = &swatch;
    hand().hide();
    playEffect("CommonSounds/PixalArt/Tap.mp3");

    // The swatch "color_3" looks for pixels named "mc_3".
    std::string pixelName = "mc_" + std::string(secondField(swatch.name()));
    m_marked.clear();
    for (Clip* pixel : m_pixels) {
        // Filled pixels, and those still filling, keep their frame. The rest are set afresh, which
        // also clears the marks of the swatch chosen before.
        if (pixel->currentFrame() >= firstFillFrame)
            continue;
        bool isOfColor = contains(pixel->name(), pixelName);
        pixel->gotoAndStop(isOfColor ? markedFrame : emptyFrame);
        if (isOfColor)
            m_marked.push_back(pixel);
    }
}

void PixelArt::colorFunction(Clip& pixel)
{
    // Nothing is erased if the pixel has another colour, if no swatch is chosen yet, or if an
    // earlier press or move has already taken it. One pixel is thus filled and counted once,
    // however many moves it sends.
    if (std::erase(m_marked, &pixel) == 0)
        return;
    playEffect("CommonSounds/PixalArt/Toop.mp3");
    playToEnd(scope(), pixel);
    pixel.gotoAndPlay(firstFillFrame);
    if (!m_marked.empty())
        return;

    // m_chosenSwatch is set by now, since only colorSelector() puts pixels into m_marked.
    m_chosenSwatch->hide();
    std::erase(m_swatches, m_chosenSwatch);
    if (m_swatches.empty()) {
        showFinale(scene());
        finish(Ending::whenPraised(200ms));
    }
}

}
