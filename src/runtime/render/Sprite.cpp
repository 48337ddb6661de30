/*
 * Rasterises a drawing once at a rounded scale, then resamples it for each pose. First artFor
 * picks the scale or declines, the constructor lays out a grid of blocks, and repeated calls of
 * grow fill that grid from the top down. Only a complete sprite may be sampled, because sampleRow
 * looks up blocks without checking that they exist. Flat blocks carry their colour themselves; the
 * others point into one shared store of pixels.
 */
#include "runtime/render/Sprite.h"

#include "runtime/render/Painter.h"

#include <cmath>
#include <cstring>

namespace plinkwood {

namespace {

// With fewer of a sprite's pixels to a device pixel its samples blur, and with many more their edges are jagged.
constexpr double leastFineness = 1.4;
constexpr double mostFineness = 2.4;
// Scales are thus powers of the square root of two: 1, 1.41, 2, 2.83 and so on.
constexpr double spritesPerDoubling = 2;
// Simpler art is as quick to draw from its vectors.
constexpr std::size_t fewestPoints = 32;
constexpr int longestSide = 4096;

constexpr int blockBits = 3;
constexpr int blockSize = 1 << blockBits;
// A block repeats the first row and column of the next ones, so a sample never needs two blocks.
constexpr int storedBlockSize = blockSize + 1;

// Places in a sprite are stepped through as fixed-point numbers.
constexpr int fractionBits = 16;

int toFixed(double value)
{
    // The longest side, 4096, becomes 2 to the power of 28, which leaves room in an int.
    return static_cast<int>(value * (1 << fractionBits));
}

std::uint8_t fractionOf(int fixed)
{
    // The cast drops the whole part: 2.75 is 180,224 in fixed point, 704 after the shift, and 192
    // of 256 in the low byte.
    return static_cast<std::uint8_t>(fixed >> (fractionBits - 8));
}

// The colour between two pairs of neighbouring pixels, that many 256ths to the right and down from the first.
Pixel interpolated(const Pixel* above, const Pixel* below, std::uint8_t right, std::uint8_t down)
{
    using Words [[gnu::vector_size(16)]] = std::uint16_t;
    using Channels [[gnu::vector_size(8)]] = std::uint8_t;
    const auto pairAt = [](const Pixel* pixels) {
        Channels channels;
        std::memcpy(&channels, pixels, sizeof channels);
        return __builtin_convertvector(channels, Words);
    };
    // The sum is at most 255 * 256 + 128 = 65,408, so it just fits the 16 bits of a channel. The
    // 128 makes the shift round to nearest.
    const auto between = [](Words from, Words to, std::uint16_t share) {
        return (from * static_cast<std::uint16_t>(256 - share) + to * share + 128) >> 8;
    };
    const Words pair = between(pairAt(above), pairAt(below), down);
    // The first blend went downwards for both columns at once. Moving the right column into the
    // low half lets the same function blend across; the high half is then ignored.
    const Words second = __builtin_shufflevector(pair, pair, 4, 5, 6, 7, 4, 5, 6, 7);
    const Channels channels = __builtin_convertvector(between(pair, second, right), Channels);
    Pixel pixel;
    std::memcpy(&pixel, &channels, sizeof pixel);
    return pixel;
}

std::size_t pointCount(const Drawing& drawing)
{
    std::size_t count = 0;
    for (const Drawing::Layer& layer : drawing.layers())
        count += layer.path.points().size();
    return count;
}

// Steps along a row, from `begin` up to but not including `end`.
struct Steps {
    // Keeps those at which `first + step * index` lies between 0 and the limit.
    void keepWithin(double first, double step, double limit)
    {
        // Without a step all places are the same, so either the whole range stays or nothing does,
        // and the division below is avoided.
        if (step == 0) {
            end = first >= 0 && first <= limit ? end : begin;
            return;
        }
        // A negative step reaches the limit first, hence the sorting. From -1 in steps of 0.5 with
        // a limit of 10, the bounds are 2 and 22, which keeps the steps from 2 up to but not
        // including 23.
        const auto [low, high] = std::minmax({-first / step, (limit - first) / step});
        begin = std::max(begin, std::ceil(low));
        end = std::min(end, std::floor(high) + 1);
    }

    double begin;
    double end;
};

}

std::optional<Art> Sprite::artFor(const Art& art, std::size_t mostBytes)
{
    if (!art.drawing || pointCount(*art.drawing) < fewestPoints)
        return {};
    const Matrix& pose = art.look.matrix;
    const double largestScale = std::max(std::hypot(pose.a, pose.b), std::hypot(pose.c, pose.d));
    // The determinant is the product of both scales when the axes are at right angles, and skew
    // makes the result smaller still.
    const double smallestScale = std::abs(pose.a * pose.d - pose.b * pose.c) / largestScale;
    // Rounding up never gives less than the least fineness, and lets nearby poses share one scale.
    // A pose at scale 1 needs 1.4 and gets 1.41; one at 1.5 needs 2.1 and gets 2.83.
    const double level = std::ceil(std::log2(largestScale * leastFineness) * spritesPerDoubling);
    const double scale = std::exp2(level / spritesPerDoubling);

    Art upright = art;
    upright.look.matrix = Matrix::scaling(scale);
    upright.extent = upright.pixelsOf(art.drawing->paintedBounds());
    const auto [x, y, width, height] = upright.extent;
    // An evenly scaled pose gets at most about 1.98 times its own scale, so the fineness test only
    // turns away squeezed or skewed ones. At 1 by 0.5, 1.41 exceeds 0.5 * 2.4 = 1.2.
    if (scale > smallestScale * mostFineness || upright.extent.isEmpty() || std::max(width, height) > longestSide
        || sizeof(Pixel) * width * height > mostBytes)
        return {};
    return upright;
}

Sprite::Sprite(const Art& art)
    : m_matrix(art.look.matrix)
    , m_area(art.extent)
    , m_blocksAcross(m_area.width / blockSize + 1)
    , m_blockCount(static_cast<std::size_t>(m_blocksAcross) * (m_area.height / blockSize + 1))
{
    // The whole grid is reserved at once, so bytes() counts it from the start.
    m_blocks.reserve(m_blockCount);
}

void Sprite::grow(const Art& art, int pixelCount, std::vector<Pixel>& scratch)
{
    // Blocks are only ever appended in whole rows, so their number tells where to go on.
    const int rowsDone = static_cast<int>(m_blocks.size()) / m_blocksAcross;
    const int rowsLeft = static_cast<int>(m_blockCount) / m_blocksAcross - rowsDone;
    // There must be a row left, since the clamp needs an upper bound of at least 1: do not call
    // this on a complete sprite. With 51 blocks across, 262,144 pixels make 262,144 / 3,264 = 80
    // rows.
    const int rows = std::clamp(pixelCount / (m_blocksAcross * blockSize * blockSize), 1, rowsLeft);
    // The extra column and row are the ones that the last blocks share with their neighbours.
    const PixelRect strip{
        m_area.x, m_area.y + rowsDone * blockSize, m_blocksAcross * blockSize + 1, rows * blockSize + 1};
    const auto view = PixelView::inBuffer(scratch, strip);
    view.fill(strip, 0);
    Painter(view).paint(art, strip);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < m_blocksAcross; ++column)
            addBlock(view, strip.x + column * blockSize, strip.y + row * blockSize);
    }
    if (isComplete())
        m_pixels.shrink_to_fit();
}

void Sprite::addBlock(const PixelView& view, int left, int top)
{
    const Pixel first = *view.at(left, top);
    bool isFlat = true;
    for (int y = top; isFlat && y < top + storedBlockSize; ++y)
        isFlat = *view.at(left, y) == first && runLength(view.at(left, y), storedBlockSize) == storedBlockSize;

    // The start has to be taken before the pixels are appended. Each block that is not flat then
    // adds 81 of them.
    m_blocks.push_back({isFlat, isFlat ? first : static_cast<std::uint32_t>(m_pixels.size())});
    for (int y = top; !isFlat && y < top + storedBlockSize; ++y)
        m_pixels.insert(m_pixels.end(), view.at(left, y), view.at(left, y) + storedBlockSize);
}

void Sprite::sampleInto(const PixelView& target, const Matrix& pose) const
{
    // A pose squashed to a line or a point has no inverse, and the target stays as it was.
    const auto fromDevice = pose.inverted();
    if (!fromDevice)
        return;
    // Samples lie at the centres of pixels, on both sides.
    const Matrix toSprite = Matrix::translation({-m_area.x - 0.5, -m_area.y - 0.5}) * m_matrix * *fromDevice;
    const Point step{toSprite.a, toSprite.b};
    // This much is left out all round, so that rounding never carries a sample off the sprite.
    constexpr double margin = 0.125;

    for (int y = target.area.y; y < target.area.bottom(); ++y) {
        const Point first = toSprite.map(Point{target.area.x + 0.5, y + 0.5});
        Steps steps{0, static_cast<double>(target.area.width)};
        // For a width of 100 this allows places from 0.125 to 98.875, so the right-hand neighbour
        // is at most column 99.
        steps.keepWithin(first.x - margin, step.x, m_area.width - 1 - 2 * margin);
        steps.keepWithin(first.y - margin, step.y, m_area.height - 1 - 2 * margin);
        // Pixels outside these steps are not written, so the caller has to clear the target
        // beforehand.
        if (steps.begin < steps.end) {
            sampleRow(target.at(target.area.x + static_cast<int>(steps.begin), y),
                static_cast<int>(steps.end - steps.begin), first + step * steps.begin, step);
        }
    }
}

// Does no bounds checks: the whole row has to lie within the sprite. Cutting each step to 1/65,536
// lets the place drift by less than 1/128 over 512 pixels, well inside the margin left by
// sampleInto.
void Sprite::sampleRow(Pixel* target, int count, Point first, Point step) const
{
    const int stepX = toFixed(step.x);
    const int stepY = toFixed(step.y);
    const int blocksAcross = m_blocksAcross;
    const Block* const blocks = m_blocks.data();
    for (int index = 0, x = toFixed(first.x), y = toFixed(first.y); index < count; ++index, x += stepX, y += stepY) {
        const int column = x >> fractionBits;
        const int row = y >> fractionBits;
        const Block block = blocks[(row >> blockBits) * blocksAcross + (column >> blockBits)];
        if (block.isFlat) {
            target[index] = block.value;
            continue;
        }
        // Row 13 and column 18 fall in the block at row 1, column 2, at offset 5 * 9 + 2 = 47. The
        // pixel below is always 9 further on, even from the block's row 7, thanks to the repeated
        // row.
        const int offset = (row & (blockSize - 1)) * storedBlockSize + (column & (blockSize - 1));
        const Pixel* above = m_pixels.data() + block.value + offset;
        target[index] = interpolated(above, above + storedBlockSize, fractionOf(x), fractionOf(y));
    }
}

}
