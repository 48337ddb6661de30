/*
 * Fits a caption into its field: the shared styler sets the text and fits its width, then the size
 * drops until the lines fit, and the field is moved to centre them.
 */
#include "core/ui/Caption.h"

#include "core/activities_MainDoc.h"
#include "core/loadFont.h"
#include "runtime/TextField.h"

namespace plinkwood {

namespace {

constexpr double smallestSize = 8;

bool overflows(const TextField& field)
{
    return field.textHeight() > field.box().height || field.textWidth() > field.box().width;
}

}

void setCaption(TextField& field, const LanguageFont& font, std::string text, double size, std::optional<Rgb> color)
{
    // Read before initFont(), which may move the field itself; the final position is reckoned from
    // this value and replaces that move.
    const double top = field.y();
    theApp().fontLoader1().initFont(
        field, std::string(font.name), std::string(font.exportName), std::move(text), size, color);
    // Stops at the smallest size even if the text still overflows.
    while (overflows(field) && field.format().size > smallestSize) {
        TextFormat format = field.format();
        --format.size;
        field.setFormat(std::move(format));
    }
    field.setY(top + (field.box().height - field.textHeight()) / 2 * field.scaleY());
}

void setCaption(TextField& field, std::string text, double size, std::optional<Rgb> color)
{
    setCaption(field, {theApp().customFont, theApp().customFontClass}, std::move(text), size, color);
}

void setCaption(TextField* field, std::string text, double size, Rgb color)
{
    if (field)
        setCaption(*field, std::move(text), size, color);
}

}
