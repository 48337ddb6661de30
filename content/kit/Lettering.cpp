/*
 * Shapes a line of text with HarfBuzz and turns its glyphs into paths. `letterPaths` does the main
 * work: it picks the font by weight, has the glyphs placed, draws each one, and then centres and
 * scales them together. `textPath` joins the letters into one path, and `lettering` fills that.
 * The fonts are loaded once and shared by later calls.
 */
#include "kit/Lettering.h"

#include "pipeline/Folders.h"

#include <array>
#include <hb-ot.h>
#include <stdexcept>
#include <string>

namespace content {

namespace {

using Font = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;

Font loadFont(const std::string& style)
{
    std::string file = packagesFolder() + "/@expo-google-fonts/nunito/" + style + "/Nunito_" + style + ".ttf";
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob)
        throw std::runtime_error("cannot read " + file);
    hb_face_t* face = hb_face_create(blob, 0);
    Font font(hb_font_create(face), hb_font_destroy);
    // The font keeps its own reference to the face, and the face to the blob, so these two can be
    // given up here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    hb_font_make_immutable(font.get());
    return font;
}

hb_font_t* fontOf(Weight weight)
{
    // In the order of `Weight`, whose value is the index. The first call loads all three,
    // whichever weight it asks for.
    static const std::array fonts{loadFont("700Bold"), loadFont("800ExtraBold"), loadFont("900Black")};
    return fonts.at(static_cast<size_t>(weight)).get();
}

// In the font's own units, with y pointing up.
Path glyphPath(hb_font_t* font, hb_codepoint_t glyph)
{
    using Pen = hb_draw_funcs_t*;
    using State = hb_draw_state_t*;
    Pen pen = hb_draw_funcs_create();
    auto move = [](Pen, void* path, State, float x, float y, void*) { static_cast<Path*>(path)->moveTo({x, y}); };
    auto line = [](Pen, void* path, State, float x, float y, void*) { static_cast<Path*>(path)->lineTo({x, y}); };
    auto curve = [](Pen, void* path, State, float x1, float y1, float x2, float y2, float x, float y, void*) {
        static_cast<Path*>(path)->curveTo({x1, y1}, {x2, y2}, {x, y});
    };
    auto close = [](Pen, void* path, State, void*) { static_cast<Path*>(path)->close(); };
    // No function is set for quadratic curves; HarfBuzz then passes them on as cubics.
    hb_draw_funcs_set_move_to_func(pen, move, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen, line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen, curve, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(pen, close, nullptr, nullptr);

    Path path;
    hb_font_get_glyph_shape(font, glyph, pen, &path);
    hb_draw_funcs_destroy(pen);
    return path;
}

}

std::vector<Path> letterPaths(std::string_view text, double height, Weight weight)
{
    hb_font_t* font = fontOf(weight);
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would draw two characters as one glyph, and they could no longer be moved or
    // coloured apart.
    hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Path> letters;
    Rect ink;
    int advance = 0;
    for (unsigned index = 0; index < count; ++index) {
        // Glyph 0 is what a font gives for a character it does not have.
        if (glyphs[index].codepoint == 0)
            throw std::runtime_error("the lettering has no glyph for a character of \"" + std::string(text) + '"');
        letters.push_back(glyphPath(font, glyphs[index].codepoint)
                              .moved({advance + positions[index].x_offset, positions[index].y_offset}));
        // A space has no outline and so adds nothing to the ink, but it still moves the pen on and
        // keeps its own, empty path in the list.
        ink = ink.united(letters.back().bounds());
        advance += positions[index].x_advance;
    }

    hb_position_t capitalHeight = 0;
    hb_ot_metrics_get_position_with_fallback(font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capitalHeight);
    double scale = height / capitalHeight;
    // All letters share one shift and one scale, which keeps their spacing. The shift is in font
    // units and must come before the scaling; the negative factor turns y to point down.
    for (Path& letter : letters)
        letter = letter.moved({-ink.centre().x, -capitalHeight / 2.0}).scaled(scale, -scale);
    return letters;
}

Path textPath(std::string_view text, double height, Weight weight)
{
    Path path;
    for (const Path& letter : letterPaths(text, height, weight))
        path.add(letter);
    return path;
}

Art lettering(std::string_view text, double height, Paint paint, Weight weight)
{
    return fill(textPath(text, height, weight), std::move(paint));
}

}
