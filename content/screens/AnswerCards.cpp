/*
 * Builds the cards that a child or parent picks from, as clips with two frames: unchosen and
 * chosen. emptyCard gives both frames their body and a disc for the picture, the two public card
 * makers add the contents, and addTick puts a tick on the chosen frame. Showing a choice therefore
 * only means moving a card to its other frame. answerPictures supplies named pictures in four sets
 * of four.
 */
#include "screens/AnswerCards.h"

#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Sketch.h"
#include "screens/Dialog.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {

namespace {

constexpr int unchosenFrame = 1;
constexpr int chosenFrame = 2;
constexpr double cornerRadius = 30;
constexpr Size pictureSize{240, 240};

Art body(Size size, Color edge, double edgeWidth, Color face)
{
    // The same box 6 lower gives the card a thick bottom edge. The face's corner radius shrinks
    // with the edge, from 30 to 23 for an edge of 7, so that the edge is equally wide round the
    // corners.
    const Rect box = Rect::around({}, size);
    return sketch::box(box.moved({0, 6}), edge, cornerRadius) + sketch::box(box, edge, cornerRadius)
        + sketch::box(box.grown(-edgeWidth), face, cornerRadius - edgeWidth);
}

Clip emptyCard(Size size, Color color, Point picturePlace, double pictureRadius)
{
    Clip card;
    card.add(body(size, rgb(0xecdfc2), 3, palette::white)
            + sketch::disc(picturePlace, pictureRadius, color.lighter(0.8)))
        .on(unchosenFrame);
    card.add(body(size, color, 7, color.lighter(0.8)) + sketch::disc(picturePlace, pictureRadius, palette::white))
        .on(chosenFrame);
    // Without the stop the card would play on into its chosen look by itself.
    return card.stopAt(unchosenFrame).solid();
}

void addTick(Clip& card, Size size)
{
    // Sits at the top right corner, 18 in from the side and 16 down.
    card.add(playingOnce(roundButton(Glyph::Tick, palette::leaf, 56), motion::popIn(8)))
        .at(size.width / 2 - 18, size.height / -2 + 16)
        .on(chosenFrame);
}

Art counting()
{
    return marks::numberDot(1, {-62, 50}, 56, palette::coral) + marks::numberDot(2, {0, -52}, 56, palette::sky)
        + marks::numberDot(3, {62, 50}, 56, palette::leaf);
}

}

std::vector<std::array<AnswerPicture, 4>> answerPictures()
{
    constexpr int memoryCards = 2;
    constexpr int traceTheShape = 25;
    // Drawn at one common size, as answerCard fits each picture to its card.
    const auto thing = [](std::string_view name) { return icon(name, pictureSize.width); };
    const auto category = [](Category which) { return categoryEmblem(which, pictureSize); };
    return {
        {{{"0to2", thing("baby-bottle")}, {"2to4", thing("teddy-bear")}, {"4to6", thing("kite")},
            {"6plus", thing("backpack")}}},
        {{{"Sorting", category(Category::SortingSkills)}, {"Matching", listEmblem(memoryCards, pictureSize)},
            {"Tracing", listEmblem(traceTheShape, pictureSize)}, {"Counting", counting()}}},
        {{{"Coloring", category(Category::Coloring)}, {"Cooking", category(Category::Cooking)},
            {"Puzzles", category(Category::Puzzles)}, {"Cleaning", category(Category::Cleaning)}}},
        {{{"FineMotorSkills", thing("writing-hand")}, {"CognitiveSkills", thing("light-bulb")},
            {"ProblemSolving", thing("puzzle-piece")}, {"Creativity", thing("artist")}}},
    };
}

Clip answerCard(const Art& picture, Size size, Color color, double zoom)
{
    constexpr double margin = 12;
    const Rect inside = Rect::around({}, size).grown(-margin);
    // A tall card has its picture above the label, any other, square ones included, has it on the
    // left.
    const bool isTall = size.height > size.width;
    const double side = isTall ? inside.width - margin : inside.height;
    const Point place = isTall ? Point{0, inside.top() + (side + margin) / 2} : Point{inside.left() + side / 2, 0};
    // If `inside` is 176 by 276 with its top at -138, the side is 164, the picture's centre is at
    // y -50, and the label starts at 38 and is 100 high. If it is 376 by 176, the side is 176 and
    // the label is 196 wide.
    const Rect label = isTall ? Rect{inside.x, inside.y + side + margin, inside.width, inside.height - side - margin}
                              : Rect{inside.x + side + 4, inside.y, inside.width - side - 4, inside.height};

    Clip card = emptyCard(size, color, place, side / 2);
    const Art fitted = picture.fitted(side * 0.78);
    // The picture is added twice, still on one frame and wiggling on the other, so the motion
    // belongs to being chosen.
    card.add(fitted).at(place).on(unchosenFrame);
    card.add(playingOnce(fitted, motion::wiggle(10, 14))).at(place).on(chosenFrame);
    dialog::addField(card, "txt", label, palette::ink, zoom);
    addTick(card, size);
    return card;
}

Clip childCard(std::string_view iconName, Size size, Color color)
{
    const double radius = size.height * 0.34;
    // Keeps the disc 18 below the card's top edge: a height of 200 gives a radius of 68 and a
    // centre at y -14.
    const Point place{0, size.height / -2 + radius + 18};

    Clip child;
    child.add(icon(iconName, radius * 1.55)).play(motion::cheer(16));
    // The hand joins at frame 2, pops in and then waves twice.
    child.add(icon("waving-hand", radius * 0.7).standingOn({}))
        .at(radius * 0.95, radius * 0.85)
        .from(2)
        .play(motion::popIn(6).then(motion::wiggle(16, 12).repeated(2)), 2);

    Clip card = emptyCard(size, color, place, radius);
    // Stops at its end so that the cheer does not loop. Unlike the pictures in answerCard, it is
    // added without being tied to one of the two frames.
    card.add("Anim", child.stopAtEnd()).at(place);
    addTick(card, size);
    return card;
}

}
