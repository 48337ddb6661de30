/*
 * Turns names into items, seats them in a vessel and draws the group in its states: waiting to be
 * filled, full, and glad. inVessel() sets the `seated` art of its items, which Group's drawing
 * methods then use; an item fresh from itemNamed() has an empty one. Faces are drawn to one width
 * and scaled to fit.
 */
#include "games/drag/sorting/Group.h"

#include "games/drag/sorting/Litter.h"
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"
#include "kit/Snapshot.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

namespace content {

using namespace sketch;

namespace {

// Every other seat is raised. Those come first, so that they are drawn behind their neighbours.
std::vector<Point> staggered(std::vector<Point> seats, double rise)
{
    // Raising means less y. The sort then puts the raised seats first and keeps the order among
    // equals: five level seats come out as 1, 3, 0, 2, 4. Without a rise a level row stays as it
    // is.
    for (size_t index = 1; index < seats.size(); index += 2)
        seats[index].y -= rise;
    std::ranges::stable_sort(seats, {}, &Point::y);
    return seats;
}

// Faces are drawn 100 wide.

Art cheeks()
{
    return mirrored(oval({40, 14}, {20, 12}, palette::white.withAlpha(0.4)));
}

Art openSmile()
{
    return shape("M-14 10 h28 a14 14 0 0 1 -28 0 z", palette::ink) + oval({0, 20}, {13, 7}, palette::coral);
}

Art closedEyes()
{
    return mirrored(stroke("M14 -6 q11 -12 22 0", palette::ink, 5));
}

Art laughingFace(double width)
{
    return (cheeks() + openSmile().scaled(1.6).moved({0, -10}) + closedEyes()).scaled(width / 100);
}

}

Item itemNamed(const std::string& name)
{
    return {name, isInVocabulary(name) ? picture(name) : litter(name).fitted(pictureSide), {}};
}

Items itemsNamed(const std::vector<std::string>& names)
{
    Items items;
    std::ranges::transform(names, std::back_inserter(items), itemNamed);
    return items;
}

Art Group::full() const
{
    Art art = shadow + snapshot(host.waiting) + back;
    for (const auto& item : items)
        art += item.seated;
    return art + snapshot(livelyFront());
}

Art Group::paddedBack() const
{
    Art art = fill(rect(full().bounds()), palette::clear) + shadow + back;
    for (const auto& item : items)
        art += showsShadows ? awaiting(item.seated) : Art();
    return art;
}

Clip Group::livelyFront(int variant) const
{
    Clip clip = still(front);
    if (face)
        clip.add(smilingFace(face->width, variant)).at(face->centre());
    return clip;
}

Clip Group::rejoicing() const
{
    Clip body;
    body.add(back);
    int variant = 0;
    for (const auto& item : items)
        body.add(gladItem(item, variant++));
    body.add(face ? front + laughingFace(face->width).moved(face->centre()) : front);

    Clip clip;
    clip.add(shadow);
    clip.add(host.rejoicing);
    // Shadow and host are outside `body`, so they do not hop with it. The items inside it keep
    // their own hops as well.
    clip.add(face ? looping(body, motion::bounce(24, 10).repeated(2).wait(10)) : body);
    return clip;
}

Group inVessel(const Container& vessel, Point foot, Items items, double largestItem)
{
    constexpr double lean = 20;
    constexpr int mostInRow = 4;
    const int count = static_cast<int>(items.size());
    const auto body = vessel.front.bounds();
    // Neighbours in a row overlap by no more than a sixth, so that each stays plain to see.
    constexpr double leastStep = 0.84;
    const int inRow = std::min(count, mostInRow);
    // The last bound fits a row with the least step into 92% of the front. For a front 300 wide
    // and four items it is 276 / 3.52 = 78.4, below 156 and 162, and the step comes to 197.6 / 3 =
    // 65.9, which is 0.84 of a side. Beyond four the side stays and the step shrinks: 39.5 for
    // six.
    const double side = std::min({largestItem, body.width * 0.54, body.width * 0.92 / (leastStep * (inRow - 1) + 1)});
    const double step = std::min(side, (body.width * 0.92 - side) / std::max(count - 1, 1));

    const Point middle = between(vessel.mouth, vessel.face.at(0.5, 0));
    auto item = items.begin();
    // Items take the seats in drawing order, so in a heap the first ones get the raised seats at
    // the back.
    for (const auto seat : staggered(row(count, middle, step), count > mostInRow ? side * 0.26 : 0)) {
        const auto art = item->look.fitted(side).turned(lean * seat.x / body.width);
        (item++)->seated = withRim(art, 4).moved(seat - Point{0, art.height() * 0.36});
    }
    // The front's lower edge comes to rest on `foot`, wherever the vessel's own origin is.
    return {foot - Point{0, body.bottom()}, vessel.back, vessel.front, items, shadowUnder(vessel.front)};
}

Art sign(const std::vector<std::string>& names, const Rect& box)
{
    const int count = static_cast<int>(names.size());
    const double step = (box.width - 14) / count;
    Art art = raised(roundedRect(box, std::min(22.0, box.height * 0.3)), palette::cream);
    auto name = names.begin();
    for (const auto place : row(count, box.centre(), step))
        art += itemNamed(*name++).look.fitted(Size{step - 6, box.height - 16}).moved(place);
    return art;
}

Clip smilingFace(double width, int variant)
{
    constexpr int blinkFrames = 4;
    // The product is taken before the remainder: variants 0 to 3 stay awake for 64, 81, 98 and 70
    // frames. The eyes are then shut for the last four frames of the loop.
    const int awake = 64 + variant * 17 % 45;
    const double scale = width / 100;
    const auto open = mirrored(
        disc({25, -9}, 14, palette::white) + disc({24, -8}, 8.5, palette::ink) + disc({27, -12}, 3, palette::white));

    Clip face;
    face.add((cheeks() + openSmile()).scaled(scale));
    face.add(open.scaled(scale)).during(1, awake);
    face.add(closedEyes().scaled(scale)).from(awake + 1);
    return face.lasts(awake + blinkFrames).solid();
}

Art awaiting(const Art& art)
{
    // The darker shape is shrunk by 3, so the white one below shows as a rim around it.
    const auto outline = coverage(art);
    return fill(outline, palette::white) + fill(grow(outline, -3), rgb(0xaaa2c6));
}

Clip gladItem(const Item& item, int variant)
{
    // The pause is 20, 25, 30 or 35 frames, and variant 4 is back in step with variant 0.
    return looping(item.seated, motion::bounce(20, 10).repeated(2).wait(20 + variant % 4 * 5));
}

Motion settling()
{
    return motion::dropIn(70, 12);
}

}
