#include "games/drag/sorting/Group.h"

#include "games/drag/sorting/Litter.h"
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "kit/Snapshot.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

namespace content {

using namespace sketch;

namespace {

/// The left end of the backdrop, where its landmarks are, or its middle for those that have none.
Art viewOf(Backdrop place, Rect const& box, Path const& window)
{
    auto const whole = backdrop(place).scaled(box.height / backdropHeight);
    double const spare = std::max(0.0, whole.width() - box.width) / 2;
    return clipped(whole.moved(box.centre() + Point{spare, 0}), window);
}

}

Item itemNamed(std::string const& name)
{
    return {name, isInVocabulary(name) ? picture(name) : litter(name).fitted(pictureSide), {}};
}

Items itemsNamed(std::vector<std::string> const& names)
{
    Items items;
    std::ranges::transform(names, std::back_inserter(items), itemNamed);
    return items;
}

Art Group::full() const
{
    Art art = back;
    for (auto const& item : items)
        art += item.seated;
    return art + snapshot(front);
}

Art Group::paddedBack() const
{
    return fill(rect(full().bounds()), palette::clear) + back;
}

Group inVessel(Container const& vessel, Point foot, Items items)
{
    constexpr double largestItem = 140;
    constexpr double lean = 20;
    int const count = static_cast<int>(items.size());
    auto const body = vessel.front.bounds();
    double const side = std::min({largestItem, body.width * 0.58, body.width * 1.25 / count});
    double const step = std::min(side, (body.width * 0.92 - side) / std::max(count - 1, 1));

    auto item = items.begin();
    for (auto const seat : row(count, vessel.mouth, step)) {
        auto const art = item->look.fitted(side).turned(lean * seat.x / body.width);
        (item++)->seated = withRim(art, 3).moved(seat - Point{0, art.height() * 0.2});
    }
    return {foot - Point{0, body.bottom()}, shadowUnder(vessel.front) + vessel.back, still(vessel.front), items};
}

Group inWindow(Backdrop place, Color frame, Rect const& box, Items items)
{
    constexpr double border = 9;
    auto const inside = Rect::around({}, box.size()).grown(-border);
    int const count = static_cast<int>(items.size());
    double const side = std::min(150.0, inside.width * 1.12 / std::max(count, 2));
    double const step = std::min(side * 1.2, (inside.width - side - 16) / std::max(count - 1, 1));

    int index = 0;
    for (auto const seat : row(count, inside.at(0.5, 0.94), step)) {
        double const further = count > 2 && index % 2 ? side * 0.55 : 0;
        items[index].seated = items[index].look.fitted(side).standingOn(seat - Point{0, further});
        ++index;
    }
    auto const view = raised(roundedRect(box.size(), 34), frame) + viewOf(place, inside, roundedRect(inside, 26));
    return {box.centre(), view, {}, items};
}

Art sign(std::vector<std::string> const& names, Rect const& box)
{
    int const count = static_cast<int>(names.size());
    double const step = (box.width - 14) / count;
    Art art = raised(roundedRect(box, std::min(22.0, box.height * 0.3)), palette::cream);
    auto name = names.begin();
    for (auto const place : row(count, box.centre(), step))
        art += itemNamed(*name++).look.fitted(Size{step - 6, box.height - 16}).moved(place);
    return art;
}

Clip smilingFace(double width, int variant)
{
    constexpr int blinkFrames = 4;
    int const awake = 64 + variant * 17 % 45;
    double const scale = width / 100;
    auto const smile = mirrored(oval({40, 14}, {20, 12}, palette::white.withAlpha(0.4)))
        + shape("M-14 10 h28 a14 14 0 0 1 -28 0 z", palette::ink) + oval({0, 20}, {13, 7}, palette::coral);
    auto const open = mirrored(
        disc({25, -9}, 14, palette::white) + disc({24, -8}, 8.5, palette::ink) + disc({27, -12}, 3, palette::white));

    Clip face;
    face.add(smile.scaled(scale));
    face.add(open.scaled(scale)).during(1, awake);
    face.add(mirrored(stroke("M14 -6 q11 -12 22 0", palette::ink, 5)).scaled(scale)).from(awake + 1);
    return face.lasts(awake + blinkFrames).solid();
}

Motion settling()
{
    return motion::dropIn(70, 12);
}

}
