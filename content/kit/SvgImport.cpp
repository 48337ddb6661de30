/*
 * Converts a small subset of SVG into art. The elements are parsed as XML, then draw walks the
 * tree, passing each element's resolved style down to its children and collecting their art from
 * the bottom up. Gradients, clip paths and reused elements are found by id anywhere in the
 * document. Shapes, paints and transforms that the importer does not handle mostly end in refuse,
 * which throws, so a drawing is rejected instead of coming out incomplete.
 */
#include "kit/Icons.h"

#include "kit/ArtOperations.h"

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace content {

namespace {

using Element = pugi::xml_node;

// What an element hands down to its children.
struct Style {
    std::string fill = "#000";
    std::string stroke = "none";
    double strokeWidth = 1;
    FillRule fillRule = FillRule::NonZero;
};

[[noreturn]] void refuse(const std::string& what)
{
    throw std::runtime_error("cannot import SVG with " + what);
}

double number(Element element, const char* name, double fallback = 0)
{
    return element.attribute(name).as_double(fallback);
}

std::vector<double> numbersIn(std::string text)
{
    // Commas count as spaces, so "1,2 3" gives three values. Reading ends at the first thing that
    // is not a number.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<double>(stream), {}};
}

// Follows "#id" or "url(#id)".
Element referredTo(Element from, const std::string& reference)
{
    // For "url(#a)" the id runs from 5 to the bracket at 6. In "#a" there is no bracket, and the
    // huge length that results makes substr take the rest.
    size_t start = reference.find('#') + 1;
    std::string id = reference.substr(start, reference.find(')') - start);
    Element found = from.root().find_node([&](Element other) { return id == other.attribute("id").value(); });
    if (!found)
        refuse("a broken reference " + reference);
    return found;
}

Color parseColor(const std::string& text)
{
    // Only #rgb and #rrggbb are taken; names such as "red" are refused. The short form doubles
    // each digit, so #f80 reads as ff8800.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        refuse("the colour " + text);
    std::string digits
        = text.size() == 7 ? text.substr(1) : std::string{text[1], text[1], text[2], text[2], text[3], text[3]};
    return rgb(static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16)));
}

Paint parsePaint(Element element, const std::string& text)
{
    if (!text.starts_with("url("))
        return parseColor(text);
    Element source = referredTo(element, text);
    if (source.name() != std::string("linearGradient") || source.attribute("gradientTransform"))
        refuse(source.name());
    // The end points are used as they stand, in the drawing's own units, and a missing coordinate
    // counts as 0.
    Gradient gradient{
        .from = {number(source, "x1"), number(source, "y1")}, .to = {number(source, "x2"), number(source, "y2")}};
    for (Element stop : source.children("stop"))
        gradient.stops.push_back({number(stop, "offset"),
            parseColor(stop.attribute("stop-color").as_string("#000")).withAlpha(number(stop, "stop-opacity", 1))});
    return gradient;
}

Transform transformStep(const std::string& name, const std::vector<double>& values)
{
    // Lets arguments be left out: translate(5) has a y of 0, and scale(2) uses 2 for both axes.
    auto value = [&](size_t index, double fallback = 0) { return index < values.size() ? values[index] : fallback; };
    if (name == "matrix")
        return {value(0), value(1), value(2), value(3), value(4), value(5)};
    if (name == "translate")
        return Transform::move({value(0), value(1)});
    if (name == "scale")
        return Transform::scale(value(0), value(1, value(0)));
    if (name != "rotate")
        refuse("the transform " + name);
    Point pivot{value(1), value(2)};
    // Turning happens about the origin, so the pivot is brought there first and put back
    // afterwards.
    return Transform::move(-pivot).then(Transform::turn(value(0))).then(Transform::move(pivot));
}

Transform parseTransform(const std::string& text)
{
    Transform result;
    std::istringstream stream(text);
    // SVG applies the rightmost step first, so each step read is put before those already
    // gathered: "translate(10 0) scale(2)" takes x = 1 to 2 and then to 12.
    for (std::string name, values; std::getline(stream >> std::ws, name, '(') && std::getline(stream, values, ')');)
        result = transformStep(name, numbersIn(values)).then(result);
    return result;
}

Path shapeOf(Element element)
{
    std::string name = element.name();
    Point centre{number(element, "cx"), number(element, "cy")};
    if (name == "path")
        return svgPath(element.attribute("d").value());
    if (name == "circle")
        return circle(centre, number(element, "r"));
    // SVG gives radii while ellipse() wants the full size, so radii of 3 and 2 become 6 by 4.
    if (name == "ellipse")
        return ellipse(centre, Size{number(element, "rx"), number(element, "ry")} * 2);
    if (name != "rect")
        refuse("the element " + name);
    return roundedRect(
        Rect{number(element, "x"), number(element, "y"), number(element, "width"), number(element, "height")},
        number(element, "rx"));
}

// The style comes in by value, so what an element sets reaches its children but not its siblings.
Style styleOf(Element element, Style style)
{
    style.fill = element.attribute("fill").as_string(style.fill.c_str());
    style.stroke = element.attribute("stroke").as_string(style.stroke.c_str());
    style.strokeWidth = number(element, "stroke-width", style.strokeWidth);
    if (auto rule = element.attribute("fill-rule"))
        style.fillRule = rule.value() == std::string("evenodd") ? FillRule::EvenOdd : FillRule::NonZero;
    return style;
}

Art paintShape(Element element, const Style& style)
{
    Path path = shapeOf(element).setFillRule(style.fillRule);
    Art art;
    // The fill goes first, which leaves the inner half of the outline visible on top of it.
    if (style.fill != "none")
        art += fill(path, parsePaint(element, style.fill));
    if (style.stroke != "none")
        art += line(path, parsePaint(element, style.stroke), style.strokeWidth);
    return art;
}

Art clippedBy(const Art& art, Element clipPath)
{
    // Icons are tiny, and cutting is only as exact as a stage unit needs.
    constexpr double enlargement = 20;
    // The clip shapes join into one window. Their own transforms count, their paint does not.
    Path window;
    for (Element shape : clipPath.children())
        window.add(shapeOf(shape).transformed(parseTransform(shape.attribute("transform").value())));
    return clipped(art.scaled(enlargement), window.scaled(enlargement)).scaled(1 / enlargement);
}

Art draw(Element element, const Style& inherited)
{
    std::string name = element.name();
    Style style = styleOf(element, inherited);
    Art art;
    if (name == "g") {
        for (Element child : element.children())
            art += draw(child, style);
    } else if (name == "use") {
        // The referred element takes its inherited style from the place of use, not from where it
        // is defined.
        art = draw(referredTo(element, element.attribute("href").value()), style)
                  .moved({number(element, "x"), number(element, "y")});
    } else if (name != "defs") {
        art = paintShape(element, style);
    }
    // Clipping comes before the element's transform, so the window is moved, turned and scaled
    // together with the art.
    if (auto clip = element.attribute("clip-path"))
        art = clippedBy(art, referredTo(element, clip.value()));
    return art.faded(number(element, "opacity", 1)).transformed(parseTransform(element.attribute("transform").value()));
}

}

Art importSvg(std::string_view elements)
{
    pugi::xml_document document;
    // The added group gives draw a single root however many elements there are; empty input yields
    // empty art.
    if (auto result = document.load_string(("<g>" + std::string(elements) + "</g>").c_str()); !result)
        refuse(std::string("bad XML: ") + result.description());
    return draw(document.first_child(), {});
}

}
