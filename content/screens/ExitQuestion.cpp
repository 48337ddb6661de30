/*
 * Lays out the question before leaving: its text on top, a yes and a no button at the sides, and a
 * framed place for an app in the middle. The page is stacked from the back, so the board comes
 * first and the frame goes over the placeholder toys. The board's panel is derived from the same
 * rectangles as the parts on it, so moving one of those moves its panel too.
 */
#include "screens/ExitQuestion.h"

#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"

namespace content {

namespace {

constexpr Size boardSize{800, 540};
constexpr Rect questionPlace{-350, -238, 700, 96};
constexpr Rect headingPlace{-140, -112, 280, 56};
/// The app scales the icon's x along with its width, so the place must be centred on x = 0.
constexpr Rect appPlace{-135, -44, 270, 270};
constexpr double questionScale = 1.25;
constexpr double buttonDiameter = 156;
constexpr Point noPlace{268, 72};

Art board()
{
    // Shrinking the heading by 5 makes it 270 wide, like the app's place, so the panel has an even
    // margin of 16 at both sides.
    Rect const holder = appPlace.united(headingPlace.grown(-5)).grown(16);
    return card(boardSize, palette::cream, palette::white) + sketch::box(questionPlace, palette::sky.lighter(0.78), 48)
        + sketch::box(holder, palette::sun, 44);
}

/// What the place shows until an app covers it. Its origin is its top-left corner.
Art toys()
{
    using namespace sketch;
    Rect const window{0, 0, appPlace.width, appPlace.height};
    return box(window, palette::sky.lighter(0.7)) + box({0, 200, window.width, 70}, palette::leaf.lighter(0.4))
        + icon("balloon", 104).moved({208, 72}) + icon("teddy-bear", 170).moved({112, 160})
        + icon("puzzle-piece", 72).turned(14).moved({214, 212}) + plumpStar(22).moved({48, 48});
}

/// Covers the corners of a square icon.
Art frame()
{
    // With the even-odd rule the inner outline is a hole. The outer radius of 20 is small enough
    // to cover a square icon's corner, which lies about 17 from the centre of that arc.
    Path border = roundedRect(appPlace.grown(8), 20);
    border.add(roundedRect(appPlace.grown(-5), 46)).setFillRule(FillRule::EvenOdd);
    return fill(border, palette::sun) + line(roundedRect(appPlace.grown(-5), 46), palette::white, 7);
}

Child& addText(Clip& page, std::string name, Rect const& place, double fontSize, double scale)
{
    // The size is set before scaling: the question gets 700 / 1.25 - 24 = 536, which is 670 on the
    // page and leaves 15 free at either side.
    Text const text{.size = {place.width / scale - 24, fontSize * 1.36}, .fontSize = fontSize};
    return page.add(std::move(name), text).scaled(scale).centredOn(place.centre());
}

}

Clip exitQuestion()
{
    Scene page;
    page.add(board());
    addText(page, "exitLine", questionPlace, 32, questionScale);
    addText(page, "newgames", headingPlace, 27, 1.1);
    page.add("blankMc", toys()).at(appPlace.at(0, 0));
    page.add("Frame", frame()).untouchable();
    page.add("yes", pressable(roundButton(Glyph::Tick, palette::leaf, buttonDiameter))).at(-noPlace.x, noPlace.y);
    page.add("no", pressable(roundButton(Glyph::Cross, palette::coral, buttonDiameter))).at(noPlace);
    return page;
}

void addExitPopup(Jobs& jobs)
{
    jobs.add("Popups/PopupsSWFs/ExitPopup.movie", "", [] { return writeMovie("popup", exitQuestion()); });
}

}
