/*
 * Builds the shared pieces of pop-ups as art or clips around the origin, which callers stack in
 * the order they add them. The banded card is painted over the plain one, and the labelled button
 * gets its text area from the same field helper that callers use.
 */
#include "screens/Dialog.h"

#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Layout.h"
#include "kit/PathOperations.h"
#include "kit/Sketch.h"

namespace content::dialog {

namespace {

constexpr double cornerRadius = 44;
constexpr double rimWidth = 9;

}

Clip stageHigh()
{
    return Clip().framedBy(Rect::around({}, {widestStage, stageHeight}));
}

Art card(Size size, Paint paint)
{
    // The radius grows with the rim, 44 + 9 = 53, which keeps the white edge equally wide round
    // the corners.
    const Path rim = roundedRect(Rect::around({}, size).grown(rimWidth), cornerRadius + rimWidth);
    return fill(rim.moved({0, 12}), palette::ink.withAlpha(0.18)) + fill(rim, palette::white)
        + fill(roundedRect(size, cornerRadius), std::move(paint));
}

Art card(Size size, Color band, double bandHeight)
{
    const auto top = [&](double height) {
        return intersect(
            roundedRect(size, cornerRadius), rect({size.width / -2, size.height / -2, size.width, height}));
    };
    // The darker strip goes first and is 6 taller, so only a thin edge of it shows below the band.
    return card(size) + fill(top(bandHeight + 6), band.darker(0.16)) + fill(top(bandHeight), band);
}

Clip peeking(std::string_view iconName, double side)
{
    return looping(icon(iconName, side).standingOn({0, side * 0.16}), motion::bob(4, 56));
}

Art paws(Color fur, double side)
{
    const Art paw = sketch::oval({}, {42, 34}, fur) + sketch::stroke("M-6 5 v9 M6 5 v9", fur.darker(0.3), 3);
    return sketch::mirrored(paw.moved({62, -4})).scaled(side / 140);
}

Button closeButton()
{
    return pressable(roundButton(Glyph::Cross, palette::coral, fingerSize));
}

Child& addField(Clip& clip, std::string name, const Rect& box, Color color, double zoom)
{
    // Dividing by the zoom here cancels the scaling below: at zoom 2, a box 200 wide gets a field
    // of 100 that still covers 200, with its type twice as large.
    const Text field{.size = box.size() * (1 / zoom), .color = color, .wrap = true};
    return clip.add(std::move(name), field).at(box.x, box.y).scaled(zoom).untouchable();
}

Clip labelledButton(Size size, Color color, std::string fieldName)
{
    Clip button;
    button.add(pillButton(size, color));
    addField(button, std::move(fieldName),
        Rect::around({0, size.height * -0.04}, {size.width - 56, size.height * 0.76}), palette::white);
    return button.solid();
}

}
