/*
 * Styles a field's text with a font from the fonts movie, whose load begins in the constructor;
 * until that movie is there, no text is set. The size and colour last used stay in the object, so
 * calls affect one another.
 */
#include "core/loadFont.h"

#include "runtime/Log.h"
#include "runtime/Movie.h"
#include "runtime/TextField.h"

#include <cmath>

namespace plinkwood {

namespace {

// Both side margins of a field together.
constexpr double gutter = 4;

}

loadFont::loadFont()
{
    m_loader.loadOrElse(FONT_FILE_NAME, {}, [] { Log::debug("Missing {}", FONT_FILE_NAME); });
}

void loadFont::initFont(TextField& field, const std::string& fontName, const std::string& exportName, std::string text,
    double size, std::optional<Rgb> color)
{
    // Stored even if the font check below fails, so the next size of 0 still picks them up.
    if (size != 0) {
        m_fontSize = size;
        m_fontColor = color;
    }
    if (!m_loader.movie() || !m_loader.movie()->exportsFont(exportName)) {
        Log::error("Missing {}!", exportName);
        return;
    }

    auto format = field.format();
    format.font = fontName;
    format.bold = true;
    format.color = m_fontColor.value_or(format.color);
    if (m_fontSize != 0)
        format.size = m_fontSize;
    field.setFormat(std::move(format));
    field.setText(std::move(text));
    shrinkToFit(field);
}

void loadFont::shrinkToFit(TextField& field)
{
    double neededWidth = field.textWidth() + gutter;
    if (neededWidth <= field.box().width)
        return;

    double designedHeight = field.textHeight();
    auto format = field.format();
    // A size of 40 in a field 200 wide whose text needs 250 becomes 32, and a following size of 0
    // then starts from 32.
    m_fontSize = std::max(1.0, std::floor(format.size * field.box().width / neededWidth));
    format.size = m_fontSize;
    field.setFormat(std::move(format));
    field.moveBy({0, (designedHeight - field.textHeight()) / 2 * field.scaleY()});
}

}
