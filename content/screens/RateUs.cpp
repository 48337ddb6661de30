/*
 * Builds a popup that asks for a rating: a fox above a card, two lines of text, five stars and a
 * submit button. Each star is a small clip with an empty look on frame 1 and a lit one on frame 2.
 * The popup draws them empty, and lighting a star means sending it to its second frame.
 */
#include "screens/RateUs.h"

#include "kit/ArtOperations.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "screens/Dialog.h"

namespace content {

namespace {

constexpr Size cardSize{780, 490};
constexpr Point cardPlace{0, 50};
constexpr double cardTop = cardPlace.y - cardSize.height / 2;
constexpr double bandHeight = 190;
constexpr double foxSize = 170;
constexpr double starRadius = 62;

Clip ratingStar()
{
    const Path shape = star(starRadius, 5, 0.56, 12);
    Clip clip;
    // Both looks are padded to the same measure, twice the star's radius, so the star's area does
    // not change when it lights up.
    clip.add(padded(outlined(shape, palette::white, rgb(0xe6c98f), 5), 2 * starRadius)).on(1);
    // The pulse plays once and then leaves the star lit.
    clip.add(playingOnce(padded(raised(shape, palette::sun) + sparkle(13).moved({-16, -10}), 2 * starRadius),
                 motion::pulse(1.22, 16)))
        .on(2);
    return clip.stopAt(1).solid();
}

Clip popup()
{
    Clip clip = dialog::stageHigh();
    // Face, card and paws go in from back to front, so that the fox looks over the card's edge.
    clip.add(dialog::peeking("fox", foxSize)).at(0, cardTop);
    clip.add(dialog::card(cardSize, rgb(0x1ba3e6), bandHeight).moved(cardPlace)
        + dialog::paws(rgb(0xff822d), foxSize).moved({0, cardTop}));
    dialog::addField(clip, "RateText1", Rect::around({0, cardTop + 72}, {700, 76}), palette::white, 1.7);
    dialog::addField(clip, "RateText2", Rect::around({0, cardTop + 138}, {720, 50}), palette::white, 1.8);

    int number = 0;
    // Stars 124 across stand 136 apart, which leaves 12 between their padded areas.
    for (Point place : row(5, {0, 88}, 136))
        clip.add("star_" + std::to_string(++number), ratingStar()).at(place);
    clip.add("submitButton", dialog::labelledButton({340, 96}, palette::sun, "btnText")).at(0, 220);
    clip.add("closeButton", dialog::closeButton()).at(cardSize.width / 2 - 8, cardTop + 6);
    return clip;
}

}

void addRateUs(Jobs& jobs)
{
    jobs.add("Popups/PopupsSWFs/Merrytwine_RateUs.movie", "", [] { return writeMovie("RateMC", popup()); });
}

}
