/*
 * Turns PNG, GIF or JPEG bytes into a Bitmap of premultiplied ARGB pixels, or gives null. decode()
 * reads the size from the header first and runs the matching SDL_image loader only if both sides
 * are from 1 to 4096. decodeImage() then brings the surface to one pixel format before it
 * multiplies in the alpha.
 */
#include "platform/Image.h"

#include "runtime/Bitmap.h"

#include <SDL_image.h>

namespace plinkwood {

namespace {

constexpr std::uint32_t longestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
    SDL_Surface* (*decode)(SDL_RWops*);
    std::uint32_t width;
    std::uint32_t height;
};

// Steps from segment to segment, up to the one that starts the frame.
std::optional<Header> readJpegHeader(SDL_RWops* stream)
{
    constexpr int firstFrameMarker = 0xffc0;
    constexpr int lastFrameMarker = 0xffc2;
    constexpr int lengthBytes = 2;

    SDL_RWseek(stream, 2, RW_SEEK_SET);
    while (true) {
        int marker = SDL_ReadBE16(stream);
        int length = SDL_ReadBE16(stream);
        if (marker < firstFrameMarker || length < lengthBytes)
            return std::nullopt;
        if (marker <= lastFrameMarker)
            break;
        // The length counts its own two bytes, which are already read: a length of 16 leaves 14 to
        // skip.
        SDL_RWseek(stream, length - lengthBytes, RW_SEEK_CUR);
    }
    SDL_ReadU8(stream); // the precision
    // A JPEG frame gives the height before the width, so it is read ahead of the braces below.
    std::uint32_t height = SDL_ReadBE16(stream);
    return Header{IMG_LoadJPG_RW, SDL_ReadBE16(stream), height};
}

// SDL_image has no limit of its own, and would allocate whatever a header claims.
std::optional<Header> readHeader(SDL_RWops* stream)
{
    constexpr int sizeOffsetInPng = 16;
    constexpr int sizeOffsetInGif = 6;

    if (IMG_isPNG(stream)) {
        SDL_RWseek(stream, sizeOffsetInPng, RW_SEEK_SET);
        // Values in braces are evaluated from left to right, so the width is read first; the
        // arguments of a function call have no such order.
        return Header{IMG_LoadPNG_RW, SDL_ReadBE32(stream), SDL_ReadBE32(stream)};
    }
    if (IMG_isGIF(stream)) {
        SDL_RWseek(stream, sizeOffsetInGif, RW_SEEK_SET);
        return Header{IMG_LoadGIF_RW, SDL_ReadLE16(stream), SDL_ReadLE16(stream)};
    }
    return IMG_isJPG(stream) ? readJpegHeader(stream) : std::nullopt;
}

bool fits(std::uint32_t width, std::uint32_t height)
{
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

Surface decode(std::string_view bytes)
{
    Surface image(nullptr, SDL_FreeSurface);
    if (SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
        if (auto header = readHeader(stream); header && fits(header->width, header->height)) {
            // The header checks have moved the stream, and the loader has to start at the first
            // byte.
            SDL_RWseek(stream, 0, RW_SEEK_SET);
            image.reset(header->decode(stream));
        }
        SDL_RWclose(stream);
    }
    return image;
}

}

Ref<Bitmap> decodeImage(std::string_view bytes)
{
    constexpr auto format = SDL_PIXELFORMAT_ARGB8888;

    Surface image = decode(bytes);
    // The size is now the decoder's and no longer the header's claim, so it is checked again. It
    // also bounds the product below: 4096 * 4096 is 16777216, which fits an int.
    if (!image || !fits(image->w, image->h))
        return nullptr;
    image.reset(SDL_ConvertSurfaceFormat(image.get(), format, 0));
    if (!image)
        return nullptr;

    std::vector<std::uint32_t> pixels(image->w * image->h);
    SDL_PremultiplyAlpha(image->w, image->h, format, image->pixels, image->pitch, format, pixels.data(),
        image->w * sizeof(std::uint32_t));
    return make<Bitmap>(image->w, image->h, std::move(pixels));
}

}
