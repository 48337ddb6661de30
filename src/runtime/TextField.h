#pragma once

#include "runtime/Fonts.h"
#include "runtime/Node.h"

namespace plinkwood {

// A box of text with its top-left corner on its origin. It is measured and hit by its box, and a touch on it goes to
// its parent.
class TextField final : public Node {
public:
    TextField(std::shared_ptr<Fonts>, Size box);

    const std::string& text() const { return m_text; }
    void setText(std::string);
    const TextFormat& format() const { return m_format; }
    void setFormat(TextFormat);
    Fonts::Wrap wrap() const { return m_wrap; }
    void setWrap(Fonts::Wrap);
    // In the field's own units. Unlike setWidth, this leaves the letters as they are.
    Size box() const { return m_box; }
    void setBox(Size);

    // Of the lines themselves, in the field's own units; they may exceed the box.
    double textWidth() const { return layout().size.width; }
    double textHeight() const { return layout().size.height; }
    int missingGlyphs() const { return layout().missingGlyphs; }
    int borrowedGlyphs() const { return layout().borrowedGlyphs; }

    const Drawing* drawing() const override { return layout().outlines.get(); }

private:
    template<typename T>
    void change(T& property, T value);
    const Fonts::Layout& layout() const;
    Rect contentBoundsUnder(const Matrix&) const override;
    bool contentContains(Point local) const override;

    std::shared_ptr<Fonts> m_fonts;
    Size m_box;
    std::string m_text;
    TextFormat m_format;
    Fonts::Wrap m_wrap = Fonts::Wrap::No;
    mutable std::optional<Fonts::Layout> m_layout;
    mutable int m_familiesAtLayout = 0;
};

}
