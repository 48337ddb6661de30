#include "platform/Image.h"
#include "platform/Fixtures.h"
#include "runtime/Bitmap.h"

#include <SDL_image.h>

namespace plinkwood {
namespace {

class ImageTest : public WithFolder {
protected:
    enum class Format { Png, Jpeg };

    // Red, and half transparent where the format allows.
    std::string encode(Format format, int width, int height)
    {
        std::string path = temporary.path() + "/image";
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0x80ff0000);
        if (format == Format::Png)
            IMG_SavePNG(surface, path.c_str());
        else
            IMG_SaveJPG(surface, path.c_str(), 90);
        SDL_FreeSurface(surface);
        return readFile(path).value();
    }
};

TEST_F(ImageTest, GivesPremultipliedPixels)
{
    auto bitmap = decodeImage(encode(Format::Png, 3, 2));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->size(), (Size{3, 2}));
    EXPECT_THAT(std::vector(bitmap->pixels().begin(), bitmap->pixels().end()), testing::Each(0x80800000));
}

TEST_F(ImageTest, RefusesWhatIsTooLargeOrNoImage)
{
    for (Format format : {Format::Png, Format::Jpeg}) {
        EXPECT_TRUE(decodeImage(encode(format, 4096, 2)));
        EXPECT_FALSE(decodeImage(encode(format, 4097, 2)));
        EXPECT_FALSE(decodeImage(encode(format, 2, 4097)));
        EXPECT_FALSE(decodeImage(encode(format, 64, 64).substr(0, 40)));
    }
    EXPECT_FALSE(decodeImage(""));
    EXPECT_FALSE(decodeImage("<html>Not found</html>"));
}

}
}
