/*
 * Flattens a tree of symbols into one FlatBuffers file, depth first, so that the parts of a button
 * or clip are stored ahead of it and it can refer to them by index. Writer hands out those indexes
 * and spots repeated symbols by encoding each one alone and comparing the bytes. Encoder does the
 * actual encoding and shares equal paths within its own buffer. Exports go in first, then the
 * root, and finishing the buffer comes last.
 */
#include "kit/MovieWriter.h"

#include <cmath>
#include <movie_generated.h>
#include <unordered_map>

namespace content {

namespace {

using flatbuffers::Offset;

movie::Point stored(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

movie::Key stored(const Key& key)
{
    const auto& pose = key.pose;
    return movie::Key(pose.at.x, pose.at.y, pose.scale * pose.scaleX, pose.scale * pose.scaleY, pose.turn, pose.alpha,
        key.frame, static_cast<movie::Ease>(key.ease));
}

// The step of the finest grid that holds the path. It is a power of two, so whole numbers stay exact.
double gridStepOf(const Path& path)
{
    // Starting at 1 keeps the logarithm finite for an empty path or one that stays at the origin.
    double reach = 1;
    for (const auto& [x, y] : path.points())
        reach = std::max({reach, std::abs(x), std::abs(y)});
    // Rounding the exponent up keeps each point within 16 bits: a reach of 550 needs a step of at
    // least 550 / 32767, about 0.0168, so it gets 1/32 and 550 is stored as 17600.
    return std::exp2(std::ceil(std::log2(reach / std::numeric_limits<int16_t>::max())));
}

// Writes tables into one buffer.
class Encoder {
public:
    flatbuffers::FlatBufferBuilder& builder() { return m_builder; }

    // `parts` are the indexes of a clip's children or of a button's looks.
    Offset<movie::Symbol> encode(
        const Symbol& symbol, const std::vector<uint32_t>& parts, const std::string& exportName)
    {
        // The content arrives as an argument, so its table is complete before the symbol's begins;
        // FlatBuffers allows no nesting of unfinished tables. An empty name is left out, and the
        // reader then exports nothing.
        const auto finish = [&](movie::Content kind, auto content) {
            const auto* name = exportName.empty() ? nullptr : exportName.c_str();
            return movie::CreateSymbolDirect(m_builder, kind, content.Union(), name);
        };
        if (symbol.art())
            return finish(movie::Content::Shape, encode(*symbol.art()));
        if (symbol.text())
            return finish(movie::Content::Text, encode(*symbol.text()));
        if (symbol.clip())
            return finish(movie::Content::Clip, encode(*symbol.clip(), parts));
        return finish(movie::Content::Button, movie::CreateButton(m_builder, parts[0], parts[1], parts[2]));
    }

    // Needs a finished buffer, so the builder's Finish has to come first.
    std::string bytes() const
    {
        return {reinterpret_cast<const char*>(m_builder.GetBufferPointer()), m_builder.GetSize()};
    }

private:
    Offset<movie::Path> encode(const Path& path)
    {
        const double step = gridStepOf(path);
        std::vector<movie::GridPoint> points;
        for (const auto& [x, y] : path.points())
            points.emplace_back(std::lround(x / step), std::lround(y / step));
        std::vector<movie::Verb> verbs;
        std::string identity(reinterpret_cast<const char*>(points.data()), points.size() * sizeof(movie::GridPoint));
        for (const auto verb : path.verbs()) {
            verbs.push_back(static_cast<movie::Verb>(verb));
            identity += static_cast<char>(verb);
        }
        identity += static_cast<char>(path.fillRule());
        // The step has to count: lines from the origin to (100, 0) and to (200, 0) both end at
        // grid value 25600, with steps of 1/256 and 1/128. As a power of two it is told exactly by
        // its exponent.
        identity += std::to_string(std::ilogb(step));

        // A new entry starts as a null offset, which marks a path not yet written to this buffer.
        auto& offset = m_paths[identity];
        if (offset.IsNull())
            offset = movie::CreatePathDirect(m_builder, &verbs, &points, step, path.fillRule() == FillRule::EvenOdd);
        return offset;
    }

    Offset<movie::Gradient> encode(const Gradient& gradient)
    {
        std::vector<movie::GradientStop> stops;
        for (const auto& stop : gradient.stops)
            stops.emplace_back(stop.offset, stop.color.argb);
        const auto from = stored(gradient.from);
        const auto to = stored(gradient.to);
        return movie::CreateGradientDirect(m_builder, gradient.radial, &from, &to, &stops);
    }

    Offset<movie::Shape> encode(const Art& art)
    {
        std::vector<Offset<movie::Layer>> layers;
        for (const auto& [path, paint, lineWidth] : art.layers()) {
            const auto gradient = paint.gradient ? encode(*paint.gradient) : 0;
            layers.push_back(movie::CreateLayer(m_builder, encode(path), paint.color.argb, gradient, lineWidth));
        }
        return movie::CreateShapeDirect(m_builder, &layers);
    }

    Offset<movie::Text> encode(const Text& text)
    {
        // The colour is stored without its alpha, and the reader makes it opaque.
        return movie::CreateTextDirect(m_builder, text.size.width, text.size.height, text.text.c_str(),
            text.font.c_str(), text.fontSize, text.color.rgb(), static_cast<movie::Align>(text.align), text.wrap);
    }

    Offset<movie::Track> encode(const Child& child, uint32_t symbol)
    {
        std::vector<movie::Key> keys;
        for (const auto& key : child.keys())
            keys.push_back(stored(key));
        const auto& traits = child.traits();
        return movie::CreateTrackDirect(m_builder, symbol, child.name().empty() ? nullptr : child.name().c_str(),
            traits.firstFrame, traits.lastFrame, &keys, traits.untouchable, traits.hidden);
    }

    Offset<movie::Clip> encode(const Clip& clip, const std::vector<uint32_t>& childSymbols)
    {
        const auto& traits = clip.traits();
        std::vector<Offset<movie::Track>> tracks;
        // The number of tracks so far is the index of the child at hand, so childSymbols has to
        // follow the order of the children.
        for (const auto& child : clip.children())
            tracks.push_back(encode(child, childSymbols[tracks.size()]));
        std::vector<Offset<movie::Label>> labels;
        for (const auto& [frame, name] : traits.labels)
            labels.push_back(movie::CreateLabelDirect(m_builder, frame, name.c_str()));
        std::vector<movie::Action> actions;
        for (const auto& [frame, next] : clip.actions())
            actions.emplace_back(frame, next);
        const auto mask = traits.mask.isEmpty() ? 0 : encode(traits.mask);
        return movie::CreateClipDirect(m_builder, clip.frames(), &tracks, &labels, &actions, mask, traits.solid);
    }

    flatbuffers::FlatBufferBuilder m_builder;
    std::unordered_map<std::string, Offset<movie::Path>> m_paths;
};

class Writer {
public:
    // Returns the symbol's index.
    uint32_t add(const Symbol& symbol, const std::string& exportName = {})
    {
        // Parts go in first and so get lower indexes, as the reader needs. They also have to be
        // settled before the lookup below takes the size of m_symbols as the next free index.
        const auto parts = addParts(symbol);

        // Two symbols are equal when, each in a buffer of its own, they come out as the same bytes.
        Encoder alone;
        // The export name is among these bytes, so a symbol that is both exported and used as a
        // part is stored twice, though its paths are still shared within m_file.
        alone.builder().Finish(alone.encode(symbol, parts, exportName));
        // A known entry is left alone and its first index returned. In a fresh file, a button with
        // the same shape for all three looks gets the parts 0, 0, 0 and is itself symbol 1.
        const auto [known, isNew] = m_indexes.emplace(alone.bytes(), m_symbols.size());
        if (isNew)
            m_symbols.push_back(m_file.encode(symbol, parts, exportName));
        return known->second;
    }

    std::string finish(uint32_t root)
    {
        movie::FinishMovieBuffer(m_file.builder(), movie::CreateMovieDirect(m_file.builder(), &m_symbols, root));
        return m_file.bytes();
    }

private:
    std::vector<uint32_t> addParts(const Symbol& symbol)
    {
        // Braces keep the order up, over, down, which the encoder takes as parts 0, 1 and 2.
        if (const auto* button = symbol.button())
            return {add(button->up), add(button->over), add(button->down)};
        std::vector<uint32_t> parts;
        if (const auto* clip = symbol.clip()) {
            for (const auto& child : clip->children())
                parts.push_back(add(child.symbol()));
        }
        return parts;
    }

    Encoder m_file;
    std::vector<Offset<movie::Symbol>> m_symbols;
    std::unordered_map<std::string, uint32_t> m_indexes;
};

}

std::string writeMovie(const Clip& root, const Exports& exports)
{
    Writer writer;
    for (const auto& [name, symbol] : exports)
        writer.add(symbol.art() ? still(symbol) : symbol, name);
    return writer.finish(writer.add(root));
}

std::string writeMovie(std::string childName, Symbol child)
{
    Clip root;
    root.add(std::move(childName), std::move(child));
    return writeMovie(root);
}

}
