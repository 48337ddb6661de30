#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plinkwood {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A picture in memory: rows of opaque 0xAARRGGBB without gaps.
struct Frame {
    Frame(int width, int height);

    bool savePng(const std::string& path) const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

// Keeps a frame up to date with a stage, redrawing only what has changed, from cached rasters.
class Renderer {
public:
    Renderer(int pixelWidth, int pixelHeight);
    ~Renderer();

    // Gives the parts of the frame that it redrew: none when nothing changed.
    std::vector<PixelRect> render(const Stage&);
    const Frame& frame() const;

private:
    struct Implementation;
    std::unique_ptr<Implementation> m_implementation;
};

// Draws everything again from the vectors: the reference that Renderer is tested against.
void renderPlainly(const Stage&, Frame&);

}
