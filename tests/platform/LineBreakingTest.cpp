/*
 * Checks how text is fitted to a width, by breaking it at spaces or cutting out its middle. Both
 * functions take the measure as an argument, so counting characters stands in for a font and the
 * expected lines can be worked out by hand.
 */
#include "platform/LineBreaking.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One unit for each character, as in a font whose letters are all alike.
double characters(std::string_view text)
{
    // Skips the continuation bytes of UTF-8, which have the form 10xxxxxx, so the two bytes of "ë"
    // count as one.
    return static_cast<double>(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

TEST(LineBreaking, BreaksAtSpacesAloneAndGivesAPathTooWideALineOfItsOwn)
{
    // The first path has 34 characters and overflows its width of 32 unbroken. "zoë's folder" fits
    // 12 only when characters are counted, as it has 13 bytes.
    const struct {
        std::string text;
        double width;
        std::vector<std::string> lines;
    } cases[]{
        {"already using the data folder /home/robin/.local/share/plinkwood", 32,
            {"already using the data folder", "/home/robin/.local/share/plinkwood"}},
        {"the folder /srv/a/b is in use", 20, {"the folder /srv/a/b", "is in use"}},
        {"a path/with/slashes-and-dashes stays", 12, {"a", "path/with/slashes-and-dashes", "stays"}},
        {"  two  spaces  ", 40, {"two spaces"}},
        {"exactly ten", 11, {"exactly ten"}},
        {"exactly ten", 10, {"exactly", "ten"}},
        {"zoë's folder /home/zoë", 12, {"zoë's folder", "/home/zoë"}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(breakAtSpaces(test.text, test.width, characters), test.lines) << test.text;
    EXPECT_THAT(breakAtSpaces("", 10, characters), IsEmpty());
}

TEST(LineBreaking, CutsTheMiddleOutOfWhatCannotFitAndNeverHalfACharacter)
{
    const std::string path = "/home/robin/.local/share/plinkwood";
    EXPECT_EQ(cutInTheMiddle(path, 40, characters), path);
    // The ellipsis takes one of the 15 units and leaves seven for each end. With nine left, as in
    // the next case, the front gets the odd one.
    EXPECT_EQ(cutInTheMiddle(path, 15, characters), "/home/r…inkwood");
    EXPECT_EQ(cutInTheMiddle("/home/zoëzoë/x", 10, characters), "/home…oë/x");
    EXPECT_EQ(cutInTheMiddle("ëëëëëë", 4, characters), "ëë…ë");
    EXPECT_EQ(cutInTheMiddle(path, 0.5, characters), "…");
}

}
}
