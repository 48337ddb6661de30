/*
 * Builds a dialog that asks for four digits on a number pad and then shows a tick. The movie has
 * two frames, one for entry and one for success, and stands still on the first until something
 * moves it on. The card, the heading and the close button have no frame of their own set, while
 * the padlocks, digits, keys and tick are tied to one frame. Positions are worked out from the
 * card's place and size, so moving the card shifts its heading too.
 */
#include "screens/ParentalGate.h"

#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Lettering.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"
#include "screens/Dialog.h"

namespace content {

namespace {

constexpr int entryFrame = 1;
constexpr int successFrame = 2;

constexpr Size cardSize{720, 540};
constexpr Point cardPlace{0, 44};
// Comes to 44 - 270 = -226.
constexpr double cardTop = cardPlace.y - cardSize.height / 2;
constexpr double bandHeight = 88;
constexpr double bearSize = 140;

constexpr Size digitSize{88, 92};
constexpr double digitsY = -6;
constexpr Size keySize{112, 96};

std::vector<Point> digitPlaces()
{
    // Both the wells and the text fields take their places from here, which keeps each digit
    // inside its well.
    return row(4, {0, digitsY}, 102);
}

Art digitWells()
{
    Art art;
    for (Point place : digitPlaces())
        art += outlined(
            roundedRect(Rect::around(place, digitSize), 20), palette::white, palette::violet.lighter(0.5), 4);
    return art;
}

Clip digitFields()
{
    Clip clip;
    int number = 0;
    for (Point place : digitPlaces())
        dialog::addField(clip, "ans" + std::to_string(++number), Rect::around(place, digitSize), palette::ink, 1.15);
    return clip;
}

// All in one quiet colour, so that they do not look like a toy.
Clip numberKeys()
{
    Clip clip;
    int index = 0;
    for (Point place : grid(10, 5, {0, 174}, {128, 114})) {
        // The remainder puts 0 after 9: the tenth key has index 10 and becomes "n0".
        const std::string digit = std::to_string(++index % 10);
        const Art key = raised(roundedRect(keySize, 26), palette::violet) + lettering(digit, 42, palette::white);
        clip.add("n" + digit, pressable(key)).at(place);
    }
    return clip;
}

Button eraseButton()
{
    const Path tag = roundedPolygon({{-50, 0}, {-20, -32}, {46, -32}, {46, 32}, {-20, 32}}, 12);
    // The tag's point is on the left, so its broad part, from -20 to 46, is centred at 13. The
    // cross moves 9 to the right to sit nearer to that middle.
    return pressable(padded(raised(tag, palette::orange) + glyph(Glyph::Cross, 36).moved({9, 0})));
}

Clip success()
{
    Clip clip;
    clip.add(starBurst(200, 18)).from(3).untouchable();
    clip.add(roundButton(Glyph::Tick, palette::leaf, 250)).play(motion::popIn(10));
    // Without the stop the tick would pop in again and again.
    return clip.lasts(22).stopAtEnd();
}

Clip gate()
{
    constexpr Point heading{0, cardTop + bandHeight / 2};
    Clip clip = dialog::stageHigh();
    // Clear, but as large as the widest stage. It is added first, so that the card and the keys
    // lie above it.
    clip.add("cancelBtn1", fill(rect(Size{widestStage, stageHeight}), palette::clear));
    // The bear goes in before the card and its paws after, so it seems to look over the card's top
    // edge and hold on to it.
    clip.add(dialog::peeking("bear", bearSize)).at(-210, cardTop);
    clip.add(dialog::card(cardSize, palette::violet, bandHeight).moved(cardPlace)
        + dialog::paws(rgb(0xa56953), bearSize).moved({-210, cardTop}));
    clip.add(icon("locked", 54)).at(heading + Point{-300, 2}).on(entryFrame);
    clip.add(icon("unlocked", 54)).at(heading + Point{-300, 2}).on(successFrame);
    dialog::addField(clip, "forParentTxt", Rect::around(heading + Point{0, 2}, {520, 78}), palette::white, 1.25);

    dialog::addField(clip, "EnterTxt", Rect::around({0, -92}, {680, 62}), palette::ink, 1.1).on(entryFrame);
    clip.add(digitWells()).on(entryFrame);
    clip.add("AnsTxt", digitFields()).on(entryFrame);
    clip.add("eraseBtn", eraseButton()).at(266, digitsY - 3).on(entryFrame);
    clip.add("Numbers", numberKeys()).on(entryFrame);
    clip.add("correctMC", success()).at(0, 88).on(successFrame);
    clip.add("cancelBtn", dialog::closeButton()).at(cardSize.width / 2 - 8, cardTop + 6);
    return clip.stopAt(entryFrame);
}

}

void addParentalGate(Jobs& jobs)
{
    jobs.add("Popups/PopupsSWFs/ParentalGate.movie", "", [] { return writeMovie("mc", gate()); });
}

}
