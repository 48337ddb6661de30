/*
 * Makes a movie whose root is empty and whose clips are exported by name: a language button, the
 * list it goes with, the list's background and a feedback popup. The button, the list and its
 * items take their sizes from one box, so a change to the button's width or height carries through
 * to them. The popup is separate and uses the common dialog parts.
 */
#include "screens/PopupAssets.h"

#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "screens/Dialog.h"
#include "screens/SettingsPage.h"

namespace content {

namespace {

// The parts of the language list have their origins in their top-left corners.
constexpr Rect buttonBox{0, 0, 500, 72};
// Comes to 72 * 5.5 = 396, so that an item is 66 high.
constexpr Rect listBox{0, 0, buttonBox.width, buttonBox.height * 5.5};
// Six items fill the list.
constexpr Rect itemBox{0, 0, buttonBox.width, listBox.height / 6};

Art plate(const Rect& box)
{
    // The inner box is 4 smaller on each side and its corner radius 4 less, so the violet rim
    // keeps its width around the corners.
    return sketch::box(box, palette::violet, 36) + sketch::box(box.grown(-4), palette::white, 32);
}

Clip languageButton()
{
    // The centre of the button's round right end, as far from its edge as the globe is from the
    // left one.
    constexpr Point rightEnd{buttonBox.width - 36, 36};
    Clip clip;
    clip.add(plate(buttonBox) + icon("globe-showing-europe-africa", 52).moved({36, 36})
        + sketch::disc(rightEnd, 26, palette::violet) + glyph(Glyph::Next, 28).turned(90).moved(rightEnd));
    dialog::addField(clip, "txt", Rect::around(buttonBox.centre(), {360, 60}));
    return clip.solid();
}

Clip languageItem()
{
    // The mark is 52 high and its corners take half of that as their radius, which makes it a
    // pill.
    const Rect mark = Rect::around(itemBox.centre(), {itemBox.width - 24, itemBox.height - 14});
    Clip item = Clip().framedBy(itemBox);
    // Frame 1 shows a plain item with a dividing line, and frame 2 the highlighted one with a
    // tick. The text field belongs to both.
    item.add(sketch::box({40, itemBox.height - 2, itemBox.width - 80, 2}, palette::violet.lighter(0.82))).on(1);
    item.add(sketch::box(mark.moved({0, 2}), palette::sun.lighter(0.35), mark.height / 2)
            + glyph(Glyph::Tick, 32, palette::ink).moved({48, 35}))
        .on(2);
    dialog::addField(item, "txt", Rect::around(itemBox.centre() + Point{0, 2}, {350, 56}));
    // Stops the item from flickering between its two looks.
    return item.stopAt(1).solid();
}

Clip languageList()
{
    Clip list;
    for (int position = 1; position <= languageCount; ++position)
        list.add("lang" + std::to_string(position), languageItem()).at(0, (position - 1) * itemBox.height);
    return list;
}

Clip feedbackPopup()
{
    constexpr Size cardSize{720, 470};
    constexpr Point cardPlace{0, 50};
    constexpr double cardTop = cardPlace.y - cardSize.height / 2;
    constexpr double pandaSize = 170;

    Clip box;
    // The order makes the panda look over the card: face, then card, then paws.
    box.add(dialog::peeking("panda", pandaSize)).at(0, cardTop);
    box.add(dialog::card(cardSize, palette::violet, 190).moved(cardPlace)
        + dialog::paws(palette::ink, pandaSize).moved({0, cardTop}) + sparkle(18, palette::sun).moved({-112, 62})
        + sparkle(12, palette::sky).moved({-150, 108}) + sparkle(20, palette::sun).moved({116, 100})
        + sparkle(12, palette::coral).moved({146, 54}));
    box.add(looping(icon("love-letter", 130).turned(-8), motion::bob(5, 80))).at(0, 86);
    dialog::addField(box, "smileyfeedbacktext", Rect::around({0, cardTop + 104}, {600, 140}), palette::white);
    box.add("smileyfeedback", dialog::labelledButton({440, 96}, palette::leaf.darker(0.06), "txt")).at(0, 212);

    Clip popup = dialog::stageHigh();
    popup.add("innerbox", box);
    // Lies outside the inner box but uses the same card measures. They agree because the box is
    // added without a place of its own.
    popup.add("closesmiley", dialog::closeButton()).at(cardSize.width / 2 - 8, cardTop + 6);
    return popup;
}

}

void addPopupAssets(Jobs& jobs)
{
    jobs.add("AppSWFs/PopupAssets.movie", "", [] {
        return writeMovie(Clip(),
            Exports{
                {"LangdropDownBtn", languageButton()},
                {"LangdropDown", languageList()},
                {"LangScrollBg", still(plate(listBox))},
                {"smileyfeedback", feedbackPopup()},
            });
    });
}

}
