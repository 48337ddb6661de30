/*
 * Gathers buttons, clips and plain art under the names by which the app asks for them, so a name
 * in the table must not change without the app. The helpers differ mainly in where they put the
 * origin, since the app positions each graphic by it.
 */
#include "shared/EmbeddedAssets.h"

#include "kit/Buttons.h"
#include "kit/Layout.h"

namespace content {

namespace {

constexpr double columnWidth = 132;

Button centredButton(Glyph kind, Color color)
{
    return pressable(roundButton(kind, color));
}

// For the buttons that the app hangs from the stage's top edge: the origin is the top-right corner, above a margin.
Button hangingButton(const Art& face)
{
    constexpr double margin = 14;
    // For a face 100 high the box is 114 high. The face stands on its lower edge, which leaves the
    // 14 of margin above, and the clear fill makes that margin part of the button.
    const Rect box{-face.width(), 0, face.width(), face.height() + margin};
    return pressable(fill(rect(box), palette::clear) + face.standingOn(box.at(0.5, 1)));
}

Clip rateUsButton()
{
    Clip clip;
    clip.add(roundButton(Art(), palette::sky));
    // Kept apart from the blank button so that the star wiggles while the button stays still.
    clip.add(glyph(Glyph::Star, 52, rgb(0xffdf4f))).at(0, -3).play(motion::wiggle(14, 30).delayed(150));
    return clip.solid();
}

Art promotionColumn()
{
    const auto box = Rect::around({}, {columnWidth, stageHeight});
    return fill(rect(box), palette::cream.withAlpha(0.92)) + fill(rect({box.x, box.y, 5, box.height}), palette::white);
}

// Its origin is the middle of its top edge.
Clip promotionHeading()
{
    constexpr Rect box{-columnWidth / 2, 0, columnWidth, 62};
    Clip clip;
    // The lighter fill stops 5 short, leaving a darker strip along the lower edge.
    clip.add(
        fill(rect(box), palette::violet.darker()) + fill(rect({box.x, 0, box.width, box.height - 5}), palette::violet));
    // The app sets the heading in small letters.
    constexpr double textScale = 1.35;
    // Divided by the scale that is applied afterwards: a width of 126 becomes about 93.3 here and
    // 126 again on screen.
    const Text heading{.size = Size{box.width - 6, box.height - 6} * (1 / textScale), .wrap = true};
    clip.add("newApps", heading).scaled(textScale).centredOn(box.centre() - Point{0, 2});
    return clip.solid();
}

}

Exports embeddedAssets()
{
    return {
        {"BackBtn", centredButton(Glyph::Back, palette::orange)},
        {"NextBtn", centredButton(Glyph::Next, palette::leaf)},
        {"HomeBtn", centredButton(Glyph::Home, palette::orange)},
        {"TickButton", centredButton(Glyph::Tick, palette::leaf)},
        {"SoundOnBtn", centredButton(Glyph::SoundOn, palette::sky)},
        {"SoundOffBtn", centredButton(Glyph::SoundOff, palette::grey.darker())},
        {"SettingBtn", hangingButton(roundButton(Glyph::Gear, palette::violet))},
        {"AchievementsBtn", hangingButton(roundButton(glyph(Glyph::Trophy, 50, rgb(0xffdf4f)), palette::sky))},
        {"RateUsBtn", rateUsButton()},
        {"MoreAppsPanelBG", promotionColumn()},
        {"Ads", promotionHeading()},
        {"BlankMC", fill(rect(Size{100, 100}), palette::clear)},
    };
}

}
