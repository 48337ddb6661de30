#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"
#include "runtime/render/PixelRect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plinkwood {

// A picture in memory: rows of opaque 0xAARRGGBB without gaps.
struct Frame {
    Frame(int width, int height);

    bool savePng(const std::string& path) const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

// Keeps a frame up to date with a stage, redrawing only what has changed, from cached rasters.
//
// Each render flattens the tree into a DisplayList and compares it with the last one to find the damage. The
// Compositor redraws that from the TileCache, which has the Painter rasterise whatever it lacks.
class Renderer {
public:
    // Without a limit, in bytes, the cache may take a few times the memory of the frame.
    Renderer(int pixelWidth, int pixelHeight, std::optional<std::size_t> cacheLimit = {});
    ~Renderer();

    // Gives the parts of the frame that it redrew: none when nothing changed.
    std::vector<PixelRect> render(const Stage&);
    const Frame& frame() const;

    std::size_t cachedBytes() const;

private:
    struct Implementation;
    std::unique_ptr<Implementation> m_implementation;
};

// Draws everything again from the vectors: the reference that Renderer is tested against.
void renderPlainly(const Stage&, Frame&);

}
