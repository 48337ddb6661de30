/*
 * Makes encoded image bytes for tests by painting an SDL surface, saving it into a temporary
 * folder and reading the file back.
 */
#pragma once

#include "platform/Files.h"
#include "platform/TemporaryFolder.h"

#include <SDL_image.h>

namespace plinkwood {

enum class ImageFormat { Png, Jpeg };

// Red, and half transparent where the format allows.
inline std::string encodeImage(ImageFormat format, int width, int height)
{
    TemporaryFolder temporary;
    std::string path = temporary.path() + "/image";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0x80ff0000);
    if (format == ImageFormat::Png)
        IMG_SavePNG(surface, path.c_str());
    else
        IMG_SaveJPG(surface, path.c_str(), 90);
    // The pixels are on disk by now, and the folder lives until the return.
    SDL_FreeSurface(surface);
    return readFile(path).value();
}

}
