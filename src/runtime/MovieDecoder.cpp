/*
 * Turns the bytes of a movie file into MovieData, throwing a MovieError at the first fault.
 * verified() checks the buffer's structure, then Decoder walks the symbols in file order and
 * checks what the format alone cannot promise: ranges, frame numbers, references and total size.
 * Each symbol's cost is summed from those it refers to, which must come earlier, so a small file
 * cannot unfold into a huge tree. Fonts are read last. The two name listings at the end use only
 * the verified buffer and build no symbols.
 */
#include "runtime/Drawing.h"
#include "runtime/Movie.h"
#include "runtime/Symbols.h"

#include <cmath>
#include <movie_generated.h>

namespace plinkwood {

namespace {

// Far beyond any real movie, and small enough that a hostile one can neither exhaust memory nor hang a frame.
constexpr double largestNumber = 100'000;
// Counts list entries, path verbs, path points and bytes of text. It limits the file as a whole
// and also one copy of any symbol.
constexpr std::size_t mostElements = 4'000'000;
constexpr std::size_t mostNodes = 50'000;
constexpr int deepestNesting = 48;
// In bytes, not characters.
constexpr std::size_t longestText = 10'000;
constexpr double largestFontSize = 1000;

void expect(bool condition, const char* fault)
{
    if (!condition)
        throw MovieError(fault);
}

double number(float value)
{
    // A NaN fails this comparison as well, so no later arithmetic has to expect one.
    expect(std::abs(value) <= largestNumber, "a number is out of range");
    return value;
}

Point point(const movie::Point& source)
{
    return {number(source.x()), number(source.y())};
}

Rgb colorOf(std::uint32_t argb)
{
    // The low 24 bits are the colour and the top 8 the alpha: 0x80ff0000 gives 0xff0000 here and
    // 128 / 255, about 0.5, from alphaOf().
    return argb & 0xffffff;
}

double alphaOf(std::uint32_t argb)
{
    return (argb >> 24) / 255.0;
}

std::optional<Ease> easeOf(movie::Ease ease)
{
    // Indexed by the file's easing value, so the order matters. The first entry means no easing at
    // all.
    constexpr std::array<std::optional<Ease>, 8> curves{std::nullopt, Ease::Linear, Ease::QuadIn, Ease::QuadOut,
        Ease::QuadInOut, Ease::BackOut, Ease::BounceOut, Ease::ElasticOut};
    expect(static_cast<std::size_t>(ease) < curves.size(), "unknown easing");
    return curves[static_cast<std::size_t>(ease)];
}

class Decoder {
public:
    MovieData decode(const movie::Movie& source, Fonts& fonts)
    {
        for (const movie::Symbol* symbol : *source.symbols())
            addSymbol(*symbol);
        m_movie.root = source.root();
        // The range check must stay on the left, because isA() indexes without one.
        expect(m_movie.root < m_movie.symbols.size() && isA<ClipSymbol>(m_movie.root), "the root is no clip");

        // Fonts go into the shared registry, which outlasts this decoder. Reading them after the
        // symbols means that a movie with a faulty symbol registers none.
        forEach(source.fonts(), [&](const movie::Font& font) {
            expect(fonts.add(text(font.family()), {font.data()->data(), font.data()->size()}), "a font is damaged");
            m_movie.fontExports.push_back(text(font.export_name()));
        });
        // Empties the decoder, which therefore serves for one movie only.
        return std::move(m_movie);
    }

private:
    // What one copy of a symbol costs, with everything inside it.
    struct Weight {
        // Starts at 1 for the symbol's own node.
        std::size_t nodes = 1;
        std::size_t elements = 0;
        int depth = 1;
    };

    template<typename T>
    bool isA(std::size_t symbol) const
    {
        return std::holds_alternative<T>(m_movie.symbols[symbol]);
    }

    // Tables can be shared within a file, so its length alone does not limit what it decodes to.
    void spend(std::size_t elements)
    {
        // m_spent runs on through the whole file, while m_weight starts again with each symbol.
        m_spent += elements;
        m_weight.elements += elements;
        expect(m_spent <= mostElements, "the movie is too large");
    }

    void forEach(const auto* list, const auto& visit)
    {
        if (!list)
            return;
        // Charged before the first visit, so an oversized list fails without any of it being
        // decoded.
        spend(list->size());
        for (const auto* entry : *list)
            visit(*entry);
    }

    std::string text(const flatbuffers::String* source)
    {
        if (!source)
            return {};
        expect(source->size() <= longestText, "a text is too long");
        spend(source->size());
        return source->str();
    }

    std::size_t child(std::size_t symbol)
    {
        // m_weights holds finished symbols only, so a symbol can refer neither to itself nor to a
        // later one. That rules out cycles, and building a tree from the table must end.
        expect(symbol < m_weights.size(), "a symbol refers to one that does not come before it");
        // Added once per use, not once per symbol. If each clip holds the one before it twice, the
        // counts run 1, 3, 7 and so on; the 15th has 32767 nodes and passes, the 16th would have
        // 65535 and is refused. As every stored weight is within the limits, these sums cannot
        // overflow.
        m_weight.nodes += m_weights[symbol].nodes;
        m_weight.elements += m_weights[symbol].elements;
        m_weight.depth = std::max(m_weight.depth, m_weights[symbol].depth + 1);
        expect(m_weight.nodes <= mostNodes && m_weight.elements <= mostElements, "a symbol holds too much");
        expect(m_weight.depth <= deepestNesting, "symbols are nested too deeply");
        return symbol;
    }

    void addSymbol(const movie::Symbol& source)
    {
        // Must be cleared before any content is decoded, since child() and spend() add to it along
        // the way.
        m_weight = {};
        if (auto* shape = source.content_as_Shape())
            m_movie.symbols.emplace_back(decodeShape(*shape));
        else if (auto* field = source.content_as_Text())
            m_movie.symbols.emplace_back(decodeText(*field));
        else if (auto* button = source.content_as_Button())
            m_movie.symbols.emplace_back(
                ButtonSymbol{child(button->up()), child(button->over()), child(button->down())});
        else if (auto* clip = source.content_as_Clip())
            m_movie.symbols.emplace_back(decodeClip(*clip));
        else
            throw MovieError("unknown kind of symbol");

        std::size_t index = m_weights.size();
        // Pushed once for each symbol added, so that an index means the same symbol in m_weights
        // and m_movie.symbols. The weight is complete only now that the content has been decoded.
        m_weights.push_back(m_weight);
        if (source.export_name()) {
            // makeRoot() casts what it builds to a Container, which these two kinds allow.
            expect(isA<ClipSymbol>(index) || isA<ButtonSymbol>(index), "only clips and buttons can be exported");
            m_movie.exports.emplace(text(source.export_name()), index);
        }
    }

    Path decodePath(const movie::Path& source)
    {
        // Verbs and points are plain values and do not pass through forEach(), so they are charged
        // here.
        spend(source.verbs()->size() + source.points()->size());
        flatbuffers::uoffset_t used = 0;
        auto nextPoint = [&] {
            // How many points a path needs depends on its verbs, which the buffer check knows
            // nothing about. Points left over are ignored.
            expect(used < source.points()->size(), "a path has too few points");
            const movie::GridPoint& onGrid = *source.points()->Get(used++);
            // Points are stored as multiples of the step: 30 with a step of 0.5 is 15. The range
            // check applies to the product.
            return point({onGrid.x() * source.step(), onGrid.y() * source.step()});
        };

        Path path(source.even_odd() ? Path::FillRule::EvenOdd : Path::FillRule::NonZero);
        for (auto verb : *source.verbs()) {
            switch (static_cast<movie::Verb>(verb)) {
            case movie::Verb::Move:
                path.moveTo(nextPoint());
                break;
            case movie::Verb::Line:
                path.lineTo(nextPoint());
                break;
            case movie::Verb::Cubic: {
                // A braced list is evaluated from left to right. Passing the three calls straight
                // to curveTo() would leave their order open and could swap the control points.
                std::array points{nextPoint(), nextPoint(), nextPoint()};
                path.curveTo(points[0], points[1], points[2]);
                break;
            }
            case movie::Verb::Close:
                path.close();
                break;
            default:
                throw MovieError("unknown path verb");
            }
        }
        return path;
    }

    std::shared_ptr<const Gradient> decodeGradient(const movie::Gradient* source)
    {
        if (!source)
            return nullptr;
        Gradient gradient{source->radial(), point(*source->from()), point(*source->to()), {}};
        forEach(source->stops(), [&](const movie::GradientStop& stop) {
            gradient.stops.push_back({number(stop.offset()), colorOf(stop.color()), alphaOf(stop.color())});
        });
        return std::make_shared<Gradient>(std::move(gradient));
    }

    ShapeSymbol decodeShape(const movie::Shape& source)
    {
        auto drawing = std::make_shared<Drawing>();
        forEach(source.layers(), [&](const movie::Layer& layer) {
            expect(layer.line_width() >= 0, "a line has a negative width");
            auto gradient = decodeGradient(layer.gradient());
            // With a gradient the opacity lies in the stops, so the layer's own alpha is left out
            // rather than applied on top.
            Paint paint{colorOf(layer.color()), gradient ? 1 : alphaOf(layer.color()), gradient};
            drawing->stroke(decodePath(*layer.path()), std::move(paint), number(layer.line_width()));
        });
        return drawing;
    }

    TextSymbol decodeText(const movie::Text& source)
    {
        // Has to precede the cast to TextFormat::Align below, which would accept any value.
        expect(source.align() <= movie::Align::MAX, "unknown alignment");
        expect(source.width() >= 0 && source.height() >= 0, "a text field has a negative size");
        expect(source.size() > 0 && source.size() <= largestFontSize, "a font size is out of range");
        return {
            .box = {number(source.width()), number(source.height())},
            .text = text(source.text()),
            .format = {.font = text(source.font()),
                .size = source.size(),
                .color = colorOf(source.color()),
                .align = static_cast<TextFormat::Align>(source.align())},
            .wrap = source.wrap() ? Fonts::Wrap::AtWords : Fonts::Wrap::No,
        };
    }

    Track decodeTrack(const movie::Track& source, int frames)
    {
        // A last frame of 0 stands for the clip's last. Each track pays for its symbol again
        // through child(), as each becomes a node of its own.
        Track track{child(source.symbol()), text(source.name()), source.first_frame(),
            source.last_frame() ? source.last_frame() : frames, {}, !source.untouchable(), !source.hidden()};
        forEach(source.keys(), [&](const movie::Key& key) {
            // Strictly rising, so two keys on one frame are refused too: 1, 5, 5 fails at the
            // third.
            expect(track.keys.empty() || track.keys.back().frame < key.frame(), "keys are out of order");
            track.keys.push_back({key.frame(), {number(key.x()), number(key.y())}, number(key.scale_x()),
                number(key.scale_y()), number(key.rotation()), number(key.alpha()), easeOf(key.ease())});
        });
        // Code that reads a track can rely on a first key.
        expect(!track.keys.empty(), "a track has no key");
        return track;
    }

    ClipSymbol decodeClip(const movie::Clip& source)
    {
        ClipSymbol clip{.frames = source.frames(), .solid = source.solid()};
        expect(clip.frames >= 1, "a clip has no frames");
        // Frames count from 1.
        auto isFrame = [&](int frame) { return frame >= 1 && frame <= clip.frames; };

        forEach(source.tracks(), [&](auto& track) { clip.tracks.push_back(decodeTrack(track, clip.frames)); });
        forEach(source.labels(), [&](const movie::Label& label) {
            expect(isFrame(label.frame()), "a label is on no frame");
            clip.labels.push_back({label.frame(), text(label.name())});
        });
        forEach(source.actions(), [&](const movie::Action& action) {
            // Only the upper end of next() is checked, so 0 gets through to the clip.
            expect(isFrame(action.frame()) && action.next() <= clip.frames, "an action names no frame");
            // A later action on the same frame replaces the earlier one.
            clip.actions[action.frame()] = action.next();
        });
        // The mask's verbs and points count towards the clip's weight as well.
        if (source.mask())
            clip.mask = std::make_shared<Path>(decodePath(*source.mask()));
        return clip;
    }

    MovieData m_movie;
    // One entry per finished symbol, under the same index as in m_movie.symbols.
    std::vector<Weight> m_weights;
    Weight m_weight;
    std::size_t m_spent = 0;
};

}

namespace {

const movie::Movie& verified(std::span<const std::uint8_t> bytes)
{
    // The verifier asserts on buffers beyond this size, so the length is checked before it is
    // built.
    expect(!bytes.empty() && bytes.size() < FLATBUFFERS_MAX_BUFFER_SIZE, "not a movie");
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    expect(movie::VerifyMovieBuffer(verifier), "not a movie, or a damaged one");
    // Points into the given bytes without copying, so they must outlive the result.
    return *movie::GetMovie(bytes.data());
}

}

MovieData decodeMovie(std::span<const std::uint8_t> bytes, Fonts& fonts)
{
    return Decoder().decode(verified(bytes), fonts);
}

// Gives one entry per track in file order: repeated names are repeated, and an unnamed track gives
// an empty string.
std::vector<std::string> childNamesIn(std::span<const std::uint8_t> bytes)
{
    std::vector<std::string> names;
    for (const movie::Symbol* symbol : *verified(bytes).symbols()) {
        const auto* clip = symbol->content_as_Clip();
        if (!clip || !clip->tracks())
            continue;
        for (const movie::Track* track : *clip->tracks())
            names.push_back(track->name() ? track->name()->str() : std::string());
    }
    return names;
}

// Takes the names as they stand, without checking what kind of symbol bears them.
std::vector<std::string> exportNamesIn(std::span<const std::uint8_t> bytes)
{
    std::vector<std::string> names;
    for (const movie::Symbol* symbol : *verified(bytes).symbols()) {
        if (symbol->export_name())
            names.push_back(symbol->export_name()->str());
    }
    return names;
}

}
