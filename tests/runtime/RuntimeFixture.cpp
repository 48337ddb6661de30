#include "RuntimeFixture.h"

#include "runtime/Drawing.h"

#include <flatbuffers/idl.h>
#include <flatbuffers/util.h>
#include <fmt/format.h>

namespace plinkwood {

std::optional<Millis> BeepDevice::start(int channel, const std::string& path, int, double volume)
{
    if (path != "beep")
        return std::nullopt;
    volumes[channel] = volume;
    return 100ms;
}

std::vector<std::uint8_t> movieOf(const std::vector<std::string>& symbols)
{
    constexpr auto square = R"({content_type: Shape, content: {layers: [{color: 0xff000000, path: {
        verbs: [Move, Line, Line, Line, Close], points: [{x: 0, y: 0}, {x: 10, y: 0}, {x: 10, y: 10}, {x: 0, y: 10}]}}]}})";
    // With the square at index 0, three given symbols take 1 to 3 and the root is 3. The square
    // goes in as an argument, so fmt leaves its braces alone.
    auto json = fmt::format("{{root: {}, symbols: [{}, {}]}}", symbols.size(), square, fmt::join(symbols, ", "));

    std::string schema;
    flatbuffers::LoadFile(MOVIE_SCHEMA, false, &schema);
    flatbuffers::Parser parser;
    // The schema has to be parsed first, as it tells the parser how to read the JSON.
    if (!parser.Parse(schema.c_str()) || !parser.Parse(json.c_str()))
        throw std::logic_error(parser.error_);
    auto bytes = parser.builder_.GetBufferSpan();
    // The span points into the parser's own buffer, so the bytes are copied out before the parser
    // goes.
    return {bytes.begin(), bytes.end()};
}

std::string clipSymbol(const std::string& fields)
{
    return "{content_type: Clip, content: {" + fields + "}}";
}

std::string keyAt(int frame, double x, const std::string& ease)
{
    return fmt::format(
        "{{x: {}, y: 0, scale_x: 1, scale_y: 1, rotation: 0, alpha: 1, frame: {}, ease: {}}}", x, frame, ease);
}

Container& RuntimeFixture::addBox(Container& parent, std::string name, Rect area)
{
    auto& box = parent.addNew<Container>();
    box.setName(std::move(name));
    // Drawing starts at the box's own origin, so its x and y equal the area's corner.
    box.setPosition(area.topLeft());
    box.graphics().fill(Path::rectangle({0, 0, area.width, area.height}), {});
    return box;
}

}
