#include "screens/LeaveGameQuestions.h"

#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Layout.h"
#include "kit/Lettering.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"

namespace content {

namespace {

// Below the banner, which the second ad network leaves up.
constexpr Rect board{-440, -268, 880, 596};
constexpr Point middle{0, 71};
constexpr double answerX = 326;
constexpr double hintY = -64;
constexpr Size iconSize{320, 320};

// A board with the way out on the left and the way back into the game on the right.
Clip question()
{
    Clip clip;
    clip.add(card(board.size(), palette::sky.lighter(0.72), palette::white).moved(board.centre())
        + icon("door", 84).moved({-answerX, hintY}) + icon("puzzle-piece", 84).moved({answerX, hintY}));
    clip.add("yes", pressable(roundButton(Glyph::Tick, palette::leaf, 150))).at(-answerX, middle.y);
    clip.add("no", pressable(roundButton(Glyph::Cross, palette::coral, 150))).at(answerX, middle.y);
    return clip.framedBy({-narrowestStage / 2, -stageHeight / 2, narrowestStage, stageHeight});
}

Art wayOut(double side)
{
    return icon("waving-hand", side * 0.8).moved({-side * 0.85, 0}) + icon("door", side)
        + lettering("?", side * 0.7, palette::violet).moved({side * 0.7, 0});
}

// Covers the corners of an icon, whether they are square or round.
Art iconFrame()
{
    const Rect place{-iconSize.width / 2, -iconSize.height / 2, iconSize.width, iconSize.height};
    Path border = roundedRect(place.grown(12), 36);
    border.add(roundedRect(place.grown(-8), 66)).setFillRule(FillRule::EvenOdd);
    return fill(border, palette::sun);
}

Clip plainQuestion()
{
    constexpr Point heading{0, -188};
    const Point corner = middle - Point{iconSize.width / 2, iconSize.height / 2};

    Clip clip = question();
    clip.add(fill(roundedRect(Size{800, 88}, 44), palette::white).moved(heading));
    clip.add("exitLine", Text{.size = {608, 44}}).scaled(1.25).centredOn(heading);
    // The place and size of the promoted app, which covers it. Without an app the app hides it.
    clip.add("blankMc", fill(roundedRect(Rect{0, 0, iconSize.width, iconSize.height}, 30), palette::cream)).at(corner);
    clip.add("Frame", iconFrame()).at(middle).untouchable();
    clip.add("newgames", Text{.size = {420, 46}}).centredOn({0, 276});
    return clip;
}

// It asks without words, and leaves its middle to the advert.
Clip nativeQuestion()
{
    Clip clip = question();
    clip.add(wayOut(70).centred({0, -209}));
    return clip;
}

}

void addLeaveGameQuestions(Jobs& jobs)
{
    jobs.add("Popups/PopupsSWFs/GameExitPopup.movie", "", [] { return writeMovie("popup", plainQuestion()); });
    // The question before leaving the app is its twin.
    jobs.add("Popups/PopupsSWFs/ExitPopup.movie", "", [] { return writeMovie("popup", plainQuestion()); });
    jobs.add("Popups/PopupsSWFs/nativepopup.movie", "", [] { return writeMovie("main", nativeQuestion()); });
}

}
