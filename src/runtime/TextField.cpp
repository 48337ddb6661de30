/*
 * Keeps a text with its format, wrap and box, and lays it out only when a reader asks. The setters
 * go through change(), which drops the cached layout only if the value differs.
 */
#include "runtime/TextField.h"

namespace plinkwood {

TextField::TextField(std::shared_ptr<Fonts> fonts, Size box)
    : m_fonts(std::move(fonts))
    , m_box(box)
{
}

template<typename T>
void TextField::change(T& property, T value)
{
    if (property == value)
        return;
    property = std::move(value);
    m_layout.reset();
}

void TextField::setText(std::string text)
{
    change(m_text, std::move(text));
}

void TextField::setFormat(TextFormat format)
{
    change(m_format, std::move(format));
}

void TextField::setWrap(Fonts::Wrap wrap)
{
    change(m_wrap, wrap);
}

void TextField::setBox(Size box)
{
    change(m_box, box);
}

// The reference points into the cache, so it holds only until a setter changes something or a new
// font family leads to another layout. The cache is mutable because const readers fill it.
const Fonts::Layout& TextField::layout() const
{
    // A font that has arrived since may be the one that this field asks for.
    if (!m_layout || m_familiesAtLayout != m_fonts->familyCount()) {
        m_layout = m_fonts->layOut(m_text, m_format, m_box.width, m_wrap);
        m_familiesAtLayout = m_fonts->familyCount();
    }
    return *m_layout;
}

Rect TextField::contentBoundsUnder(const Matrix& matrix) const
{
    return matrix.map(Rect{0, 0, m_box.width, m_box.height});
}

bool TextField::contentContains(Point local) const
{
    return Rect{0, 0, m_box.width, m_box.height}.contains(local);
}

}
