/*
 * Supplies the parts of the xylophone scene for callers to assemble and time. The geometry flows
 * one way: barLength() and barPlace() fix the bars, the rails are drawn to fit them, and perch()
 * derives the chick's footing from both.
 */
#include "screens/Xylophone.h"

#include "kit/Backdrops.h"
#include "kit/Icons.h"
#include "kit/Props.h"
#include "screens/Woodland.h"

namespace content::xylophone {

namespace {

constexpr double barPitch = 82;
constexpr double barWidth = 70;
constexpr double middleY = 226;

double barLength(int index)
{
    return 210 - 11 * index;
}

Art rails()
{
    Art art;
    for (double side : {-1, 1}) {
        // The rails converge as the bars shorten: the offset from the middle is 105 - 22 = 83 at
        // bar 0 and 61 - 28 = 33 at bar 8.
        const Point left = barPlace(0) + Point{-58, side * (barLength(0) / 2 - 22)};
        const Point right = barPlace(barCount - 1) + Point{58, side * (barLength(barCount - 1) / 2 - 28)};
        art += line(segment(left, right).moved({0, 6}), palette::brown, 22)
            + line(segment(left, right), palette::wood, 22);
    }
    return art;
}

}

Clip setting()
{
    Clip clip;
    clip.add(woodland() + rails());
    return clip.framedBy(Rect::around({}, {screenBackdropWidth, backdropHeight})).solid();
}

Art bar(int index)
{
    const double length = barLength(index);
    Art art = raised(roundedRect(Size{barWidth, length}, 22), palette::rainbow[index % palette::rainbow.size()]);
    for (double side : {-1, 1})
        art += fill(circle({0, side * (length / 2 - 26)}, 7), palette::white);
    return art;
}

Point barPlace(int index)
{
    // With nine bars, index 4 falls on x = 0 and index 0 on -328.
    return {(index - barCount / 2) * barPitch, middleY};
}

Point perch(int index)
{
    return barPlace(index) + Point{0, 16 - barLength(index) / 2};
}

Art chick()
{
    return icon("baby-chick", 104).standingOn({});
}

Motion hop(Point from, Point to, int frames)
{
    constexpr double height = 44;
    Motion arc({.at = from});
    for (int frame = 1; frame <= frames; ++frame) {
        const double done = static_cast<double>(frame) / frames;
        // The lift is 0 at both ends and 44 halfway. With from equal to to, the hop is a jump on
        // the spot.
        arc.to(1, {.at = between(from, to, done) - Point{0, 4 * height * done * (1 - done)}}, Ease::Linear);
    }
    return arc;
}

Motion dip(int frames)
{
    // The second part takes the remainder, so the total is exact: 15 splits into 5 down and 10
    // back.
    return Motion().to(frames / 3, {.at = {0, 12}}, Ease::Out).to(frames - frames / 3, {}, Ease::Back);
}

}
