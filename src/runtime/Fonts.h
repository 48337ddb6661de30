#pragma once

#include "runtime/Color.h"
#include "runtime/Forward.h"
#include "runtime/Geometry.h"

#include <span>
#include <string>
#include <string_view>

namespace plinkwood {

class FontMap;

struct TextFormat {
    enum class Align { Left, Centre, Right };

    // A family that some loaded movie has registered.
    std::string font;
    // The height of an em, in the field's units.
    double size = 24;
    Rgb color = 0;
    bool bold = false;
    Align align = Align::Centre;

    bool operator==(const TextFormat&) const = default;
};

// Shapes text with the shipped fonts and no others.
class Fonts {
public:
    // A word that is wider than the line stays whole, and shows in the size of the layout.
    enum class Wrap { No, AtWords };

    struct Layout {
        // The glyphs' outlines, aligned within the given width, the first line's top at 0.
        std::shared_ptr<const Drawing> outlines;
        // Of the lines themselves.
        Size size;
        int missingGlyphs = 0;
        // Taken from another family than the format's, since the format's lacks them.
        int borrowedGlyphs = 0;
    };

    Fonts();
    ~Fonts();

    // Adding a family again changes nothing. False when the data is no font.
    bool add(std::string_view family, std::span<const std::uint8_t> openTypeData);
    int familyCount() const;
    // A character that the format's family lacks is taken from another shipped font.
    Layout layOut(std::string_view text, const TextFormat&, double width, Wrap);

private:
    std::unique_ptr<FontMap> m_map;
};

}
