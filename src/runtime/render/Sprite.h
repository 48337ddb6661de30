#pragma once

#include "runtime/render/DisplayList.h"

namespace plinkwood {

// A drawing rasterised upright and more finely than it is shown. Any nearby pose can be sampled from it, as sharp as
// from the vectors and several times quicker. Making it all at once would stall a frame, so it grows strip by strip.
class Sprite {
public:
    // The art as a sprite for its present pose would hold it. None when the vectors are the better way.
    static std::optional<Art> artFor(const Art&, std::size_t mostBytes);

    Sprite() = default;
    explicit Sprite(const Art&);

    bool isComplete() const { return m_blocks.size() == m_blockCount; }
    // Rasterises the next strip, of about that many pixels, of the art that the sprite was made for.
    void grow(const Art&, int pixelCount, std::vector<Pixel>& scratch);

    std::size_t bytes() const { return m_blocks.capacity() * sizeof(Block) + m_pixels.capacity() * sizeof(Pixel); }

    // Sets the target's pixels to the drawing under that matrix, but for those that are clearly outside it.
    void sampleInto(const PixelView& target, const Matrix& pose) const;

private:
    // A small square of the sprite. Most are of one colour, and the pixels of the others lie close together in memory,
    // at whatever angle they are crossed.
    struct Block {
        bool isFlat;
        // The colour of a flat block; for any other, where its pixels start in m_pixels.
        std::uint32_t value;
    };

    void addBlock(const PixelView&, int left, int top);
    void sampleRow(Pixel* target, int count, Point first, Point step) const;

    Matrix m_matrix;
    PixelRect m_area;
    int m_blocksAcross = 0;
    std::size_t m_blockCount = 0;
    std::vector<Block> m_blocks;
    std::vector<Pixel> m_pixels;
};

}
