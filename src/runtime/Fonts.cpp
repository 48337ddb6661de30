/*
 * Turns text into filled outlines and measures it. layOut cleans the text, has Pango shape and
 * wrap it at one fixed size, and gives the result to a Typesetter. That walks lines, then runs,
 * then glyphs, with a pen point that moves on by each glyph's width, while GlyphPen copies
 * HarfBuzz's outlines into a Path. Boldness and alignment are worked out here and not asked of
 * Pango.
 */
#include "runtime/Fonts.h"

#include "runtime/Drawing.h"
#include "runtime/FontMap.h"

#include <algorithm>
#include <cmath>

namespace plinkwood {

namespace {

// All text is shaped at this size and then scaled, so it measures the same at every size and a face is opened once.
constexpr int pangoUnitsPerEm = 64 * PANGO_SCALE;
// Keeps the width within an int: 10,000 * 64 * 1024 is 655,360,000, and an int ends at
// 2,147,483,647.
constexpr double widestLineInEms = 10'000;
// The line, in ems, that is drawn around the letters of a light face to make them bold.
constexpr double emboldeningWidth = 0.035;

// Adds the outlines of glyphs to a path.
class GlyphPen {
public:
    static void draw(Path& path, PangoFont* font, PangoGlyph glyph, const Matrix& placement)
    {
        // The table holds no state of a single glyph, so all calls share it; the pen travels as
        // the data pointer and need only live through the call below.
        static const auto functions = makeFunctions();
        GlyphPen pen(path, placement);
        hb_font_get_glyph_shape(pango_font_get_hb_font(font), glyph, functions.get(), &pen);
    }

private:
    GlyphPen(Path& path, const Matrix& placement)
        : m_path(path)
        , m_placement(placement)
    {
    }

    static Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> makeFunctions()
    {
        Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> functions(hb_draw_funcs_create());
        hb_draw_funcs_set_move_to_func(functions.get(), moveTo, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(functions.get(), lineTo, nullptr, nullptr);
        // No function is set for quadratic curves, which HarfBuzz then hands over as cubic ones.
        hb_draw_funcs_set_cubic_to_func(functions.get(), curveTo, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(functions.get(), close, nullptr, nullptr);
        return functions;
    }

    static Path& pathOf(void* pen) { return static_cast<GlyphPen*>(pen)->m_path; }
    static Point place(void* pen, float x, float y)
    {
        return static_cast<GlyphPen*>(pen)->m_placement.map(Point{x, y});
    }

    static void moveTo(hb_draw_funcs_t*, void* pen, hb_draw_state_t*, float x, float y, void*)
    {
        pathOf(pen).moveTo(place(pen, x, y));
    }
    static void lineTo(hb_draw_funcs_t*, void* pen, hb_draw_state_t*, float x, float y, void*)
    {
        pathOf(pen).lineTo(place(pen, x, y));
    }
    static void curveTo(
        hb_draw_funcs_t*, void* pen, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x, float y, void*)
    {
        pathOf(pen).curveTo(place(pen, x1, y1), place(pen, x2, y2), place(pen, x, y));
    }
    static void close(hb_draw_funcs_t*, void* pen, hb_draw_state_t*, void*) { pathOf(pen).close(); }

    Path& m_path;
    Matrix m_placement;
};

using OwnedDescription = Owned<PangoFontDescription, pango_font_description_free>;

// Asks the font that was found, not the format: a family whose face is already semibold or heavier
// gets no extra line.
bool isBold(PangoFont* font)
{
    const OwnedDescription description(pango_font_describe(font));
    return pango_font_description_get_weight(description.get()) >= PANGO_WEIGHT_SEMIBOLD;
}

// Compares with the name that FontMap::add put into the face, so the match is exact, case
// included.
bool isOfFamily(PangoFont* font, std::string_view family)
{
    const OwnedDescription description(pango_font_describe(font));
    const char* name = pango_font_description_get_family(description.get());
    return name && family == name;
}

double shareOfSpaceOnTheLeft(TextFormat::Align align)
{
    if (align == TextFormat::Align::Left)
        return 0;
    return align == TextFormat::Align::Centre ? 0.5 : 1;
}

// Turns shaped lines into outlines.
class Typesetter {
public:
    // At size 24 the scale is 24 / 65,536, so a box of 65,536 units, one em, becomes 24 wide. The
    // format is kept by reference and must outlive the typesetter.
    Typesetter(const TextFormat& format, double width)
        : m_format(format)
        , m_width(width)
        , m_scale(format.size / pangoUnitsPerEm)
    {
    }

    Fonts::Layout set(PangoLayout* layout)
    {
        const Owned<PangoLayoutIter, pango_layout_iter_free> lines(pango_layout_get_iter(layout));
        // A layout has at least one line, so the first is set before asking for the next.
        do
            setLine(lines.get());
        while (pango_layout_iter_next_line(lines.get()));
        return {m_outlines, m_size, m_missingGlyphs, m_borrowedGlyphs};
    }

private:
    void setLine(PangoLayoutIter* line)
    {
        PangoRectangle box;
        // Takes the logical box, not the ink, so spaces and line height count.
        pango_layout_iter_get_line_extents(line, nullptr, &box);
        const double lineWidth = box.width * m_scale;
        m_size = {std::max(m_size.width, lineWidth), m_size.height + box.height * m_scale};

        // In a width of 200, a centred line of 120 starts at 40. A line of 120 in a width of 100
        // starts at -10 and sticks out equally on both sides. The baseline is already measured
        // from the top of the layout.
        Point pen{(m_width - lineWidth) * shareOfSpaceOnTheLeft(m_format.align),
            pango_layout_iter_get_baseline(line) * m_scale};
        for (const GSList* run = pango_layout_iter_get_line_readonly(line)->runs; run; run = run->next)
            setRun(*static_cast<const PangoGlyphItem*>(run->data), pen);
    }

    void setRun(const PangoGlyphItem& run, Point& pen)
    {
        PangoFont* font = run.item->analysis.font;
        const bool isBorrowed = font && !isOfFamily(font, m_format.font);
        // One path for the whole run makes it a single layer.
        Path path;
        for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
            const Point origin = pen + Point{info.geometry.x_offset * m_scale, info.geometry.y_offset * m_scale};
            // Nothing is drawn for a missing glyph, but the pen still moves on, which leaves a
            // gap.
            if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                ++m_missingGlyphs;
            } else if (font && info.glyph != PANGO_GLYPH_EMPTY) {
                // Font outlines have y pointing up and drawings have it pointing down, hence the
                // negative scale.
                GlyphPen::draw(path, font, info.glyph, {m_scale, 0, 0, -m_scale, origin.x, origin.y});
                m_borrowedGlyphs += isBorrowed ? 1 : 0;
            }
            pen.x += info.geometry.width * m_scale;
        }
        // A run of spaces has no outline and adds no layer.
        if (!path.bounds())
            return;
        // The line is centred on the outline: at size 24 it is 0.84 wide and thickens each edge by
        // 0.42. It copies the path, so it has to come before the fill, which moves the path away.
        if (m_format.bold && !isBold(font))
            m_outlines->stroke(path, {m_format.color}, m_format.size * emboldeningWidth);
        m_outlines->fill(std::move(path), {m_format.color});
    }

    const TextFormat& m_format;
    double m_width;
    // From Pango's units to the field's.
    double m_scale;
    std::shared_ptr<Drawing> m_outlines = std::make_shared<Drawing>();
    Size m_size;
    int m_missingGlyphs = 0;
    int m_borrowedGlyphs = 0;
};

}

Fonts::Fonts()
    : m_map(std::make_unique<FontMap>())
{
}

// Defined here because the header only declares FontMap, and unique_ptr needs the whole type to
// delete it.
Fonts::~Fonts() = default;

bool Fonts::add(std::string_view family, std::span<const std::uint8_t> openTypeData)
{
    return m_map->add(std::string(family), openTypeData);
}

int Fonts::familyCount() const
{
    return m_map->familyCount();
}

Fonts::Layout Fonts::layOut(std::string_view text, const TextFormat& format, double width, Wrap wrap)
{
    // Even with nothing to set, the outlines are an empty drawing and not null.
    if (text.empty() || format.size <= 0 || !std::isfinite(format.size) || !std::isfinite(width))
        return {std::make_shared<Drawing>()};
    // Bad bytes become replacement characters. The view need not end in a null, but the copy does,
    // so -1 can serve as its length from here on.
    const Owned<char, g_free> validText(g_utf8_make_valid(text.data(), std::ssize(text)));
    // With no font to choose from, each character counts as missing; a letter of two bytes counts
    // once.
    if (familyCount() == 0)
        return {std::make_shared<Drawing>(), {}, static_cast<int>(g_utf8_strlen(validText.get(), -1))};

    const OwnedDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), format.font.c_str());
    // An absolute size keeps the screen's resolution out of the measure.
    pango_font_description_set_absolute_size(description.get(), pangoUnitsPerEm);

    const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(m_map->context()));
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), validText.get(), -1);
    // Without a width, Pango breaks lines only where the text itself does.
    if (wrap == Wrap::AtWords) {
        // Pango reads a width of -1 as no wrapping, so negative widths become 0. A width of 240 at
        // size 24 is 10 ems, or 655,360 units.
        const double ems = std::clamp(width / format.size, 0.0, widestLineInEms);
        pango_layout_set_width(layout.get(), static_cast<int>(ems * pangoUnitsPerEm));
    }
    return Typesetter(format, width).set(layout.get());
}

}
