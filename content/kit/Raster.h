#pragma once

#include "kit/Art.h"

#include <string>
#include <vector>

namespace content {

struct Bitmap {
    int width = 0;
    int height = 0;
    // Row by row, not premultiplied.
    std::vector<Color> pixels;

    Color at(int x, int y) const;
};

enum class Edges { Smooth, Hard };

// `view` is the part of the art that is stretched over the `width` x `height` pixels.

Bitmap rasterise(const Art&, const Rect& view, int width, int height, Edges = Edges::Smooth);
// The bytes of a PNG file.
std::string encodePng(const Art&, const Rect& view, int width, int height);
// The whole art, at `scale` pixels to the unit. Throws std::runtime_error if the file cannot be written.
void writePng(const Art&, const std::string& file, double scale = 1);

}
