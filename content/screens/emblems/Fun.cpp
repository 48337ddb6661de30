/*
 * Draws the emblems of the fun lists and maps each list number to its drawing function. Icons
 * carry most pictures, while the piano and the surprise star are built from shapes. Sums are in
 * drawing order, so the last part lies on top.
 */
#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

Art piano()
{
    constexpr int keyWidth = 38;
    Art art = fill(roundedRect(Rect{-126, -32, 252, 150}, 20), palette::ink);
    // One white key for each rainbow color. Six keys end at -112 + 5 * 38 + 34 = 112, inside the
    // case's edge at 126.
    for (int key = 0; key < std::ssize(palette::rainbow); ++key) {
        const Rect shape{-112 + key * keyWidth, -14, keyWidth - 4, 120};
        art += fill(roundedRect(shape, 8), palette::white)
            + fill(circle(shape.at(0.5, 0.83), 11), palette::rainbow[key]);
    }
    // Each black key is centred on the gap between two white ones: gap 1 spans -88 to -64, around
    // -76, where key 0 ends at -78 and key 1 starts at -74. They end at y 54, above the colored
    // dots.
    for (int gap : {1, 2, 4, 5})
        art += fill(roundedRect(Rect{-126 + gap * keyWidth, -20, 24, 74}, 6), palette::ink);
    return art + put("musical-notes", 72, {45, -80}) + put("musical-note", 52, {-55, -74}, -12);
}

Art surprise()
{
    return outlined(star(122, 10, 0.78, 12), palette::violet, palette::white, 6) + lettering("?", 118, palette::white)
        + sparkle({-105, -95}, 26) + sparkle({110, 90}, 22, palette::coral) + sparkle({104, -100}, 16, palette::leaf);
}

Art carnival()
{
    return put("ferris-wheel", 190, {35, -30}) + withRim(put("circus-tent", 140, {-52, 55}), 5);
}

Art surpriseEggs()
{
    return put("hatching-chick", 200, {0, 10}) + sparkle({-98, -78}, 24, palette::coral)
        + sparkle({98, -85}, 19, palette::violet);
}

Art giftBoxes()
{
    // The box comes after the bear, so the bear peeps out from behind it.
    return put("teddy-bear", 125, {52, -55}, 14) + withRim(put("wrapped-gift", 170, {-25, 35}), 5)
        + sparkle({-92, -85}, 22, palette::violet);
}

Art runAndJump()
{
    // The kangaroo is flipped and turned while still on the origin; moving it first would swing it
    // away from {15, -50}.
    return fill(roundedRect(Rect{-120, 100, 240, 20}, 10), palette::leaf) + put("wood", 76, {10, 72})
        + put("kangaroo", 160).flipped().turned(-8).moved({15, -50}) + arrow({-108, 85}, {-100, 45}, {-76, 15});
}

}

Emblems funEmblems()
{
    return {{59, piano}, {60, surprise}, {50, carnival}, {51, surpriseEggs}, {52, giftBoxes}, {53, runAndJump}};
}

}
