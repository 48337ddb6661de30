/*
 * Checks decodeImage on small pictures that encodeImage makes in memory, and on input that it must
 * refuse.
 */
#include "platform/Image.h"
#include "platform/TestImages.h"
#include "runtime/Bitmap.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

TEST(ImageTest, GivesPremultipliedPixels)
{
    auto bitmap = decodeImage(encodeImage(ImageFormat::Png, 3, 2));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->size(), (Size{3, 2}));
    EXPECT_THAT(std::vector(bitmap->pixels().begin(), bitmap->pixels().end()), testing::Each(0x80800000));
}

TEST(ImageTest, RefusesWhatIsTooLargeOrNoImage)
{
    // A side of 4096 pixels is the longest taken, and width and height are each tried one beyond
    // it. The last case keeps 40 bytes of a valid file, so a good start is not enough.
    for (ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        EXPECT_TRUE(decodeImage(encodeImage(format, 4096, 2)));
        EXPECT_FALSE(decodeImage(encodeImage(format, 4097, 2)));
        EXPECT_FALSE(decodeImage(encodeImage(format, 2, 4097)));
        EXPECT_FALSE(decodeImage(encodeImage(format, 64, 64).substr(0, 40)));
    }
    EXPECT_FALSE(decodeImage(""));
    EXPECT_FALSE(decodeImage("<html>Not found</html>"));
}

}
}
