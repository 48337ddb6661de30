/*
 * Cuts one font face down to the characters that a set of texts uses and returns the smaller font
 * as bytes. The characters that the face maps are collected first; those of each text are checked
 * against them and gathered in HarfBuzz's subset request, which then runs once. A character that
 * the face lacks stops the cut with an exception.
 */
#include "fonts/Subset.h"

#include <fmt/core.h>
#include <hb-ot.h>
#include <hb-subset.h>
#include <memory>
#include <span>
#include <stdexcept>

namespace content {

namespace {

template<typename Object>
auto owned(Object* object, void (*destroy)(Object*))
{
    // The pointer gives back one HarfBuzz reference at the end of its scope. It skips the call for
    // null, so a result can be wrapped before it is checked.
    return std::unique_ptr<Object, void (*)(Object*)>(object, destroy);
}

// Numbers, the names of the languages and those of other apps are written in these, whatever the language.
LocalisedText printableAscii()
{
    LocalisedText ascii{"every language", "ASCII", ""};
    // The loop ends because 127, one past '~', still fits a signed char.
    for (char character = ' '; character <= '~'; ++character)
        ascii.text += character;
    return ascii;
}

void addCharacters(hb_set_t* wanted, const LocalisedText& text, const hb_set_t* available, const Face& face)
{
    auto buffer = owned(hb_buffer_create(), hb_buffer_destroy);
    // The buffer is never shaped, so its entries still hold code points, not glyph numbers.
    hb_buffer_add_utf8(buffer.get(), text.text.c_str(), -1, 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* characters = hb_buffer_get_glyph_infos(buffer.get(), &count);

    for (const hb_glyph_info_t& character : std::span(characters, count)) {
        if (character.codepoint == '\n')
            continue;
        // The subsetter would leave out a missing character without an error, hence the check
        // here.
        if (!hb_set_has(available, character.codepoint)) {
            throw std::runtime_error(fmt::format("{}, {}: U+{:04X} of \"{}\" has no glyph in {}", text.language,
                text.key, character.codepoint, text.text, face.path));
        }
        hb_set_add(wanted, character.codepoint);
    }
}

// Shaping always splits this Thai vowel into two other characters, which no text need contain.
void addImpliedCharacters(hb_set_t* wanted)
{
    constexpr hb_codepoint_t saraAm = 0x0E33;
    constexpr hb_codepoint_t nikhahit = 0x0E4D;
    constexpr hb_codepoint_t saraAa = 0x0E32;
    if (hb_set_has(wanted, saraAm)) {
        hb_set_add(wanted, nikhahit);
        hb_set_add(wanted, saraAa);
    }
}

}

Bytes subset(const Face& face, const std::vector<LocalisedText>& texts)
{
    auto file = owned(hb_blob_create_from_file_or_fail(face.path.c_str()), hb_blob_destroy);
    if (!file)
        throw std::runtime_error("cannot read the font " + face.path);
    auto whole = owned(hb_face_create(file.get(), face.index), hb_face_destroy);
    auto available = owned(hb_set_create(), hb_set_destroy);
    hb_face_collect_unicodes(whole.get(), available.get());

    auto request = owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    // This set belongs to the request and goes with it, so it is not wrapped.
    hb_set_t* wanted = hb_subset_input_unicode_set(request.get());
    addCharacters(wanted, printableAscii(), available.get(), face);
    for (const LocalisedText& text : texts)
        addCharacters(wanted, text, available.get(), face);
    // Comes after the texts, since it looks for the vowel in the set that they have filled.
    addImpliedCharacters(wanted);

    // The licence notice travels with the font, and it is in the name table.
    hb_set_t* names = hb_subset_input_set(request.get(), HB_SUBSET_SETS_NAME_ID);
    hb_set_add(names, HB_OT_NAME_ID_LICENSE);
    hb_set_add(names, HB_OT_NAME_ID_LICENSE_URL);

    auto part = owned(hb_subset_or_fail(whole.get(), request.get()), hb_face_destroy);
    if (!part)
        throw std::runtime_error("cannot subset the font " + face.path);
    auto result = owned(hb_face_reference_blob(part.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(result.get(), &size);
    return {bytes, size};
}

}
